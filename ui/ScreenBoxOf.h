// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Placement.h"

#include <QMargins>
#include <QRect>

// Qt's rectangles and margins as the placement rules take them.
inline ScreenBox ScreenBoxOf(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}
inline FrameMargins FrameMarginsOf(const QMargins& margins) {
    return {margins.left(), margins.top(), margins.right(), margins.bottom()};
}
