// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/EditorToolbar.h"

#include "editor/EditorControlSizes.h"

// Builds a row of eight controls and lets the layout decide where they stand. Sizes reports what
// each control needs, the layout turns those sizes into boxes, and Place puts the controls into
// them. Nothing but position links a size to its control, so Sizes and Place must list them in the
// same order.
EditorToolbar::EditorToolbar(TForm& form) : EditorPanel(form) {
    ButtonNew = Make<TButton>("ButtonNew");
    ButtonOpen = Make<TButton>("ButtonOpen");
    ButtonSave = Make<TButton>("ButtonSave");
    ButtonSaveAs = Make<TButton>("ButtonSaveAs");
    ButtonUndo = Make<TButton>("ButtonUndo");
    ButtonRedo = Make<TButton>("ButtonRedo");
    ComboBoxWindow = Make<TComboBox>("ComboBoxWindow");
    ButtonOpenInWindow = Make<TButton>("ButtonOpenInWindow");
    ButtonNew->SetCaption("новый");
    ButtonOpen->SetCaption("открыть…");
    ButtonSave->SetCaption("сохранить");
    ButtonSaveAs->SetCaption("сохранить как…");
    ButtonUndo->SetCaption("отменить");
    ButtonRedo->SetCaption("вернуть");
    ComboBoxWindow->SetStyle(TComboBoxStyle::DropDownList);
    ComboBoxWindow->SetAccessibleName("окно, в котором открыть граф");
    ButtonOpenInWindow->SetCaption("открыть в окне…");
}

std::vector<LayoutSize> EditorToolbar::Sizes() const {
    std::vector<LayoutSize> sizes;
    for (const TButton* button :
         {ButtonNew, ButtonOpen, ButtonSave, ButtonSaveAs, ButtonUndo, ButtonRedo})
        sizes.push_back({button->FittingWidth(), ButtonHeight});
    // Seventh, between the buttons, with a fixed width instead of a fitted one; Place gives
    // boxes[6] to the same control.
    sizes.push_back({ChooserWidth, ButtonHeight});
    sizes.push_back({ButtonOpenInWindow->FittingWidth(), ButtonHeight});
    return sizes;
}

void EditorToolbar::Place(const std::vector<LayoutBox>& boxes, LayoutOffset offset) {
    TControl* const controls[] = {ButtonNew,  ButtonOpen, ButtonSave,     ButtonSaveAs,
                                  ButtonUndo, ButtonRedo, ComboBoxWindow, ButtonOpenInWindow};
    // Stops at the shorter of the two lists, so a control without a box keeps its old bounds.
    for (std::size_t k = 0; k < boxes.size() && k < std::size(controls); ++k)
        Put(controls[k], boxes[k], offset);
}
