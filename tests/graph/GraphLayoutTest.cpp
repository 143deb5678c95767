// SPDX-License-Identifier: GPL-3.0-or-later
// Where the graph picture places its axes and vertices, and which cells it draws as edges.
#include "graph/GraphLayout.h"

#include "graph/GraphFile.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {
using Points = std::vector<std::pair<double, double>>;
using Row = std::vector<int>;

// Each row gives the points, the window size and the pixel positions that Place must return. Plot
// and marker positions are separate outputs: in the square case 100 units span 300 pixels in the
// plot but only 180 between markers.
TEST(GraphLayoutTest, PlacesVerticesAndAxes) {
    struct Case {
        const char* name;
        int width;
        int height;
        Points points;
        Row plotX, plotY, markX, markY;
        int ox, oy, axisLeft, axisRight, axisBottom, axisTop;
    };
    // The rows fit one scale for both axes, taken from the larger range with the origin included.
    // For the single vertex (3, 4) that range is 4, so x lands at 400 + 300 * 3 / 4 = 625, not at
    // the right end 700. In the rounding row 300 / 8 = 37.5 puts y at 512.5, and 512 is expected.
    // Where x does not vary, the left and right axis ends meet at 400.
    const std::vector<Case> cases = {
        {"a square",
         800,
         600,
         {{0, 0}, {100, 0}, {100, 100}, {0, 100}},
         {400, 700, 700, 400},
         {550, 550, 250, 250},
         {400, 580, 580, 400},
         {220, 220, 40, 40},
         400,
         550,
         400,
         700,
         550,
         250},
        {"one vertex: the origin counts",
         800,
         600,
         {{3, 4}},
         {625},
         {250},
         {535},
         {40},
         400,
         550,
         400,
         625,
         550,
         250},
        {"a half rounds to even",
         800,
         600,
         {{8, 0}, {0, 1}},
         {700, 400},
         {550, 512},
         {580, 400},
         {220, 197},
         400,
         550,
         400,
         700,
         550,
         512},
        {"negative coordinates",
         800,
         600,
         {{-2, -1}, {2, 3}},
         {400, 700},
         {550, 250},
         {460, 640},
         {220, 40},
         550,
         475,
         400,
         700,
         550,
         250},
        {"only y varies",
         800,
         600,
         {{0, 0}, {0, 10}},
         {400, 400},
         {550, 250},
         {400, 400},
         {220, 40},
         400,
         550,
         400,
         400,
         550,
         250},
        {"every vertex at the origin",
         800,
         600,
         {{0, 0}, {0, 0}},
         {400, 400},
         {550, 550},
         {400, 400},
         {220, 220},
         400,
         550,
         400,
         400,
         550,
         550},
        {"no vertices", 800, 600, {}, {}, {}, {}, {}, 400, 550, 400, 400, 550, 550},
        // The markers' lowest level stays at 220 whatever the height.
        {"a larger odd-sized window",
         1001,
         701,
         {{0, 0}, {100, 0}, {100, 100}, {0, 100}},
         {500, 800, 800, 500},
         {651, 651, 351, 351},
         {500, 680, 680, 500},
         {220, 220, 40, 40},
         500,
         651,
         500,
         800,
         651,
         351},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TGraphData graph;
        graph.n = static_cast<int>(c.points.size());
        // Vertices count from 1 in the graph and the layout, while the vectors of a case count
        // from 0, hence the i - 1 here and below.
        for (int i = 1; i <= graph.n; ++i) {
            graph.x[i] = c.points[i - 1].first;
            graph.y[i] = c.points[i - 1].second;
        }
        GraphLayout layout;
        layout.Place(graph, c.width, c.height);
        for (int i = 1; i <= graph.n; ++i) {
            // The second trace adds the vertex number to the case name in a failure message.
            SCOPED_TRACE(i);
            EXPECT_EQ(layout.PlotX[i], c.plotX[i - 1]);
            EXPECT_EQ(layout.PlotY[i], c.plotY[i - 1]);
            EXPECT_EQ(layout.MarkX[i], c.markX[i - 1]);
            EXPECT_EQ(layout.MarkY[i], c.markY[i - 1]);
        }
        EXPECT_EQ(layout.OX, c.ox);
        EXPECT_EQ(layout.OY, c.oy);
        EXPECT_EQ(layout.AxisLeft, c.axisLeft);
        EXPECT_EQ(layout.AxisRight, c.axisRight);
        EXPECT_EQ(layout.AxisBottom, c.axisBottom);
        EXPECT_EQ(layout.AxisTop, c.axisTop);
    }
}

