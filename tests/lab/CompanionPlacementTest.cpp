// SPDX-License-Identifier: GPL-3.0-or-later
// Where the companion window goes for the graph window at its place (100, 100, 800 x 600) on the
// screens a class has: beside it where there is room, off the picture where there is not.
#include "lab/CompanionPlacement.h"

#include <gtest/gtest.h>

namespace {

struct PlacementCase {
    const char* name;
    QRect free;
    QRect expected;
};

// The graph window's frame, its picture's left edge (its right half) and the Dijkstra window's
// labels, in screen coordinates with a 1-pixel frame and a 20-pixel title bar.
constexpr int PictureLeft = 100 + 1 + 399;
const QRect Window(100, 100, 800, 600);
const QRect Labels(131, 521, 200, 60);
const QSize Preferred(380, 520);

class CompanionPlacementTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(CompanionPlacementTest, BesideOrOffThePicture) {
    const PlacementCase& c = GetParam();
    const QRect place = CompanionPlace({c.free, Window, PictureLeft, Labels}, Preferred);
    EXPECT_EQ(place, c.expected);
    EXPECT_TRUE(c.free.contains(place));
    const QRect picture(QPoint(PictureLeft, Window.top()), Window.bottomRight());
    EXPECT_FALSE(place.intersects(picture)) << "covers the picture";
    EXPECT_FALSE(place.intersects(Labels)) << "covers the state labels";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CompanionPlacementTest,
    testing::Values(
        PlacementCase{"FullHdRightOfTheWindow", QRect(0, 0, 1920, 1050), QRect(908, 100, 380, 520)},
        // 1366 wide: 466 to the right of the window is enough.
        PlacementCase{"LaptopRightOfTheWindow", QRect(0, 0, 1366, 740), QRect(908, 100, 380, 520)},
        // 1024 wide: no room beside it; the strip left of the picture takes it, above the labels.
        PlacementCase{"SmallScreenLeftOfThePicture", QRect(0, 0, 1024, 740), QRect(0, 0, 380, 513)},
        // An 800 by 600 screen: the same strip, as much of it as is free above the labels.
        PlacementCase{"TinyScreenAboveTheLabels", QRect(0, 0, 800, 600), QRect(0, 0, 380, 513)}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

} // namespace
