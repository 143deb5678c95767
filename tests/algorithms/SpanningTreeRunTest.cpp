// SPDX-License-Identifier: GPL-3.0-or-later
#include "algorithms/SpanningTreeRun.h"

#include "TestGraphs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Replays hand-worked joins on small point sets and checks what a SpanningTreeRun reports after
// each one. Load brings a run to its starting state; Step is then called with the same graph until
// it answers something other than Joined. Colours are checked in two layers: the colour numbers
// against the table, then the drawn red, green and blue against those numbers. The later tests
// cover the other outcomes: no graph, a single vertex, a second load and no edge short enough to
// take.
struct ExpectedStep {
    int r;
    int c;
    std::string a;
    std::string b;
    std::string l;
    // Colour numbers of vertices 1..n after the step.
    std::vector<int> colours;
};

// The steps run up to the finished tree, so n points need n - 1 of them. The list must not be
// empty, because the test reads its last length after the loop.
struct TreeCase {
    std::string name;
    Points points;
    char separator;
    std::vector<ExpectedStep> steps;
};

// Loads the graph with vertex i drawn in (i, 2i, 3i), so that every square's drawn colour tells
// which vertex's colour it carries.
void Load(SpanningTreeRun& run, const TGraphData& graph) {
    // Order matters here: after BeginLoad alone a step answers NoGraph, and it is AcceptGraph that
    // makes the run usable again.
    run.BeginLoad();
    run.AcceptGraph(graph.n);
    for (int i = 1; i <= graph.n; ++i)
        run.SetDrawColour(i, i, 2 * i, 3 * i);
}

std::vector<int> Colours(const SpanningTreeRun& run, int n) {
    // Vertices count from 1, so element 0 is skipped and n numbers are copied.
    return {run.VertexColour.begin() + 1, run.VertexColour.begin() + 1 + n};
}

void ExpectDrawnColoursFollowColourNumbers(const SpanningTreeRun& run, int n) {
    for (int p = 1; p <= n; ++p) {
        SCOPED_TRACE("vertex " + std::to_string(p));
        // When vertex 2 takes colour number 1, its drawn colour must move from (2, 4, 6) to (1, 2,
        // 3).
        const int origin = run.VertexColour[p];
        EXPECT_EQ(run.VertexRed[p], origin);
        EXPECT_EQ(run.VertexGreen[p], 2 * origin);
        EXPECT_EQ(run.VertexBlue[p], 3 * origin);
    }
}

TEST(SpanningTreeRun, StepsAfterALoad) {
    // In these tables label a shows c, label b shows r, and the joined class keeps the number r
    // had. With five points, edges 1-4 and 2-3 both weigh 1 and row 1 goes first. The next two
    // joins each add the square root of 41, about 6.403: the length shows 8.40, then 14.80 for
    // 14.806.
    const std::vector<TreeCase> cases = {
        {"three points",
         {{0, 0}, {3, 0}, {0, 4}},
         '.',
         {{1, 2, "a=2", "b=1", "l=3", {1, 1, 3}}, {1, 3, "a=3", "b=1", "l=7", {1, 1, 1}}}},
        {"unit square: edges of weight 1 in row order",
         {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
         '.',
         {{1, 2, "a=2", "b=1", "l=1", {1, 1, 3, 4}},
          {1, 4, "a=4", "b=1", "l=2", {1, 1, 3, 1}},
          {2, 3, "a=3", "b=2", "l=3", {1, 1, 1, 1}}}},
        {"five points: equal weights go to the first row",
         {{0, 0}, {10, 0}, {10, 1}, {0, 1}, {5, 5}},
         '.',
         {{1, 4, "a=4", "b=1", "l=1", {1, 2, 3, 1, 5}},
          {2, 3, "a=3", "b=2", "l=2", {1, 2, 2, 1, 5}},
          {3, 5, "a=5", "b=3", "l=8.40", {1, 2, 2, 1, 2}},
          {4, 5, "a=5", "b=4", "l=14.80", {1, 1, 1, 1, 1}}}},
        {"two points at one place: their edge weighs 0",
         {{0, 0}, {5, 0}, {5, 0}},
         '.',
         {{2, 3, "a=3", "b=2", "l=0", {1, 2, 2}}, {1, 2, "a=2", "b=1", "l=5", {1, 1, 1}}}},
        {"a comma in the length", {{0, 0}, {1, 1}}, ',', {{1, 2, "a=2", "b=1", "l=1,41", {1, 1}}}},
    };
    for (const TreeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TGraphData graph = CompleteGraph(c.points);
        SpanningTreeRun run;
        Load(run, graph);
        EXPECT_EQ(run.ShowLength(c.separator), "l=0");
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i + 1));
            const ExpectedStep& expected = c.steps[i];
            const SpanningTreeStep step = run.Step(graph);
            // A wrong outcome ends the whole test, the remaining cases included.
            ASSERT_EQ(step.outcome, SpanningTreeOutcome::Joined);
            EXPECT_EQ(step.r, expected.r);
            EXPECT_EQ(step.c, expected.c);
            EXPECT_EQ(run.ShowAB().a, expected.a);
            EXPECT_EQ(run.ShowAB().b, expected.b);
            EXPECT_EQ(run.ShowLength(c.separator), expected.l);
            EXPECT_EQ(Colours(run, graph.n), expected.colours);
            ExpectDrawnColoursFollowColourNumbers(run, graph.n);
        }
        // The count is 1 after a load and grows by one per join, so n - 1 joins bring it to n. One
        // more step must then leave the length alone.
        EXPECT_EQ(run.JoinedCount, graph.n);
        EXPECT_EQ(run.Step(graph).outcome, SpanningTreeOutcome::Complete);
        EXPECT_EQ(run.ShowLength(c.separator), c.steps.back().l);
    }
}

