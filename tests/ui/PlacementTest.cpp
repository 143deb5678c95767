// SPDX-License-Identifier: GPL-3.0-or-later
// Where windows count as placed, what lies beneath a window, and where a box's frame is centred.
#include "ui/Placement.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

const ScreenBox Place{100, 100, 800, 600};

struct Beneath {
    const char* name;
    ScreenBox other;
    bool samePlace;
    bool within;
};

void PrintTo(const Beneath& c, std::ostream* out) {
    *out << c.name;
}

class PlacementRules : public testing::TestWithParam<Beneath> {};

TEST_P(PlacementRules, AllowAPixelOnEverySide) {
    const Beneath& c = GetParam();
    EXPECT_EQ(SamePlace(c.other, Place, PlacementTolerance), c.samePlace);
    EXPECT_EQ(LiesWithin(c.other, Place, PlacementTolerance), c.within);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, PlacementRules,
    testing::Values(Beneath{"equal", {100, 100, 800, 600}, true, true},
                    // The frames of scale 1.5 under openbox: a pixel off at the right and bottom.
                    Beneath{"one_smaller", {100, 100, 799, 599}, true, true},
                    Beneath{"one_out_every_side", {99, 99, 802, 602}, true, true},
                    Beneath{"two_wider", {100, 100, 802, 600}, false, false},
                    Beneath{"two_left", {98, 100, 802, 600}, false, false},
                    // Well inside: not at the place, yet beneath it.
                    Beneath{"small_inside", {150, 150, 300, 200}, false, true},
                    Beneath{"moved_by_two", {102, 102, 800, 600}, false, false}),
    [](const testing::TestParamInfo<Beneath>& info) { return std::string(info.param.name); });

struct Centring {
    const char* name;
    int width, height;
    FrameMargins frame;
    ScreenBox area;
    int left, top;
};

void PrintTo(const Centring& c, std::ostream* out) {
    *out << c.name;
}

class CentredFrames : public testing::TestWithParam<Centring> {};

TEST_P(CentredFrames, PutTheFrameInTheMiddle) {
    const Centring& c = GetParam();
    const ClientOrigin origin = CentredClient(c.width, c.height, c.frame, c.area);
    EXPECT_EQ(origin.left, c.left);
    EXPECT_EQ(origin.top, c.top);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, CentredFrames,
    testing::Values(
        // No frame: the client area itself is centred.
        Centring{"unframed", 300, 100, {}, {0, 0, 1280, 1024}, 490, 462},
        // Openbox's frame: the client stands lower by half the title bar less half the bottom
        // edge than when it is centred itself (462 + 11 - 2, and the odd height's half).
        Centring{"openbox", 276, 72, {1, 22, 1, 5}, {0, 0, 1280, 1024}, 502, 484},
        // xfwm4's; an odd outer size rounds its half down.
        Centring{"xfwm4_odd", 275, 71, {5, 29, 5, 5}, {0, 0, 1280, 1024}, 502, 488},
        // A second screen beside the first.
        Centring{"second_screen", 276, 72, {1, 22, 1, 5}, {1280, 0, 1000, 800}, 1642, 372}),
    [](const testing::TestParamInfo<Centring>& info) { return std::string(info.param.name); });

} // namespace
