// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/EditorPanel.h"
#include "ui/TButton.h"
#include "ui/TCheckBox.h"
#include "ui/TLabel.h"
#include "ui/TPaintBox.h"

// The drawing area, the row of its settings under it and the status line that tells what the
// last click did.
class EditorDrawingPanel : public EditorPanel {
  public:
    explicit EditorDrawingPanel(TForm& form);

    TPaintBox* PaintBoxEdit;
    TCheckBox* CheckBoxSnap;
    TButton* ButtonFit;
    TLabel* LabelStatus;

    // The sizes of the row under the area: the grid box, then the fit button.
    std::vector<LayoutSize> FooterSizes() const;
    int StatusHeight() const;
    void Place(const EditorLayout& layout, LayoutOffset offset);
};
