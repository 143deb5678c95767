// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/EditorWarningsPanel.h"

#include "editor/EditorControlSizes.h"

namespace {
// Places a heading, a list of fixed height and a painted colour legend one below the other. The
// Legend table feeds the legend's height, its accessible name and its drawing, so a new entry
// reaches all three. Height and Place use the same constants and must change together.
constexpr int ListHeight = 64;
constexpr int HeadingGap = 2;
constexpr int LegendGap = 4;
constexpr int LegendLine = 14;

struct LegendEntry {
    // Points at the shared colour, which is read only when the legend is drawn.
    const TColor* colour;
    const char* text;
};
const LegendEntry Legend[] = {
    {&VertexColour, "вершина"},
    {&SelectedColour, "выбранная вершина или ребро"},
    {&WarnedColour, "вершина, о которой предупреждение (выбранное обведено)"},
};
// One line for each entry: 3 entries of 14 pixels make 42.
constexpr int LegendHeight = static_cast<int>(std::size(Legend)) * LegendLine;
} // namespace

EditorWarningsPanel::EditorWarningsPanel(TForm& form) : EditorPanel(form) {
    LabelWarnings = Make<TLabel>("LabelWarnings");
    ListWarnings = Make<TListView>("ListWarnings");
    PaintBoxLegend = Make<TPaintBox>("PaintBoxLegend");
    LabelWarnings->SetCaption("предупреждения");
    ListWarnings->SetColumns({"что увидит студент"});
    LabelWarnings->SetFocusControl(ListWarnings);
    // The legend's texts are only painted, so the accessible name repeats them in words.
    std::string described = "цвета поля рисования:";
    for (const LegendEntry& entry : Legend)
        described += std::string(" ") + entry.text + ";";
    PaintBoxLegend->SetAccessibleName(described);
    // The handler keeps this, which stays valid because the panel owns the paint box and cannot be
    // copied.
    PaintBoxLegend->OnPaint = [this](TCanvas& canvas) { DrawLegend(canvas); };
}

int EditorWarningsPanel::Height() {
    return HeadingHeight + HeadingGap + ListHeight + LegendGap + LegendHeight;
}

void EditorWarningsPanel::Place(const LayoutBox& box, LayoutOffset offset) {
    LabelWarnings->SetLeft(box.left - offset.x);
    LabelWarnings->SetTop(box.top - offset.y);
    int top = box.top + HeadingHeight + HeadingGap;
    Put(ListWarnings, {box.left, top, box.width, ListHeight}, offset);
    top += ListHeight + LegendGap;
    Put(PaintBoxLegend, {box.left, top, box.width, LegendHeight}, offset);
    PaintBoxLegend->Invalidate();
}

void EditorWarningsPanel::DrawLegend(TCanvas& canvas) const {
    int top = 0;
    for (const LegendEntry& entry : Legend) {
        // The squares as the drawing area draws its vertices.
        canvas.SetPenColor(*entry.colour);
        canvas.SetPenWidth(3);
        // The third line has top = 28, so its square runs from y = 32 to 40, inside the legend's
        // 42 pixels.
        canvas.Rectangle(3, top + 4, 11, top + 12);
        canvas.TextOut(18, top, entry.text);
        top += LegendLine;
    }
}
