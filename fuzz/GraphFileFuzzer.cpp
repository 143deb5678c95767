// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the input as a graph file under each weight rule, then takes an accepted graph through
// what the window does with it: the matrix cells, the picture's positions and the window's
// algorithm run to its end with its label texts.
#include "algorithms/BreadthFirstRun.h"
#include "algorithms/DepthFirstRun.h"
#include "algorithms/DijkstraRun.h"
#include "algorithms/SpanningTreeRun.h"
#include "fuzz/FuzzCheck.h"
#include "graph/GraphFile.h"
#include "graph/GraphLayout.h"
#include "graph/MatrixCellText.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace {

// The size handed to GraphLayout::Place; CheckPicture works out its bounds from the same two
// numbers, so they change together.
constexpr int WindowWidth = 800;
constexpr int WindowHeight = 600;

// Takes the same bytes the reader was given, since the line number and the quoted text are both
// checked against them.
void CheckRefusal(const GraphReadError& error, std::string_view bytes) {
    // The reader has no file to open; only LoadGraphFile says CannotOpen.
    FUZZ_CHECK(error.kind != GraphReadErrorKind::CannotOpen);
    FUZZ_CHECK(error.line >= 1);
    FUZZ_CHECK(static_cast<std::size_t>(error.line) <= bytes.size() + 1);
    // Only this kind is looked up in the input, because it copies the token as written. A vertex
    // count is refused with text made by IntToStr: an empty input gives "0", which the input does
    // not hold.
    if (error.kind == GraphReadErrorKind::InvalidNumber) {
        FUZZ_CHECK(!error.text.empty());
        FUZZ_CHECK(bytes.find(error.text) != std::string_view::npos);
    }
    if (error.kind == GraphReadErrorKind::VertexOutOfRange)
        FUZZ_CHECK(error.vertexCount >= 1 && error.vertexCount <= MaxVertices);
    const std::string message = GraphReadErrorMessage(error, "граф.txt");
    FUZZ_CHECK(!message.empty());
    // The message box shows text, whatever bytes the file holds.
    FUZZ_CHECK(IsWellFormedUtf8(message));
    // In bytes. A bad token may be as long as the whole input, so the message cannot quote it in
    // full and stay under this.
    FUZZ_CHECK(message.size() < 300);
}

void CheckGraph(const TGraphData& graph, WeightRule rule) {
    const int n = graph.n;
    FUZZ_CHECK(n >= 1 && n <= MaxVertices);
    for (int i = 1; i <= n; ++i) {
        FUZZ_CHECK(std::isfinite(graph.x[i]) && std::isfinite(graph.y[i]));
        for (int j = 1; j <= n; ++j) {
            const double value = graph.a[i][j];
            FUZZ_CHECK(!std::isnan(value));
            // Exact equality holds because the reader stores one value in both cells of an edge;
            // for the complete graph each cell is computed apart, so VertexDistance must give the
            // same result both ways round. An infinite value passes, NaN does not.
            FUZZ_CHECK(value == graph.a[j][i]);
            switch (rule) {
            case WeightRule::UnitEdges:
                FUZZ_CHECK(value == 0.0 || value == 1.0);
                break;
            case WeightRule::EuclideanEdges:
                // The diagonal also holds NoEdgeValue unless the file lists an edge from a vertex
                // to itself.
                FUZZ_CHECK(value == NoEdgeValue || value == VertexDistance(graph, i, j));
                break;
            case WeightRule::CompleteEuclidean:
                FUZZ_CHECK(value == VertexDistance(graph, i, j));
                break;
            }
            FUZZ_CHECK(MatrixCellText(value, ',').size() <= 5);
        }
    }
}

void CheckPicture(const TGraphData& graph) {
    GraphLayout layout;
    layout.Place(graph, WindowWidth, WindowHeight);
    const int left = WindowWidth / 2;
    const int bottom = WindowHeight - 50;
    for (int i = 1; i <= graph.n; ++i) {
        // With the 800 by 600 window, plotted points must lie in x 400..700 and y 250..550; a mark
        // keeps the same x range but may stand anywhere in the window's height.
        FUZZ_CHECK(layout.PlotX[i] >= left && layout.PlotX[i] <= left + 300);
        FUZZ_CHECK(layout.PlotY[i] >= bottom - 300 && layout.PlotY[i] <= bottom);
        FUZZ_CHECK(layout.MarkX[i] >= left && layout.MarkX[i] <= left + 300);
        FUZZ_CHECK(layout.MarkY[i] >= 0 && layout.MarkY[i] <= WindowHeight);
    }
}

