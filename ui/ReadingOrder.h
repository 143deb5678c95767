// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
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

// The order with every follower moved right after its leader (leaderOf[i] is the index of the
// leader of control i, or none), followers of one leader keeping their order. A follower whose
// leader is not in the order stays where it is.
std::vector<std::size_t> FollowLeaders(const std::vector<std::size_t>& order,
                                       const std::vector<std::optional<std::size_t>>& leaderOf);
