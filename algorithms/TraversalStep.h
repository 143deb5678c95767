// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// What one step of a breadth-first or depth-first search did: the vertex v it took out, and the
// unvisited neighbours of v that it reached, in increasing order. The window draws a red line from
// v to each reached vertex and marks that vertex red, in this order.
struct TraversalStep {
    int v = 0;
    std::vector<int> reached;
};
