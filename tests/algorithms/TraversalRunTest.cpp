// SPDX-License-Identifier: GPL-3.0-or-later
#include "algorithms/BreadthFirstRun.h"
#include "algorithms/DepthFirstRun.h"

#include "TestGraphs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs breadth-first and depth-first searches over small graphs and compares each step with a
// table: the vertex that left, the vertices it reached and the two labels. RunCase drives both
// kinds of run by the same sequence, Start, then Step until nothing is left, and takes the label
// function as a parameter because the two name it differently. The restart tests hand it a run
// that is already in the middle of a search.
struct ExpectedStep {
    int v;
    std::vector<int> reached;
    // The queue's or the stack's label, then the visited label.
    std::string pending;
    std::string c;
};

// The pending and c texts here are the labels right after Start, before any step. The steps must
// continue until the queue or stack is empty, because one more step is then expected to return
// nothing.
struct TraversalCase {
    std::string name;
    TGraphData graph;
    int start;
    std::string pending;
    std::string c;
    std::vector<ExpectedStep> steps;
};

template <class Run> using PendingLabel = std::string (Run::*)() const;

// Checks the labels after the start and after each step, then that a step after the end does
// nothing. The run may hold an earlier search: the start must discard it.
template <class Run> void RunCase(Run& run, PendingLabel<Run> showPending, const TraversalCase& c) {
    run.Start(c.start);
    EXPECT_EQ((run.*showPending)(), c.pending);
    EXPECT_EQ(run.ShowC(c.graph.n), c.c);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        const ExpectedStep& expected = c.steps[i];
        const auto step = run.Step(c.graph);
        // Checked before the step is dereferenced. A failure leaves only RunCase, so the caller
        // still goes on to its next case.
        ASSERT_TRUE(step.has_value());
        EXPECT_EQ(step->v, expected.v);
        EXPECT_EQ(step->reached, expected.reached);
        EXPECT_EQ((run.*showPending)(), expected.pending);
        EXPECT_EQ(run.ShowC(c.graph.n), expected.c);
    }
    EXPECT_FALSE(run.Step(c.graph).has_value());
    // With no steps the labels from the start are still the last ones, and calling back() on an
    // empty list would be undefined.
    const std::string lastC = c.steps.empty() ? c.c : c.steps.back().c;
    EXPECT_EQ(run.ShowC(c.graph.n), lastC);
}

// Vertex 1 has neighbours 2 and 4, and vertex 3 can be reached only through 2.
const TGraphData FourVertices = UnitGraph(4, {{1, 2}, {2, 3}, {1, 4}});
const TGraphData Triangle = UnitGraph(3, {{1, 2}, {2, 3}, {1, 3}});

TEST(BreadthFirstRun, StepsFromAStartVertex) {
    // A vertex is marked when it enters the queue, not when it leaves. In the triangle, 1 marks
    // both 2 and 3, so the step of 2 reaches nothing and 3 is queued once.
    const std::vector<TraversalCase> cases = {
        {"four vertices from 1",
         FourVertices,
         1,
         "q=1 ",
         "c=1 0 0 0 ",
         {{1, {2, 4}, "q=2 4 ", "c=1 1 0 1 "},
          {2, {3}, "q=4 3 ", "c=1 1 1 1 "},
          {4, {}, "q=3 ", "c=1 1 1 1 "},
          {3, {}, "q=", "c=1 1 1 1 "}}},
        {"triangle from 1",
         Triangle,
         1,
         "q=1 ",
         "c=1 0 0 ",
         {{1, {2, 3}, "q=2 3 ", "c=1 1 1 "},
          {2, {}, "q=3 ", "c=1 1 1 "},
          {3, {}, "q=", "c=1 1 1 "}}},
        {"start without edges",
         UnitGraph(3, {{1, 2}}),
         3,
         "q=3 ",
         "c=0 0 1 ",
         {{3, {}, "q=", "c=0 0 1 "}}},
        {"unreachable vertices stay unvisited",
         UnitGraph(4, {{1, 2}, {3, 4}}),
         2,
         "q=2 ",
         "c=0 1 0 0 ",
         {{2, {1}, "q=1 ", "c=1 1 0 0 "}, {1, {}, "q=", "c=1 1 0 0 "}}},
        {"one vertex", UnitGraph(1, {}), 1, "q=1 ", "c=1 ", {{1, {}, "q=", "c=1 "}}},
    };
    for (const TraversalCase& c : cases) {
        SCOPED_TRACE(c.name);
        BreadthFirstRun run;
        RunCase(run, &BreadthFirstRun::ShowQ, c);
    }
}