// The start is never returned as a step, so a graph of n vertices gives at most n - 1 steps, and
// none when n is 1. Counting inside the loop also stops a run that would never end.
void RunDijkstra(const TGraphData& graph, int start) {
    DijkstraRun run;
    run.Start(graph, start);
    int steps = 0;
    while (const auto step = run.Step(graph)) {
        ++steps;
        FUZZ_CHECK(steps < graph.n);
        FUZZ_CHECK(step->u >= 1 && step->u <= graph.n && step->u != start);
        FUZZ_CHECK(step->lineFrom >= 1 && step->lineFrom <= graph.n);
        for (const int i : step->improved)
            FUZZ_CHECK(i >= 1 && i <= graph.n);
    }
    FUZZ_CHECK(run.k == graph.n);
    for (int i = 1; i <= graph.n; ++i) {
        // Holds for a disconnected graph too: the run must mark even the vertices that no path
        // reaches.
        FUZZ_CHECK(run.f[i] == Visited::Yes);
        FUZZ_CHECK(run.p[i] >= 0 && run.p[i] <= graph.n);
        FUZZ_CHECK(!std::isnan(run.d[i]));
    }
    FUZZ_CHECK(!run.ShowF(graph.n).empty());
    FUZZ_CHECK(!run.ShowD(graph.n, ',').empty());
    FUZZ_CHECK(!run.ShowP(graph.n).empty());
}

// Needs a graph read with UnitEdges, as an edge is recognised by the weight 1.0. The start is
// itself a step here, hence up to n steps.
template <class Run> void RunTraversal(const TGraphData& graph, int start) {
    Run run;
    run.Start(start);
    int steps = 0;
    while (const auto step = run.Step(graph)) {
        ++steps;
        // Each vertex enters once, so it leaves once.
        FUZZ_CHECK(steps <= graph.n);
        FUZZ_CHECK(step->v >= 1 && step->v <= graph.n);
        for (const int j : step->reached)
            FUZZ_CHECK(j >= 1 && j <= graph.n && graph.a[step->v][j] == 1.0);
        FUZZ_CHECK(!run.ShowC(graph.n).empty());
    }
    // Only the start is certain to be visited; in a disconnected graph other vertices may stay
    // unreached.
    FUZZ_CHECK(run.c[start] == Visited::Yes);
}

void RunSpanningTree(const TGraphData& graph) {
    SpanningTreeRun run;
    run.BeginLoad();
    run.AcceptGraph(graph.n);
    int joined = 0;
    for (;;) {
        const SpanningTreeStep step = run.Step(graph);
        if (step.outcome != SpanningTreeOutcome::Joined)
            break;
        ++joined;
        FUZZ_CHECK(joined < graph.n);
        FUZZ_CHECK(step.r >= 1 && step.r <= graph.n && step.c >= 1 && step.c <= graph.n);
        // After a join both ends of the new edge must carry one colour, the mark of a common
        // component.
        FUZZ_CHECK(run.VertexColour[step.r] == run.VertexColour[step.c]);
    }
    // JoinedCount counts vertices, not edges: with four vertices it must end at 4, though at most
    // three joins are allowed.
    FUZZ_CHECK(run.JoinedCount == graph.n);
    FUZZ_CHECK(!run.ShowLength(',').empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const WeightRule rule :
         {WeightRule::EuclideanEdges, WeightRule::UnitEdges, WeightRule::CompleteEuclidean}) {
        const GraphReadResult result = ReadGraphFile(bytes, rule);
        if (const auto* error = std::get_if<GraphReadError>(&result)) {
            CheckRefusal(*error, bytes);
            // Another rule may still accept the same bytes: "2 1\n0 0\n3 4\n" lacks its edge under
            // the first two rules, but CompleteEuclidean reads neither the edge count nor the
            // edges.
            continue;
        }
        const TGraphData& graph = std::get<TGraphData>(result);
        // Comes first, so that the layout and the runs work on a graph whose size, coordinates and
        // weights have been checked.
        CheckGraph(graph, rule);
        CheckPicture(graph);
        switch (rule) {
        case WeightRule::EuclideanEdges:
            RunDijkstra(graph, 1);
            RunDijkstra(graph, graph.n);
            break;
        case WeightRule::UnitEdges:
            RunTraversal<BreadthFirstRun>(graph, 1);
            RunTraversal<DepthFirstRun>(graph, graph.n);
            break;
        case WeightRule::CompleteEuclidean:
            RunSpanningTree(graph);
            break;
        }
    }
    return 0;
}
