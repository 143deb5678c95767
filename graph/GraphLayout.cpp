// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/GraphLayout.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr long double PlotSpan = 300;
constexpr int PlotBottomMargin = 50;
constexpr int MarkBottom = 220;
constexpr long double MarkScale = 0.6L;
constexpr double DistanceTolerance = 0.001;

// Nearest integer, an exact half to the even one, whatever the floating-point rounding mode.
// Every value passed lies within a few hundred pixels of the window, so the conversion cannot
// overflow; a value that is not finite (a graph built by hand with NaN coordinates) gives 0.
int Round(long double value) {
    if (!std::isfinite(value))
        return 0;
    long double rounded = std::floor(value);
    const long double fraction = value - rounded;
    if (fraction > 0.5L || (fraction == 0.5L && std::fmod(rounded, 2.0L) != 0))
        rounded += 1;
    return static_cast<int>(rounded);
}
} // namespace

void GraphLayout::Place(const TGraphData& graph, int width, int height) {
    const int n = std::clamp(graph.n, 0, MaxVertices);
    // Wider than double, so that the ranges of coordinates near the double limit stay finite.
    long double maxX = 0, minX = 0, maxY = 0, minY = 0;
    for (int i = 1; i <= n; ++i) {
        maxX = std::max<long double>(maxX, graph.x[i]);
        minX = std::min<long double>(minX, graph.x[i]);
        maxY = std::max<long double>(maxY, graph.y[i]);
        minY = std::min<long double>(minY, graph.y[i]);
    }
    long double scale = maxX - minX;
    if (maxY - minY > scale)
        scale = maxY - minY;
    if (scale == 0)
        scale = 1;

    const int left = width / 2;
    const int bottom = height - PlotBottomMargin;
    const auto plotX = [&](long double x) { return Round((x - minX) / scale * PlotSpan + left); };
    const auto plotY = [&](long double y) { return Round(bottom - (y - minY) / scale * PlotSpan); };

    OX = plotX(0);
    OY = plotY(0);
    AxisLeft = left;
    AxisRight = plotX(maxX);
    AxisBottom = bottom;
    AxisTop = plotY(maxY);
    for (int i = 1; i <= n; ++i) {
        PlotX[i] = plotX(graph.x[i]);
        PlotY[i] = plotY(graph.y[i]);
        MarkX[i] = Round(static_cast<long double>(PlotX[i] - OX) * MarkScale + OX);
        MarkY[i] = Round(static_cast<long double>(PlotY[i] - bottom) * MarkScale + MarkBottom);
    }
}

EdgeTest EdgeTestFor(WeightRule rule) {
    switch (rule) {
    case WeightRule::UnitEdges:
        return EdgeTest::Unit;
    case WeightRule::EuclideanEdges:
    case WeightRule::CompleteEuclidean:
        break;
    }
    return EdgeTest::DistanceMatch;
}

bool IsPictureEdge(const TGraphData& graph, EdgeTest test, int i, int j) {
    if (i < 1 || i > MaxVertices || j < 1 || j > MaxVertices)
        return false;
    const double value = graph.a[i][j];
    if (test == EdgeTest::Unit)
        return value == 1.0;
    return std::fabs(value - VertexDistance(graph, i, j)) < DistanceTolerance;
}
