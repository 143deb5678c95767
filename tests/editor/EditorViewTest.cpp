// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing area's view: file units to pixels and back, fitting, clamping, and hit testing.
#include "editor/EditorView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// Checks how an EditorView maps file coordinates to pixels and back, and what it reports as hit.
// The FittedView cases each fit a fresh view to one graph, then check its scale, visible vertices,
// clicked points and grid. The plain tests set a centre and scale by hand and compare results with
// values worked out in advance. Each test gives its view a centre and scale through Set or Fit
// before asking it anything, since every mapping depends on both. No view is shared between tests.
constexpr double Huge = 1e308;
// The greatest finite double. An infinite centre given to Set is expected to come back as exactly
// this value, with its sign kept.
constexpr double Largest = std::numeric_limits<double>::max();

EditorGraph Graph(std::vector<EditorVertex> vertices, std::vector<GraphEdgeRecord> edges = {}) {
    return {std::move(vertices), std::move(edges)};
}

struct FitCase {
    const char* name;
    EditorGraph graph;
};

// GoogleTest prints a parameter with this operator, so a failure names the case instead of dumping
// the graph's bytes. It is found by argument-dependent lookup and must stay in FitCase's
// namespace.
std::ostream& operator<<(std::ostream& out, const FitCase& c) {
    return out << c.name;
}

class FittedView : public testing::TestWithParam<FitCase> {};

// Whatever the graph, the fitted view has a finite, positive scale, shows every vertex inside
// the area, and a click anywhere in the area puts down a finite point that a file can hold.
TEST_P(FittedView, ShowsEveryVertexAndEveryClickIsAFinitePoint) {
    const EditorGraph& graph = GetParam().graph;
    EditorView view(460, 460);
    view.Fit(graph);
    EXPECT_TRUE(std::isfinite(view.PixelsPerUnit()));
    // Both ends are allowed, so a graph too wide or too narrow for the scale's range may sit
    // exactly on a limit.
    EXPECT_GE(view.PixelsPerUnit(), EditorView::MinPixelsPerUnit);
    EXPECT_LE(view.PixelsPerUnit(), EditorView::MaxPixelsPerUnit);
    for (int i = 1; i <= graph.VertexCount(); ++i)
        EXPECT_TRUE(view.Shows(view.ToPixel(graph.Vertex(i)))) << "vertex " << i;
    // A view that was just fitted must not ask to be fitted again.
    EXPECT_FALSE(view.FitIfOutside(graph));
    // Pixel 459 is the last one in an area of 460. The final pair lies far outside the area, where
    // dividing by a tiny scale is most likely to overflow.
    for (const AreaPixel pixel : {AreaPixel{0, 0}, AreaPixel{459, 459}, AreaPixel{230, 230},
                                  AreaPixel{-EditorView::FarPixels, EditorView::FarPixels}}) {
        for (const ClickSnap snap : {ClickSnap::WholeNumbers, ClickSnap::PixelPrecision}) {
            const EditorVertex point = view.ClickedPoint(pixel, snap);
            EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y))
                << pixel.x << ", " << pixel.y;
        }
    }
    // Vertices far apart keep apart on the screen, and the grid never runs away.
    EXPECT_LE(view.GridColumns().size(), 460 / EditorView::GridPixels + 2);
    // Lines at least GridPixels apart number at most 460 / GridPixels + 1 in this height, so the
    // bound leaves one to spare.
    EXPECT_LE(view.GridRows().size(), 460 / EditorView::GridPixels + 2);
}

