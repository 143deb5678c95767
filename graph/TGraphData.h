// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cmath>

// Capacity of every per-vertex array and of each dimension of an adjacency matrix.
inline constexpr int MaxVertices = 100;

// The Dijkstra window's matrix value for a missing edge; the grid shows it as "inf".
inline constexpr double NoEdgeValue = 32000.0;

// The graph one graph window holds. Vertices are numbered 1..n; slot 0 of every array is unused
// so that indexes read as the student sees them.
struct TGraphData {
    int n = 0;
    int m = 0;
    std::array<double, MaxVertices + 1> x{};
    std::array<double, MaxVertices + 1> y{};
    std::array<std::array<double, MaxVertices + 1>, MaxVertices + 1> a{};
};

// The distance between vertices i and j, worked out in extended precision so that the matrix
// and the picture's edge test agree to the last bit.
inline double VertexDistance(const TGraphData& graph, int i, int j) {
    const long double dx = static_cast<long double>(graph.x[i]) - graph.x[j];
    const long double dy = static_cast<long double>(graph.y[i]) - graph.y[j];
    return static_cast<double>(std::sqrt(dx * dx + dy * dy));
}
