// SPDX-License-Identifier: GPL-3.0-or-later
// The editor window's layout at the client areas of the screens it opens on.
#include "editor/EditorLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Sizes close to what the panels report with the program's fonts.
EditorPanelSizes Panels() {
    // Fixed numbers rather than measured ones keep the areas expected below independent of the
    // fonts installed. Each pair is a width, then a height.
    EditorPanelSizes sizes;
    sizes.toolbar = {{50, 26}, {66, 26}, {69, 26},  {105, 26},
                     {70, 26}, {58, 26}, {170, 26}, {100, 26}};
    sizes.footer = {{189, 26}, {117, 26}};
    sizes.statusHeight = 16;
    sizes.typed = {{135, 24}, {81, 24},  {81, 24}, {146, 26}, {159, 26},
                   {121, 26}, {120, 24}, {81, 24}, {161, 26}, {140, 26}};
    sizes.warningsHeight = 128;
    sizes.lists = {300, 578};
    sizes.preview = {340, 564};
    return sizes;
}

// One screen to try: the client area offered to the layout, whether the laid-out content should
// fit in it, and the expected side of the square drawing area in pixels.
struct ScreenCase {
    const char* name;
    LayoutSize client;
    bool fits;
    int area;
};

// GoogleTest uses this operator to print a failing case by its name.
std::ostream& operator<<(std::ostream& out, const ScreenCase& c) {
    return out << c.name;
}

class EditorLayoutAt : public testing::TestWithParam<ScreenCase> {};

TEST_P(EditorLayoutAt, PanelsDoNotOverlapAndFitWhereTheScreenAllows) {
    const ScreenCase& c = GetParam();
    const EditorLayout layout = LayOutEditor(Panels(), c.client);
    EXPECT_EQ(layout.area.width, layout.area.height);
    EXPECT_EQ(layout.area.width, c.area);
    // The boxes are gathered under names so that one loop can check them all and a failure says
    // which box is wrong.
    std::vector<std::pair<std::string, LayoutBox>> boxes = {
        {"area", layout.area},   {"status", layout.status},   {"warnings", layout.warnings},
        {"lists", layout.lists}, {"preview", layout.preview},
    };
    for (std::size_t k = 0; k < layout.toolbar.size(); ++k)
        boxes.emplace_back("toolbar " + std::to_string(k), layout.toolbar[k]);
    for (std::size_t k = 0; k < layout.footer.size(); ++k)
        boxes.emplace_back("footer " + std::to_string(k), layout.footer[k]);
    for (std::size_t k = 0; k < layout.typed.size(); ++k)
        boxes.emplace_back("typed " + std::to_string(k), layout.typed[k]);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const LayoutBox& box = boxes[i].second;
        EXPECT_GE(box.left, EditorLayout::Margin) << boxes[i].first;
        // The bounds come from the content, not the client, because the content may be larger than
        // the window, as in the 800 by 600 case.
        EXPECT_LE(box.Right(), layout.content.width - EditorLayout::Margin) << boxes[i].first;
        EXPECT_LE(box.Bottom(), layout.content.height - EditorLayout::Margin) << boxes[i].first;
        // Starting after i compares each pair once and no box with itself.
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(box.Overlaps(boxes[j].second)) << boxes[i].first << " " << boxes[j].first;
    }
    // The check works both ways: where fits is false, the content must exceed the client in at
    // least one direction, so a layout that came to fit would fail here too.
    EXPECT_EQ(layout.content.width <= c.client.width && layout.content.height <= c.client.height,
              c.fits)
        << layout.content.width << " × " << layout.content.height;
}

// Client areas of a window that takes the whole work area, under a frame of 2 by 28 pixels and,
// where said, a desktop panel of 30 pixels.
INSTANTIATE_TEST_SUITE_P(Screens, EditorLayoutAt,
                         testing::Values(ScreenCase{"s1024x768", {1022, 740}, true, 342},
                                         ScreenCase{"s1024x768_with_panel", {1022, 710}, true, 340},
                                         ScreenCase{"s1280x1024", {1278, 996}, true, 598},
                                         ScreenCase{"s1920x1080", {1918, 1022}, true, 640},
                                         ScreenCase{"s800x600", {798, 572}, false, 300}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EditorLayout, ThePreferredClientGivesThePreferredArea) {
    // A round trip: the client size worked out from the panels is fed back into the layout, which
    // must give the preferred area and fill that client exactly, with no space left over or
    // missing.
    const LayoutSize client = PreferredEditorClient(Panels());
    const EditorLayout layout = LayOutEditor(Panels(), client);
    EXPECT_EQ(layout.area.width, EditorLayout::PreferredAreaPixels);
    EXPECT_EQ(layout.content, client);
}

TEST(EditorLayout, FlowStartsARowWhereTheNextItemWouldNotFit) {
    // Of the 50-pixel items, two fit on the first row within 120 and the third does not. The
    // 200-pixel item is wider than the limit, yet it is placed at full width on a row of its own.
    const FlowResult flow = FlowItems({{50, 20}, {50, 26}, {50, 20}, {200, 20}}, 10, 5, 120);
    const int g = EditorLayout::Gap;
    // A row is as high as its tallest item, here 26, so the second row starts at 5 + 26 + g
    // although the first item is only 20 high.
    EXPECT_EQ(flow.boxes, (std::vector<LayoutBox>{{10, 5, 50, 20},
                                                  {10 + 50 + g, 5, 50, 26},
                                                  {10, 5 + 26 + g, 50, 20},
                                                  {10, 5 + 26 + g + 20 + g, 200, 20}}));
    // The height is the three rows and the two gaps between them; the starting offset of 5 is not
    // counted, and no gap follows the last row.
    EXPECT_EQ(flow.height, 26 + g + 20 + g + 20);
    // With no items there is no row and no gap.
    EXPECT_EQ(FlowItems({}, 0, 0, 100).height, 0);
}

} // namespace