// The sides are 3, 4 and 5, so the tree takes 1-2 and 1-3 for a length of 7.
const TGraphData ThreePoints = CompleteGraph({{0, 0}, {3, 0}, {0, 4}});

TEST(SpanningTreeRun, NoGraphUntilALoadIsAccepted) {
    SpanningTreeRun run;
    EXPECT_EQ(run.Step(ThreePoints).outcome, SpanningTreeOutcome::NoGraph);

    // A load whose file is refused leaves the earlier graph unusable.
    Load(run, ThreePoints);
    ASSERT_EQ(run.Step(ThreePoints).outcome, SpanningTreeOutcome::Joined);
    run.BeginLoad();
    EXPECT_EQ(run.Step(ThreePoints).outcome, SpanningTreeOutcome::NoGraph);
    // Asked twice, because the first refusal must not make the run usable.
    EXPECT_EQ(run.Step(ThreePoints).outcome, SpanningTreeOutcome::NoGraph);
}

TEST(SpanningTreeRun, OneVertexIsCompleteAtOnce) {
    const TGraphData graph = CompleteGraph({{2, 3}});
    SpanningTreeRun run;
    Load(run, graph);
    // One vertex needs n - 1 = 0 joins.
    EXPECT_EQ(run.Step(graph).outcome, SpanningTreeOutcome::Complete);
    EXPECT_EQ(run.ShowLength('.'), "l=0");
}

TEST(SpanningTreeRun, ASecondLoadRestartsTheTreeButKeepsTheLastEdge) {
    SpanningTreeRun run;
    Load(run, ThreePoints);
    // The last join is 1-3, which is where a=3 and b=1 below come from.
    while (run.Step(ThreePoints).outcome == SpanningTreeOutcome::Joined) {
    }
    Load(run, ThreePoints);
    EXPECT_EQ(run.JoinedCount, 1);
    EXPECT_EQ(run.ShowLength('.'), "l=0");
    EXPECT_EQ(run.ShowAB().a, "a=3");
    EXPECT_EQ(run.ShowAB().b, "b=1");
    EXPECT_EQ(Colours(run, 3), (std::vector<int>{1, 2, 3}));

    const SpanningTreeStep step = run.Step(ThreePoints);
    EXPECT_EQ(step.outcome, SpanningTreeOutcome::Joined);
    EXPECT_EQ(run.ShowAB().a, "a=2");
    // A length carried over from the first tree would show 10 here.
    EXPECT_EQ(run.ShowLength('.'), "l=3");
}

// Points 32000 or more apart have no edge to take: one step ends the run without changing the
// tree, however many classes are left.
TEST(SpanningTreeRun, NoEdgeBelowTheMissingEdgeValueEndsTheRun) {
    const TGraphData graph = CompleteGraph({{0, 0}, {40000, 0}, {0, 40000}});
    SpanningTreeRun run;
    Load(run, graph);
    EXPECT_EQ(run.Step(graph).outcome, SpanningTreeOutcome::NoEdge);
    // Nothing was joined, yet the count is set to n; that makes the next step answer Complete
    // instead of NoEdge.
    EXPECT_EQ(run.JoinedCount, graph.n);
    EXPECT_EQ(run.ShowAB().a, "a=0");
    EXPECT_EQ(run.ShowAB().b, "b=0");
    EXPECT_EQ(run.ShowLength('.'), "l=0");
    EXPECT_EQ(Colours(run, 3), (std::vector<int>{1, 2, 3}));
    ExpectDrawnColoursFollowColourNumbers(run, graph.n);
    EXPECT_EQ(run.Step(graph).outcome, SpanningTreeOutcome::Complete);
}

} // namespace
