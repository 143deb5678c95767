// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/TCanvasOp.h"

#include <functional>
#include <string>
#include <vector>

// How the canvas draws, for writing its record as SVG: the part of the canvas to write (in
// canvas pixels), the background under the drawings, the colour of each system colour, and the
// font of its texts with the distance from a text's top to its baseline.
struct SvgCanvasStyle {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    TColor background = clWhite;
    std::function<TColor(TColor)> resolve;
    std::string fontFamily;
    int fontPixelSize = 11;
    int ascent = 9;
};

// The canvas's record of operations as an SVG document, operation for operation with the pens the
// canvas drew with: lines with round ends, squares with square corners filled white, texts in
// black. Plain C++, no Qt.
std::string CanvasSvg(const std::vector<TCanvasOp>& ops, const SvgCanvasStyle& style);
