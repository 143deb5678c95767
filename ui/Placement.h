// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A window's rectangle on the screen, in the program's (logical) pixels.
struct ScreenBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// How far from its place a window may be reported and still count as there. Under a scale
// factor the window manager's frame is a whole number of device pixels, a fraction of a logical
// one, so the outer bounds that come back differ from those asked for by up to one pixel.
constexpr int PlacementTolerance = 1;

// Whether every edge of a lies within tolerance pixels of the same edge of b.
bool SamePlace(const ScreenBox& a, const ScreenBox& b, int tolerance);

// Whether inner lies inside outer grown by tolerance pixels on every side; equal bounds count as
// inside.
bool LiesWithin(const ScreenBox& inner, const ScreenBox& outer, int tolerance);

// The left and top of the client area that put a window's frame in the middle of the area: the
// client's size and the frame's four margins make the outer size. The half of an odd size
// rounds down.
struct ClientOrigin {
    int left = 0;
    int top = 0;
};
struct FrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
ClientOrigin CentredClient(int clientWidth, int clientHeight, const FrameMargins& frame,
                           const ScreenBox& area);
