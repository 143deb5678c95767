// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/TGraphData.h"
#include "graph/WeightRule.h"

#include <array>

// Where a graph window's picture puts its axes and vertices, in the window's client pixels.
//
// The plot frame (axes, edges and every line an algorithm draws) spans 300 pixels along the
// larger coordinate range, its left edge at Width div 2 and its lowest level at Height - 50. The
// marker frame (vertex numbers and squares) is the plot frame shrunk to 0.6 about the origin's x
// and with its lowest level moved to y = 220, so the markers stand above the edges. The ranges
// always hold the origin.
struct GraphLayout {
    using Positions = std::array<int, MaxVertices + 1>;

    // Unreduced positions of vertices 1..n.
    Positions PlotX{};
    Positions PlotY{};
    // Reduced positions of vertices 1..n.
    Positions MarkX{};
    Positions MarkY{};
    // Where the origin falls in the plot frame.
    int OX = 0;
    int OY = 0;
    // The axes: the vertical one from (OX, AxisBottom) to (OX, AxisTop), the horizontal one
    // from (AxisRight, OY) to (AxisLeft, OY).
    int AxisLeft = 0;
    int AxisRight = 0;
    int AxisBottom = 0;
    int AxisTop = 0;

    // Places the graph in a window of the given outer size. Entries 1..n and the axes are
    // overwritten; entries above n keep what an earlier, larger graph left there. Positions are
    // rounded to the nearest pixel, an exact half to the even one. When every vertex lies at the
    // origin the ranges are empty and the graph is placed as if they were 1 long.
    void Place(const TGraphData& graph, int width, int height);
};

// Which matrix cells the picture draws as edges.
enum class EdgeTest {
    // The cell holds the distance between its vertices, within 0.001.
    DistanceMatch,
    // The cell holds exactly 1.
    Unit,
};

// The edge test of a window that fills its matrix by the given rule.
EdgeTest EdgeTestFor(WeightRule rule);

// Whether the picture draws a line from vertex i to vertex j. Vertex numbers outside
// 1..MaxVertices give false.
bool IsPictureEdge(const TGraphData& graph, EdgeTest test, int i, int j);
