// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

struct LayoutSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const LayoutSize&, const LayoutSize&) = default;
};

// How far the window's content is scrolled.
struct LayoutOffset {
    int x = 0;
    int y = 0;
};

// A rectangle of the window's content, from its top-left corner.
struct LayoutBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int Right() const { return left + width; }
    int Bottom() const { return top + height; }
    bool Overlaps(const LayoutBox& other) const {
        return left < other.Right() && other.left < Right() && top < other.Bottom() &&
               other.top < Bottom();
    }
    friend bool operator==(const LayoutBox&, const LayoutBox&) = default;
};

// What the editor's panels need: the sizes of the controls that flow in rows (the toolbar, the
// row under the drawing area, the typed edits), and the fixed sizes of the others.
struct EditorPanelSizes {
    std::vector<LayoutSize> toolbar;
    std::vector<LayoutSize> footer;
    int statusHeight = 0;
    std::vector<LayoutSize> typed;
    // The warnings' list, its heading and the legend of the drawing area's colours.
    int warningsHeight = 0;
    LayoutSize lists;
    LayoutSize preview;
};

// Where everything stands: the toolbar across the top, then three columns. The first holds the
// drawing area, the row under it, the status line, the typed edits and the warnings; the second
// the lists and the matrix; the third the preview. The drawing area is square and takes the room
// the other columns leave, within MinAreaPixels and MaxAreaPixels; content larger than the client
// area is reached by scrolling.
struct EditorLayout {
    static constexpr int MinAreaPixels = 300;
    static constexpr int PreferredAreaPixels = 460;
    static constexpr int MaxAreaPixels = 640;
    static constexpr int Margin = 10;
    static constexpr int Gap = 6;

    std::vector<LayoutBox> toolbar;
    LayoutBox area;
    std::vector<LayoutBox> footer;
    LayoutBox status;
    std::vector<LayoutBox> typed;
    LayoutBox warnings;
    LayoutBox lists;
    LayoutBox preview;
    // The extent of all of it, margins included.
    LayoutSize content;
};

// The items placed left to right from (left, top) in rows no wider than width, a row beginning
// where the next item would not fit, and the height of the rows together.
struct FlowResult {
    std::vector<LayoutBox> boxes;
    int height = 0;
};
FlowResult FlowItems(const std::vector<LayoutSize>& items, int left, int top, int width);

EditorLayout LayOutEditor(const EditorPanelSizes& sizes, LayoutSize client);
// The client area in which the drawing area has its preferred size.
LayoutSize PreferredEditorClient(const EditorPanelSizes& sizes);
