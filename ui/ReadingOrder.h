#pragma once

#include <cstddef>
#include <vector>

// A control's place in its window's client area.
struct ControlBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The order in which Tab visits the controls of a window, as indices into boxes: row by row from
// the top, left to right within a row. A row starts at its topmost control; a control whose top
// lies above that control's vertical middle stands in the same row, so that a label-high edit
// box and the taller button beside it are one row however their tops differ by a few pixels.
std::vector<std::size_t> ReadingOrder(const std::vector<ControlBox>& boxes);