TEST(DepthFirstRun, StepsFromAStartVertex) {
    // The right end of the label is the top of the stack: after "s=2 4 " vertex 4 leaves next. The
    // four vertices therefore leave as 1, 4, 2, 3, where the queue gives 1, 2, 4, 3.
    const std::vector<TraversalCase> cases = {
        {"four vertices from 1: the highest neighbour leaves first",
         FourVertices,
         1,
         "s=1 ",
         "c=1 0 0 0 ",
         {{1, {2, 4}, "s=2 4 ", "c=1 1 0 1 "},
          {4, {}, "s=2 ", "c=1 1 0 1 "},
          {2, {3}, "s=3 ", "c=1 1 1 1 "},
          {3, {}, "s=", "c=1 1 1 1 "}}},
        {"triangle from 1: 3 is reached from 1, never through 2",
         Triangle,
         1,
         "s=1 ",
         "c=1 0 0 ",
         {{1, {2, 3}, "s=2 3 ", "c=1 1 1 "},
          {3, {}, "s=2 ", "c=1 1 1 "},
          {2, {}, "s=", "c=1 1 1 "}}},
        {"start without edges",
         UnitGraph(3, {{1, 2}}),
         3,
         "s=3 ",
         "c=0 0 1 ",
         {{3, {}, "s=", "c=0 0 1 "}}},
        {"one vertex", UnitGraph(1, {}), 1, "s=1 ", "c=1 ", {{1, {}, "s=", "c=1 "}}},
    };
    for (const TraversalCase& c : cases) {
        SCOPED_TRACE(c.name);
        DepthFirstRun run;
        RunCase(run, &DepthFirstRun::ShowS, c);
    }
}

// A new start in the middle of a search keeps nothing of it: the old queue or stack and the old
// marks would otherwise hide vertex 2 from the new search.
template <class Run> void CheckRestart(PendingLabel<Run> showPending, const std::string& prefix) {
    Run run;
    run.Start(1);
    // This step leaves 2 and 4 pending and 1, 2 and 4 marked, so there is something for the next
    // start to discard.
    ASSERT_TRUE(run.Step(FourVertices).has_value());
    // From 3 the graph is the path 3, 2, 1, 4, with at most one vertex pending at a time. Queue
    // and stack then behave alike, so one table serves both and only the label prefix differs.
    RunCase(run, showPending,
            {"four vertices from 3 after a step from 1",
             FourVertices,
             3,
             prefix + "3 ",
             "c=0 0 1 0 ",
             {{3, {2}, prefix + "2 ", "c=0 1 1 0 "},
              {2, {1}, prefix + "1 ", "c=1 1 1 0 "},
              {1, {4}, prefix + "4 ", "c=1 1 1 1 "},
              {4, {}, prefix, "c=1 1 1 1 "}}});
}

TEST(BreadthFirstRun, StartingAgainMidSearchDiscardsTheOldSearch) {
    CheckRestart<BreadthFirstRun>(&BreadthFirstRun::ShowQ, "q=");
}

TEST(DepthFirstRun, StartingAgainMidSearchDiscardsTheOldSearch) {
    CheckRestart<DepthFirstRun>(&DepthFirstRun::ShowS, "s=");
}

} // namespace
