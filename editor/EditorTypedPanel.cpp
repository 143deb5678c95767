// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/EditorTypedPanel.h"

#include "editor/EditorControlSizes.h"

// Builds the labelled edits and the buttons that flow in rows under the drawing area. Items pairs
// each control with its label, if it has one, and both Sizes and Place walk that list, so box k
// belongs to item k in each. The captions are set here, before Sizes measures the labels.
EditorTypedPanel::EditorTypedPanel(TForm& form) : EditorPanel(form) {
    LabelVertex = Make<TLabel>("LabelVertex");
    EditVertex = Make<TEdit>("EditVertex");
    LabelX = Make<TLabel>("LabelX");
    EditX = Make<TEdit>("EditX");
    LabelY = Make<TLabel>("LabelY");
    EditY = Make<TEdit>("EditY");
    ButtonAddVertex = Make<TButton>("ButtonAddVertex");
    ButtonMoveVertex = Make<TButton>("ButtonMoveVertex");
    ButtonDeleteVertex = Make<TButton>("ButtonDeleteVertex");
    LabelFrom = Make<TLabel>("LabelFrom");
    EditFrom = Make<TEdit>("EditFrom");
    LabelTo = Make<TLabel>("LabelTo");
    EditTo = Make<TEdit>("EditTo");
    ButtonToggleEdge = Make<TButton>("ButtonToggleEdge");
    ButtonDeleteSelected = Make<TButton>("ButtonDeleteSelected");

    const auto field = [](TLabel* label, TEdit* edit, const char* caption) {
        label->SetCaption(caption);
        label->SetFocusControl(edit);
    };
    field(LabelVertex, EditVertex, "вершина №");
    field(LabelX, EditX, "x");
    field(LabelY, EditY, "y");
    field(LabelFrom, EditFrom, "ребро из");
    field(LabelTo, EditTo, "в");
    ButtonAddVertex->SetCaption("добавить вершину (x, y)");
    ButtonMoveVertex->SetCaption("переместить вершину №");
    ButtonDeleteVertex->SetCaption("удалить вершину №");
    ButtonToggleEdge->SetCaption("добавить или убрать ребро");
    ButtonDeleteSelected->SetCaption("удалить выбранное (Delete)");
}

// The order here is the order on screen. A null label marks a button, and Sizes relies on that
// when it casts, so an unlabelled control of another type must not be added without changing the
// cast.
std::vector<EditorTypedPanel::Item> EditorTypedPanel::Items() const {
    return {{LabelVertex, EditVertex},
            {LabelX, EditX},
            {LabelY, EditY},
            {nullptr, ButtonAddVertex},
            {nullptr, ButtonMoveVertex},
            {nullptr, ButtonDeleteVertex},
            {LabelFrom, EditFrom},
            {LabelTo, EditTo},
            {nullptr, ButtonToggleEdge},
            {nullptr, ButtonDeleteSelected}};
}

std::vector<LayoutSize> EditorTypedPanel::Sizes() const {
    std::vector<LayoutSize> sizes;
    for (const Item& item : Items()) {
        // Label and edit form one item, so a row never breaks between them.
        if (item.label)
            sizes.push_back({item.label->Width() + LabelGap + FieldWidth, FieldHeight});
        else
            sizes.push_back(
                {static_cast<const TButton*>(item.control)->FittingWidth(), ButtonHeight});
    }
    return sizes;
}

void EditorTypedPanel::Place(const std::vector<LayoutBox>& boxes, LayoutOffset offset) {
    const std::vector<Item> items = Items();
    // Items beyond the last box are left where they were.
    for (std::size_t k = 0; k < boxes.size() && k < items.size(); ++k) {
        const LayoutBox& box = boxes[k];
        if (!items[k].label) {
            Put(items[k].control, box, offset);
            continue;
        }
        TLabel* label = items[k].label;
        label->SetLeft(box.left - offset.x);
        // Centres the label on the edit's height: in a box 24 high, a label 16 high starts 4
        // pixels down.
        label->SetTop(box.top + (box.height - label->Height()) / 2 - offset.y);
        // The edit is set against the right end of the box, which leaves exactly LabelGap after
        // the label as long as its width is the one Sizes measured.
        Put(items[k].control, {box.Right() - FieldWidth, box.top, FieldWidth, box.height}, offset);
    }
}
