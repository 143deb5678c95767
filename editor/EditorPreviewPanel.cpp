// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/EditorPreviewPanel.h"

#include "editor/EditorControlSizes.h"
#include "editor/EditorGraph.h"

namespace {
// Shows a heading above a fixed-size cutout of a larger canvas, with Size and Place built on the
// same constants.
constexpr int ShownWidth = 340;
constexpr int ShownHeight = 544;
constexpr int HeadingGap = 4;
} // namespace

EditorPreviewPanel::EditorPreviewPanel(TForm& form) : EditorPanel(form) {
    LabelPreview = Make<TLabel>("LabelPreview");
    PaintBoxPreview = Make<TPaintBox>("PaintBoxPreview");
    PaintBoxPreview->SetAccessibleName("рисунок графа, как его нарисует окно");
    PaintBoxPreview->SetCanvasSize(PreviewWindowWidth, PreviewWindowHeight);
    // The canvas has the whole window's size, and the box shows x from 385 to 725 and y from 18 to
    // 562 of it.
    PaintBoxPreview->SetViewOrigin(ShownLeft, ShownTop);
}

LayoutSize EditorPreviewPanel::Size() {
    return {ShownWidth, HeadingHeight + HeadingGap + ShownHeight};
}

void EditorPreviewPanel::Place(const LayoutBox& box, LayoutOffset offset) {
    LabelPreview->SetLeft(box.left - offset.x);
    LabelPreview->SetTop(box.top - offset.y);
    // Takes only the corner from the given box, so the picture's size never follows the layout.
    Put(PaintBoxPreview, {box.left, box.top + HeadingHeight + HeadingGap, ShownWidth, ShownHeight},
        offset);
}