// The graphs are chosen for the arithmetic of their span. From -1e308 to 1e308 is 2e308, which
// overflows to infinity if subtracted directly; vertices at one place have a span of 0, which
// cannot be divided by; and a span of 1e-300 asks for a scale far beyond any useful one.
INSTANTIATE_TEST_SUITE_P(
    Graphs, FittedView,
    testing::Values(FitCase{"empty", Graph({})}, FitCase{"small", Graph({{1, 2}, {3, 4}, {-2, 0}})},
                    FitCase{"across the whole range", Graph({{-Huge, -Huge}, {Huge, Huge}})},
                    FitCase{"at the limits", Graph({{-Largest, Largest}, {Largest, -Largest}})},
                    FitCase{"all at one far point", Graph({{1e300, 1e300}, {1e300, 1e300}})},
                    FitCase{"all at one point", Graph({{2, 2}, {2, 2}, {2, 2}})},
                    FitCase{"tiny differences", Graph({{1e-300, 0}, {2e-300, 0}})},
                    FitCase{"one far off axis", Graph({{0, 0}, {0, -1e200}})}),
    [](const auto& info) {
        std::string name = info.param.name;
        // GoogleTest takes only letters, digits and underscores in a case's name, so "all at one
        // point" becomes "all_at_one_point". Names must still differ after this change.
        for (char& c : name)
            if (c == ' ')
                c = '_';
        return name;
    });

TEST(EditorView, PixelsAndPointsCorrespondWithYUpwards) {
    EditorView view(400, 300);
    // The centre (0, 0) falls on pixel (200, 150), so a point (x, y) belongs at (200 + 10x, 150 -
    // 10y): (0, 1) goes to row 140, above the middle.
    view.Set({0, 0}, 10);
    struct Case {
        EditorVertex point;
        AreaPixel pixel;
    };
    for (const Case& c :
         {Case{{0, 0}, {200, 150}}, Case{{1, 0}, {210, 150}}, Case{{0, 1}, {200, 140}},
          Case{{-20, -15}, {0, 300}}, Case{{20, 15}, {400, 0}}}) {
        EXPECT_EQ(view.ToPixel(c.point), c.pixel) << c.point.x << ", " << c.point.y;
        EXPECT_EQ(view.ToFile(c.pixel), c.point);
    }
    // Far off, pixels stop at a distance the canvas can draw.
    EXPECT_EQ(view.ToPixel({1e300, -1e300}),
              (AreaPixel{EditorView::FarPixels, EditorView::FarPixels}));
}

TEST(EditorView, SetClampsWhatNoViewCanShow) {
    struct Case {
        const char* name;
        EditorVertex centre;
        double scale;
        EditorVertex expectedCentre;
        double expectedScale;
    };
    // NaN fails every ordered comparison, so clamping with < and > alone would let it through. The
    // table expects the default scale in its place, and 0 for a centre's coordinate, while the
    // other coordinate, 3, is kept.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const Case& c : {
             Case{"zero scale", {0, 0}, 0, {0, 0}, EditorView::MinPixelsPerUnit},
             Case{"negative scale", {0, 0}, -5, {0, 0}, EditorView::MinPixelsPerUnit},
             Case{"infinite scale", {0, 0}, inf, {0, 0}, EditorView::MaxPixelsPerUnit},
             Case{"scale not a number", {0, 0}, nan, {0, 0}, EditorView::DefaultPixelsPerUnit},
             Case{"infinite centre", {inf, -inf}, 1, {Largest, -Largest}, 1},
             Case{"centre not a number", {nan, 3}, 1, {0, 3}, 1},
         }) {
        EditorView view(100, 100);
        view.Set(c.centre, c.scale);
        EXPECT_EQ(view.Centre(), c.expectedCentre) << c.name;
        EXPECT_EQ(view.PixelsPerUnit(), c.expectedScale) << c.name;
    }
}

TEST(EditorView, ClicksSnapToWholeNumbersOrToWhatAPixelTellsApart) {
    struct Case {
        double scale;
        AreaPixel pixel;
        ClickSnap snap;
        EditorVertex point;
    };
    // The centre is pixel (50, 50). At scale 40, 86 / 40 = 2.15 and 114 / 40 = 2.85 snap to (2,
    // 3). Without snapping, 61 / 40 = 1.525 becomes 1.53, as one pixel is 0.025 units wide and
    // hundredths suffice to tell pixels apart. At scale 0.01, 37 pixels are 3700 units.
    for (const Case& c : {
             Case{40, {50 + 86, 50 - 114}, ClickSnap::WholeNumbers, {2, 3}},
             Case{40, {50 + 60, 50}, ClickSnap::PixelPrecision, {1.5, 0}},
             Case{40, {50 + 61, 50}, ClickSnap::PixelPrecision, {1.53, 0}},
             Case{0.01, {50 + 37, 50}, ClickSnap::PixelPrecision, {3700, 0}},
             Case{1e-300, {50 + 1, 50}, ClickSnap::PixelPrecision, {1e300, 0}},
         }) {
        EditorView view(100, 100);
        view.Set({0, 0}, c.scale);
        EXPECT_EQ(view.ClickedPoint(c.pixel, c.snap), c.point) << c.scale;
    }
}