// Place writes just the entries of the vertices it is given. Positions from an earlier, larger
// graph stay in the arrays, so a reader must stop at n.
TEST(GraphLayoutTest, ASmallerGraphLeavesTheEntriesAboveItsVertices) {
    TGraphData graph;
    graph.n = 3;
    // The first value fills the unused index 0. The vertices are (0, 0), (100, 0) and (100, 100).
    graph.x = {0, 0, 100, 100};
    graph.y = {0, 0, 0, 100};
    GraphLayout layout;
    layout.Place(graph, 800, 600);
    graph.n = 1;
    graph.x[1] = 3;
    graph.y[1] = 4;
    layout.Place(graph, 800, 600);
    EXPECT_EQ(layout.PlotX[1], 625);
    // These are the values of vertex 3 from the first Place, with the old scale of 100 units. The
    // second call worked with a scale of 4 units and did not touch them.
    EXPECT_EQ(layout.PlotX[3], 700);
    EXPECT_EQ(layout.PlotY[3], 250);
    EXPECT_EQ(layout.MarkX[3], 580);
    EXPECT_EQ(layout.MarkY[3], 40);
}

TEST(IsPictureEdgeTest, MatchesADistanceStrictlyWithinATolerance) {
    TGraphData graph;
    graph.n = 2;
    // Vertex 2 lies at (3, 4) and vertex 1 at the origin, so their distance is exactly 5.
    graph.x[2] = 3;
    graph.y[2] = 4;
    struct Case {
        const char* name;
        int i, j;
        double value;
        EdgeTest test;
        bool edge;
    };
    // A diagonal cell has distance 0, so its value is itself the deviation: 0.000999 passes and
    // 0.001 does not. The unit test compares exactly and ignores the distance, so 1.0000001 and 5
    // both fail there.
    const std::vector<Case> cases = {
        {"the distance", 1, 2, 5, EdgeTest::DistanceMatch, true},
        {"just within", 1, 1, 0.000999, EdgeTest::DistanceMatch, true},
        {"exactly the tolerance off", 1, 1, 0.001, EdgeTest::DistanceMatch, false},
        {"just below", 1, 1, -0.000999, EdgeTest::DistanceMatch, true},
        {"no edge", 1, 2, NoEdgeValue, EdgeTest::DistanceMatch, false},
        {"a unit", 1, 2, 1, EdgeTest::Unit, true},
        {"zero", 1, 2, 0, EdgeTest::Unit, false},
        {"nearly a unit", 1, 2, 1.0000001, EdgeTest::Unit, false},
        {"the distance is not a unit", 1, 2, 5, EdgeTest::Unit, false},
        {"vertex 0", 0, 2, 1, EdgeTest::Unit, false},
        {"beyond the arrays", 1, MaxVertices + 1, 1, EdgeTest::Unit, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The guard keeps the last case from writing outside the matrix. Vertex 0 does pass it and
        // gets a 1 in its cell, so IsPictureEdge must refuse that case by its index, not by its
        // value.
        if (c.i >= 0 && c.i <= MaxVertices && c.j >= 0 && c.j <= MaxVertices)
            graph.a[c.i][c.j] = c.value;
        EXPECT_EQ(IsPictureEdge(graph, c.test, c.i, c.j), c.edge);
    }
}

TEST(IsPictureEdgeTest, DrawsExactlyTheEdgesEachWindowLoads) {
    // Points that lie exactly 32000 apart pass the distance test although the cell holds
    // NoEdgeValue.
    const std::string file = "4 2\n0 0\n30 0\n0 4\n0 32000\n1 2\n1 3\n";
    struct Case {
        WeightRule rule;
        std::vector<std::pair<int, int>> edges;
    };
    // Vertices 2 and 4 are about 32000.014 apart, which is outside the tolerance, so only the pair
    // 1-4 slips through the distance test. The unit rule does not draw it.
    const std::vector<Case> cases = {
        {WeightRule::EuclideanEdges, {{1, 2}, {2, 1}, {1, 3}, {3, 1}, {1, 4}, {4, 1}}},
        {WeightRule::UnitEdges, {{1, 2}, {2, 1}, {1, 3}, {3, 1}}},
        {WeightRule::CompleteEuclidean, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rule));
        const GraphReadResult result = ReadGraphFile(file, c.rule);
        // A refused file would make std::get throw below, so the test stops here instead.
        ASSERT_TRUE(std::holds_alternative<TGraphData>(result));
        const TGraphData& graph = std::get<TGraphData>(result);
        const EdgeTest test = EdgeTestFor(c.rule);
        for (int i = 1; i <= graph.n; ++i)
            for (int j = 1; j <= graph.n; ++j) {
                // The complete rule leaves its list empty and expects all 16 cells, the diagonal
                // included. The other rules start from false and look the pair up.
                bool listed = c.rule == WeightRule::CompleteEuclidean;
                for (const auto& edge : c.edges)
                    listed = listed || edge == std::pair{i, j};
                EXPECT_EQ(IsPictureEdge(graph, test, i, j), listed) << i << "-" << j;
            }
    }
}
} // namespace
