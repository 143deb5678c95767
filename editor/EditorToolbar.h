// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/EditorPanel.h"
#include "ui/TButton.h"
#include "ui/TComboBox.h"

// The editor's row of file, history and graph window commands.
class EditorToolbar : public EditorPanel {
  public:
    explicit EditorToolbar(TForm& form);

    TButton* ButtonNew;
    TButton* ButtonOpen;
    TButton* ButtonSave;
    TButton* ButtonSaveAs;
    TButton* ButtonUndo;
    TButton* ButtonRedo;
    TComboBox* ComboBoxWindow; // which graph window "открыть в окне…" loads
    TButton* ButtonOpenInWindow;

    // The size of each control, in the order Place takes their boxes.
    std::vector<LayoutSize> Sizes() const;
    void Place(const std::vector<LayoutBox>& boxes, LayoutOffset offset);
};
