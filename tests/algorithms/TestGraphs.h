// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/TGraphData.h"

#include <utility>
#include <vector>

// Graphs built directly by the weight rules of the three kinds of graph window.

using Points = std::vector<std::pair<double, double>>;
using Edges = std::vector<std::pair<int, int>>;

inline TGraphData PlacedGraph(const Points& points) {
    TGraphData graph;
    graph.n = static_cast<int>(points.size());
    for (int i = 1; i <= graph.n; ++i) {
        graph.x[i] = points[i - 1].first;
        graph.y[i] = points[i - 1].second;
    }
    return graph;
}

// Dijkstra: an edge weighs the distance between its end points, a missing edge NoEdgeValue.
inline TGraphData EuclideanGraph(const Points& points, const Edges& edges) {
    TGraphData graph = PlacedGraph(points);
    graph.m = static_cast<int>(edges.size());
    for (int i = 1; i <= graph.n; ++i)
        for (int j = 1; j <= graph.n; ++j)
            graph.a[i][j] = NoEdgeValue;
    for (const auto& [u, w] : edges)
        graph.a[u][w] = graph.a[w][u] = VertexDistance(graph, u, w);
    return graph;
}

// Breadth-first and depth-first search: 1 for an edge, 0 elsewhere.
inline TGraphData UnitGraph(int n, const Edges& edges) {
    TGraphData graph;
    graph.n = n;
    graph.m = static_cast<int>(edges.size());
    for (const auto& [u, w] : edges)
        graph.a[u][w] = graph.a[w][u] = 1;
    return graph;
}

// Spanning tree: every pair of points joined by its distance.
inline TGraphData CompleteGraph(const Points& points) {
    TGraphData graph = PlacedGraph(points);
    for (int i = 1; i <= graph.n; ++i)
        for (int j = 1; j <= graph.n; ++j)
            graph.a[i][j] = VertexDistance(graph, i, j);
    return graph;
}
