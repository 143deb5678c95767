// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/TColor.h"

#include <string>

// One drawing operation as the canvas recorded it, with the pen it was drawn with.
struct TCanvasOp {
    enum class Kind { Line, Rectangle, Text };
    Kind kind = Kind::Line;
    TColor color = clBlack;
    int width = 1;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string text;

    bool operator==(const TCanvasOp&) const = default;
};
