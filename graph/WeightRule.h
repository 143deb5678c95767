// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a graph window turns its file into matrix values.
enum class WeightRule {
    // Dijkstra: each listed edge weighs the distance between its end points; every other cell,
    // the diagonal included, holds NoEdgeValue.
    EuclideanEdges,
    // Breadth-first and depth-first search: 1 for each listed edge, 0 elsewhere.
    UnitEdges,
    // Minimum spanning tree: every pair holds its distance; the edge lines are never read.
    CompleteEuclidean,
};
