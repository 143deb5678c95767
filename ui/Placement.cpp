// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Placement.h"

#include <cstdlib>

namespace {
// Compares and centres window rectangles in whole pixels, with right and bottom edges taken as
// left plus width and top plus height.
int Right(const ScreenBox& box) {
    return box.left + box.width;
}
int Bottom(const ScreenBox& box) {
    return box.top + box.height;
}
} // namespace

bool SamePlace(const ScreenBox& a, const ScreenBox& b, int tolerance) {
    // Edges are compared, not sizes: left 10, width 100 matches left 11, width 98 at tolerance 1,
    // since the right edges are 110 and 109.
    return std::abs(a.left - b.left) <= tolerance && std::abs(a.top - b.top) <= tolerance &&
           std::abs(Right(a) - Right(b)) <= tolerance &&
           std::abs(Bottom(a) - Bottom(b)) <= tolerance;
}

bool LiesWithin(const ScreenBox& inner, const ScreenBox& outer, int tolerance) {
    return inner.left >= outer.left - tolerance && inner.top >= outer.top - tolerance &&
           Right(inner) <= Right(outer) + tolerance && Bottom(inner) <= Bottom(outer) + tolerance;
}

ClientOrigin CentredClient(int clientWidth, int clientHeight, const FrameMargins& frame,
                           const ScreenBox& area) {
    const int outerWidth = frame.left + clientWidth + frame.right;
    const int outerHeight = frame.top + clientHeight + frame.bottom;
    // A 400 pixel client with side margins of 5 in an area 1000 wide from 0 starts at (1000 - 410)
    // / 2 + 5 = 300.
    return {area.left + (area.width - outerWidth) / 2 + frame.left,
            area.top + (area.height - outerHeight) / 2 + frame.top};
}
