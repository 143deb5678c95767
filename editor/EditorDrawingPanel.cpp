// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/EditorDrawingPanel.h"

#include "editor/EditorControlSizes.h"

EditorDrawingPanel::EditorDrawingPanel(TForm& form) : EditorPanel(form) {
    PaintBoxEdit = Make<TPaintBox>("PaintBoxEdit");
    CheckBoxSnap = Make<TCheckBox>("CheckBoxSnap");
    ButtonFit = Make<TButton>("ButtonFit");
    LabelStatus = Make<TLabel>("LabelStatus");
    PaintBoxEdit->SetAccessibleName("поле рисования: щелчок ставит вершину, два щелчка по вершинам "
                                    "соединяют их; всё это можно сделать и полями ниже");
    CheckBoxSnap->SetCaption("ставить вершины в целые точки");
    CheckBoxSnap->SetChecked(true);
    ButtonFit->SetCaption("показать весь граф");
}

// The order is a contract with Place, which takes box 0 for the check box and box 1 for the
// button. The widths follow the captions, so these must be set before the sizes are asked for.
std::vector<LayoutSize> EditorDrawingPanel::FooterSizes() const {
    return {{CheckBoxSnap->FittingWidth(), ButtonHeight},
            {ButtonFit->FittingWidth(), ButtonHeight}};
}

int EditorDrawingPanel::StatusHeight() const {
    return HeadingHeight;
}

void EditorDrawingPanel::Place(const EditorLayout& layout, LayoutOffset offset) {
    Put(PaintBoxEdit, layout.area, offset);
    // With any other number of boxes both controls stay where they were, and no missing box is
    // read.
    if (layout.footer.size() == 2) {
        Put(CheckBoxSnap, layout.footer[0], offset);
        Put(ButtonFit, layout.footer[1], offset);
    }
    // Only the position is set; the width and height of the status box are not applied to the
    // label. The offset is subtracted: a top of 500 with an offset of 120 gives 380.
    LabelStatus->SetLeft(layout.status.left - offset.x);
    LabelStatus->SetTop(layout.status.top - offset.y);
}
