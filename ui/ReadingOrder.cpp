// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ReadingOrder.h"

#include <algorithm>
#include <numeric>
#include <tuple>

// Sorts controls into rows by their boxes, then moves followers behind their leaders. ReadingOrder
// sorts by top, cuts off one row at a time and re-sorts it by left edge; FollowLeaders rearranges
// such an order in a separate pass.
std::vector<std::size_t> ReadingOrder(const std::vector<ControlBox>& boxes) {
    std::vector<std::size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    const auto byTopThenLeft = [&](std::size_t a, std::size_t b) {
        // The index breaks ties, since std::sort is not stable.
        return std::tie(boxes[a].top, boxes[a].left, a) < std::tie(boxes[b].top, boxes[b].left, b);
    };
    const auto byLeftThenTop = [&](std::size_t a, std::size_t b) {
        return std::tie(boxes[a].left, boxes[a].top, a) < std::tie(boxes[b].left, boxes[b].top, b);
    };
    std::sort(order.begin(), order.end(), byTopThenLeft);
    auto rowStart = order.begin();
    while (rowStart != order.end()) {
        // The search starts one past the row's first control, so even a zero-height control forms
        // a row and the loop advances.
        const ControlBox& first = boxes[*rowStart];
        // Twice the top against top plus bottom: the middle without rounding.
        const auto rowEnd = std::find_if(rowStart + 1, order.end(), [&](std::size_t i) {
            // With first.top 10 and height 20, a top of 19 (38 < 40) stays in the row and 20
            // starts the next.
            return 2 * boxes[i].top >= 2 * first.top + first.height;
        });
        std::sort(rowStart, rowEnd, byLeftThenTop);
        rowStart = rowEnd;
    }
    return order;
}

std::vector<std::size_t> FollowLeaders(const std::vector<std::size_t>& order,
                                       const std::vector<std::optional<std::size_t>>& leaderOf) {
    const auto inOrder = [&](std::size_t i) {
        return std::find(order.begin(), order.end(), i) != order.end();
    };
    const auto placedByLeader = [&](std::size_t i) {
        // A control naming itself as leader keeps its own place.
        return i < leaderOf.size() && leaderOf[i] && *leaderOf[i] != i && inOrder(*leaderOf[i]);
    };
    std::vector<std::size_t> result;
    result.reserve(order.size());
    for (std::size_t i : order) {
        if (placedByLeader(i))
            continue;
        result.push_back(i);
        // Order 0, 1, 2 with leaderOf[2] = 0 becomes 0, 2, 1.
        for (std::size_t j : order)
            if (placedByLeader(j) && *leaderOf[j] == i)
                result.push_back(j);
    }
    return result;
}
