// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/EditorPanel.h"
#include "ui/TColor.h"
#include "ui/TLabel.h"
#include "ui/TListView.h"
#include "ui/TPaintBox.h"

// The colours of the drawing area, which its legend explains.
inline const TColor VertexColour = clBlue;
inline const TColor SelectedColour = clRed;
inline const TColor WarnedColour = RGB(230, 120, 0);

// What the graph windows' picture will hide, and the legend of the drawing area's colours.
class EditorWarningsPanel : public EditorPanel {
  public:
    explicit EditorWarningsPanel(TForm& form);

    TLabel* LabelWarnings;
    TListView* ListWarnings;
    TPaintBox* PaintBoxLegend;

    static int Height();
    void Place(const LayoutBox& box, LayoutOffset offset);
    void DrawLegend(TCanvas& canvas) const;
};
