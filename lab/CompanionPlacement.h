// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

// What a companion window is placed around, all in screen coordinates: the screen's free area, the
// graph window's outer bounds, where its picture begins (the picture takes the window's right
// half) and its state labels.
struct CompanionSurroundings {
    QRect free;
    QRect window;
    int pictureLeft = 0;
    QRect labels;
};

// The companion's outer bounds: beside the window (right, left, then below) where the screen has
// room for it; else in the strip left of the picture, when that is wide enough to read, above or
// below the state labels where either leaves it tall enough; else at the screen's right edge,
// below the state labels.
QRect CompanionPlace(const CompanionSurroundings& around, QSize preferred);
