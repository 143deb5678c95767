// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/EditorListsPanel.h"

#include "editor/EditorControlSizes.h"

#include <algorithm>

namespace {
// Stacks vertices, edge records and matrix in one column, each under a heading, with a last label
// at the bottom. Size adds up the same heights that Place steps through, so a change to one needs
// the same change in the other. Place keeps its box and offset, from which FitMatrix can narrow
// the grid again without a new layout.
constexpr int PanelWidth = 300;
constexpr int VerticesHeight = 130;
constexpr int EdgesHeight = 140;
// As high as a graph window's matrix grows before it scrolls.
constexpr int MatrixHeight = 220;
constexpr int HeadingGap = 2;
constexpr int PartGap = 6;
} // namespace

EditorListsPanel::EditorListsPanel(TForm& form) : EditorPanel(form) {
    LabelVertices = Make<TLabel>("LabelVertices");
    ListVertices = Make<TListView>("ListVertices");
    LabelEdges = Make<TLabel>("LabelEdges");
    ListEdges = Make<TListView>("ListEdges");
    LabelMatrix = Make<TLabel>("LabelMatrix");
    StringGridMatrix = Make<TStringGrid>("StringGridMatrix");
    LabelCounts = Make<TLabel>("LabelCounts");
    LabelVertices->SetCaption("вершины");
    ListVertices->SetColumns({"x", "y"});
    LabelVertices->SetFocusControl(ListVertices);
    LabelEdges->SetCaption("рёбра (записи файла)");
    ListEdges->SetColumns({"из", "в", "длина"});
    LabelEdges->SetFocusControl(ListEdges);
    LabelMatrix->SetFocusControl(StringGridMatrix);
}

// Comes to 514 pixels plus four times HeadingHeight, as the last label has no gap below it.
LayoutSize EditorListsPanel::Size() {
    const int heading = HeadingHeight + HeadingGap;
    return {PanelWidth, heading + VerticesHeight + PartGap + heading + EdgesHeight + PartGap +
                            heading + MatrixHeight + PartGap + HeadingHeight};
}

void EditorListsPanel::Place(const LayoutBox& box, LayoutOffset offset) {
    // Stored before FitMatrix runs below, since it reads both.
    placed_ = box;
    offset_ = offset;
    int top = box.top;
    const auto heading = [&](TLabel* label) {
        label->SetLeft(box.left - offset.x);
        label->SetTop(top - offset.y);
        top += HeadingHeight + HeadingGap;
    };
    const auto part = [&](TControl* control, int height) {
        Put(control, {box.left, top, box.width, height}, offset);
        top += height + PartGap;
    };
    heading(LabelVertices);
    part(ListVertices, VerticesHeight);
    heading(LabelEdges);
    part(ListEdges, EdgesHeight);
    heading(LabelMatrix);
    StringGridMatrix->SetLeft(box.left - offset.x);
    StringGridMatrix->SetTop(top - offset.y);
    FitMatrix();
    // Steps by the reserved height, not the grid's own, so the last label stays put whatever the
    // matrix holds.
    top += MatrixHeight + PartGap;
    LabelCounts->SetLeft(box.left - offset.x);
    LabelCounts->SetTop(top - offset.y);
}

void EditorListsPanel::FitMatrix() {
    StringGridMatrix->SetLeft(placed_.left - offset_.x);
    // Only narrows: in a box 300 wide, a grid of 420 becomes 300 and one of 180 stays.
    StringGridMatrix->SetWidth(std::min(StringGridMatrix->Width(), placed_.width));
}