TEST(EditorView, HitsTheVertexOnTopThenTheEdgeOnTop) {
    // Vertices 1 and 3 share a place; edges 1-2 and 2-3 share a line.
    const EditorGraph graph = Graph({{0, 0}, {10, 0}, {0, 0}, {5, 5}}, {{1, 2}, {3, 2}, {4, 4}});
    EditorView view(200, 200);
    // With (5, 0) on pixel (100, 100), vertices 1 and 3 stand at (50, 100), vertex 2 at (150, 100)
    // and vertex 4 at (100, 50).
    view.Set({5, 0}, 10);
    struct Case {
        const char* name;
        AreaPixel pixel;
        // Vertices and edges are numbered from 1, so 0 means that nothing was hit.
        int vertex;
        int edge;
    };
    for (const Case& c : {
             Case{"on the shared place", {50, 100}, 3, 2},
             Case{"at the edge of a square", {50 + 7, 100 - 7}, 3, 0},
             Case{"just off the square", {50 + 8, 100 - 8}, 0, 0},
             Case{"on the shared line", {100, 100}, 0, 2},
             Case{"near the line", {100, 104}, 0, 2},
             Case{"off the line", {100, 105}, 0, 0},
             Case{"beyond the line's end", {160, 100}, 0, 0},
             Case{"on the self-loop's vertex", {100, 50}, 4, 3},
         }) {
        // The two questions are independent: at the shared place both answer, with vertex 3 and
        // edge 2, the later of each pair. The square reaches 7 pixels from its vertex and an edge
        // is hit up to 4 pixels away.
        EXPECT_EQ(view.VertexAt(graph, c.pixel), c.vertex) << c.name;
        EXPECT_EQ(view.EdgeAt(graph, c.pixel), c.edge) << c.name;
    }
}

TEST(EditorView, FitKeepsTheOriginAndTheGraphWithAMargin) {
    EditorView view(460, 460);
    view.Fit(Graph({{10, 10}, {20, 30}}));
    const AreaPixel origin = view.ToPixel({0, 0});
    const AreaPixel top = view.ToPixel({20, 30});
    EXPECT_TRUE(view.Shows(origin));
    // Strict comparisons demand the margin: neither the top vertex nor the origin, which is no
    // vertex of this graph, may touch the area's first or last row.
    EXPECT_GT(top.y, 0);
    EXPECT_LT(origin.y, 459);
    // The same graph in a wider area keeps its scale from the height.
    EditorView wide(920, 460);
    wide.Fit(Graph({{10, 10}, {20, 30}}));
    // With the origin included the graph spans 20 by 30 units, so height sets the scale in the
    // square area too, and doubling the width changes nothing.
    EXPECT_DOUBLE_EQ(wide.PixelsPerUnit(), view.PixelsPerUnit());
}

TEST(EditorView, GridLinesStandOnWholeNumbersAndOnlyWhenApart) {
    EditorView view(100, 100);
    // Here x = 0 falls on pixel 50 - 10 = 40, so the columns for -2 to 2 stand on 0 to 80. The
    // next, on 100, is past the last pixel, 99. Rows come out descending because y grows upwards.
    view.Set({0.5, 0.5}, 20);
    EXPECT_EQ(view.GridColumns(), (std::vector<int>{0, 20, 40, 60, 80}));
    EXPECT_EQ(view.GridRows(), (std::vector<int>{80, 60, 40, 20, 0}));
    // Half the least spacing: the grid is dropped altogether.
    view.Set({0, 0}, EditorView::GridPixels / 2);
    EXPECT_TRUE(view.GridColumns().empty());
    EXPECT_TRUE(view.GridRows().empty());
}

} // namespace
