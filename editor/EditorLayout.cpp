// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/EditorLayout.h"

#include <algorithm>

namespace {
// Gives 0 for an empty list, so an absent row never widens anything.
int Widest(const std::vector<LayoutSize>& items) {
    int widest = 0;
    for (const LayoutSize& item : items)
        widest = std::max(widest, item.width);
    return widest;
}
} // namespace

// Places items left to right and starts a new row when the next would pass the right edge. With a
// width of 100, items 60 and 50 wide take two rows. Boxes come back in the order of the items,
// which callers rely on to match them to controls.
FlowResult FlowItems(const std::vector<LayoutSize>& items, int left, int top, int width) {
    FlowResult flow;
    int x = left;
    int rowTop = top;
    int rowHeight = 0;
    for (const LayoutSize& item : items) {
        // The first test keeps an item wider than the whole row on the row it begins, instead of
        // leaving an empty row above it.
        if (x > left && x + item.width > left + width) {
            rowTop += rowHeight + EditorLayout::Gap;
            x = left;
            rowHeight = 0;
        }
        flow.boxes.push_back({x, rowTop, item.width, item.height});
        x += item.width + EditorLayout::Gap;
        rowHeight = std::max(rowHeight, item.height);
    }
    // Measured from top to the end of the last row, with no gap after it.
    flow.height = items.empty() ? 0 : rowTop + rowHeight - top;
    return flow;
}

// Works from widths to heights: the column's width settles how its rows wrap, the wrapped rows
// settle what height is left, and that limits the square drawing area.
EditorLayout LayOutEditor(const EditorPanelSizes& sizes, LayoutSize client) {
    constexpr int m = EditorLayout::Margin;
    constexpr int g = EditorLayout::Gap;
    EditorLayout layout;
    const FlowResult toolbar =
        FlowItems(sizes.toolbar, m, m, std::max(client.width - 2 * m, Widest(sizes.toolbar)));
    layout.toolbar = toolbar.boxes;
    const int columnsTop = m + toolbar.height + m;

    // The drawing area takes the width that the lists, the preview and the margins leave.
    const int widthBudget = client.width - 4 * m - sizes.lists.width - sizes.preview.width;
    const int fromWidth =
        std::clamp(widthBudget, EditorLayout::MinAreaPixels, EditorLayout::MaxAreaPixels);
    // Taken from fromWidth and not from the final side, so a low window shrinks the drawing area
    // without rewrapping the rows under it.
    const int columnWidth = std::max({fromWidth, Widest(sizes.footer), Widest(sizes.typed)});
    // Wrapping depends on the width alone, so a trial at 0, 0 gives the same height as the real
    // placing further down.
    const int footerHeight = FlowItems(sizes.footer, 0, 0, columnWidth).height;
    const int typedHeight = FlowItems(sizes.typed, 0, 0, columnWidth).height;
    const int below =
        g + footerHeight + g + sizes.statusHeight + g + typedHeight + g + sizes.warningsHeight;
    // And no more height than the rest of the column leaves.
    const int heightBudget = client.height - columnsTop - m - below;
    // The tighter budget wins, but never below MinAreaPixels; in a small window the content then
    // comes out larger than the client.
    const int side = std::clamp(std::min(fromWidth, heightBudget), EditorLayout::MinAreaPixels,
                                EditorLayout::MaxAreaPixels);
    layout.area = {m, columnsTop, side, side};
    int top = layout.area.Bottom() + g;
    layout.footer = FlowItems(sizes.footer, m, top, columnWidth).boxes;
    top += footerHeight + g;
    layout.status = {m, top, columnWidth, sizes.statusHeight};
    top += sizes.statusHeight + g;
    layout.typed = FlowItems(sizes.typed, m, top, columnWidth).boxes;
    top += typedHeight + g;
    layout.warnings = {m, top, columnWidth, sizes.warningsHeight};

    layout.lists = {m + columnWidth + m, columnsTop, sizes.lists.width, sizes.lists.height};
    layout.preview = {layout.lists.Right() + m, columnsTop, sizes.preview.width,
                      sizes.preview.height};

    // A toolbar item can reach further right than the preview, so both are compared.
    int right = layout.preview.Right();
    for (const LayoutBox& box : layout.toolbar)
        right = std::max(right, box.Right());
    const int bottom =
        std::max({layout.warnings.Bottom(), layout.lists.Bottom(), layout.preview.Bottom()});
    layout.content = {right + m, bottom + m};
    return layout;
}

// Adds up exactly what LayOutEditor subtracts, so its width budget comes out as
// PreferredAreaPixels.
LayoutSize PreferredEditorClient(const EditorPanelSizes& sizes) {
    const int width = 4 * EditorLayout::Margin + sizes.lists.width + sizes.preview.width +
                      EditorLayout::PreferredAreaPixels;
    // Tall enough that the width alone settles the drawing area's size.
    constexpr int Unbounded = 1 << 20;
    // The content size is returned, not the width passed in, because wide rows can push the
    // columns further right.
    return LayOutEditor(sizes, {width, Unbounded}).content;
}
