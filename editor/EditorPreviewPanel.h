// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/EditorPanel.h"
#include "ui/TLabel.h"
#include "ui/TPaintBox.h"

// The graph as the chosen graph window will draw it, at the window's own pixels: the part of an
// 800 by 600 window that its picture can reach.
class EditorPreviewPanel : public EditorPanel {
  public:
    explicit EditorPreviewPanel(TForm& form);

    // Where the shown part of the window begins: the plot frame from x = 400 and the vertex
    // numbers a few pixels left of their squares, from y = 23 for the numbers above the marker
    // frame down to 550 for the plot frame's lowest level.
    static constexpr int ShownLeft = 385;
    static constexpr int ShownTop = 18;

    TLabel* LabelPreview;
    TPaintBox* PaintBoxPreview;

    static LayoutSize Size();
    void Place(const LayoutBox& box, LayoutOffset offset);
};
