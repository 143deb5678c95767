// SPDX-License-Identifier: GPL-3.0-or-later
#include "algorithms/DijkstraRun.h"

#include "TestGraphs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The exact texts of the taken flags, the distances and the parents, with the blank that ends each
// entry.
struct Labels {
    std::string f;
    std::string d;
    std::string p;
};

// The vertex taken (u), the vertices whose distance it shortens, and the other end of the red
// line, which is the parent of u. The line's end is u itself, so it has no field.
struct ExpectedStep {
    int u;
    std::vector<int> improved;
    int lineFrom;
    Labels labels;
};

struct DijkstraCase {
    std::string name;
    TGraphData graph;
    int start;
    // Passed to ShowD with each case, so the expected texts do not depend on the system's
    // settings.
    char separator;
    Labels afterStart;
    std::vector<ExpectedStep> steps;
};

void ExpectLabels(const DijkstraRun& run, const DijkstraCase& c, const Labels& labels) {
    EXPECT_EQ(run.ShowF(c.graph.n), labels.f);
    EXPECT_EQ(run.ShowD(c.graph.n, c.separator), labels.d);
    EXPECT_EQ(run.ShowP(c.graph.n), labels.p);
}

// Starts the run, checks the labels after the start and after each step, then that a step after
// the end does nothing.
void RunCase(DijkstraRun& run, const DijkstraCase& c) {
    run.Start(c.graph, c.start);
    // The start vertex counts as taken, so k begins at 1. With one vertex that is already the end.
    EXPECT_EQ(run.k, 1);
    ExpectLabels(run, c, c.afterStart);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        const ExpectedStep& expected = c.steps[i];
        const auto step = run.Step(c.graph);
        // Has to stop the case here, since the lines below read the step's contents.
        ASSERT_TRUE(step.has_value());
        EXPECT_EQ(step->u, expected.u);
        EXPECT_EQ(step->improved, expected.improved);
        EXPECT_EQ(step->lineFrom, expected.lineFrom);
        EXPECT_EQ(step->lineTo, expected.u);
        ExpectLabels(run, c, expected.labels);
    }
    // The start and n - 1 steps have taken every vertex.
    EXPECT_EQ(run.k, c.graph.n);
    // Tried twice, so that a first extra call that changed something unseen would show in the
    // second.
    for (int again = 0; again < 2; ++again) {
        EXPECT_FALSE(run.Step(c.graph).has_value());
        EXPECT_EQ(run.k, c.graph.n);
        // A case without steps has no last entry to read, so its labels are still those after the
        // start.
        ExpectLabels(run, c, c.steps.empty() ? c.afterStart : c.steps.back().labels);
    }
}

// Points 2 and 3 have no edge between them, so the way from 2 to 3 goes through 1 and is 3 + 4 = 7
// long, not the straight 5.
const TGraphData ThreePoints = EuclideanGraph({{0, 0}, {3, 0}, {0, 4}}, {{1, 2}, {1, 3}});

// At the start each other vertex has the start vertex as parent, even one with no edge to it, and
// the start vertex has 0. Ties go to the lowest number, and a parent changes only for a strictly
// shorter path: in the square, vertex 4 is 1 + 1 = 2 away through both 2 and 3, and keeps 2.
std::vector<DijkstraCase> Cases() {
    // The limit of 30000 concerns what is shown: the edge of length 30001 exists, yet its distance
    // reads "inf". In the last case 141.42 is cut to "141,4" after an extra blank, and adding 1.41
    // gives "142,8".
    return {
        {"three points from 2",
         ThreePoints,
         2,
         '.',
         {"f=0 1 0 ", "d=3 0 inf ", "p=2 0 2 "},
         {{1, {3}, 2, {"f=1 1 0 ", "d=3 0 7 ", "p=2 0 1 "}},
          {3, {}, 1, {"f=1 1 1 ", "d=3 0 7 ", "p=2 0 1 "}}}},
        {"one vertex", EuclideanGraph({{5, 5}}, {}), 1, '.', {"f=1 ", "d=0 ", "p=0 "}, {}},
        {"equal distances: lowest number first",
         EuclideanGraph({{5, 0}, {0, 0}, {0, 1}, {1, 0}}, {{2, 1}, {2, 3}, {2, 4}}),
         2,
         '.',
         {"f=0 1 0 0 ", "d=5 0 1 1 ", "p=2 0 2 2 "},
         {{3, {}, 2, {"f=0 1 1 0 ", "d=5 0 1 1 ", "p=2 0 2 2 "}},
          {4, {}, 2, {"f=0 1 1 1 ", "d=5 0 1 1 ", "p=2 0 2 2 "}},
          {1, {}, 2, {"f=1 1 1 1 ", "d=5 0 1 1 ", "p=2 0 2 2 "}}}},
        {"an equally short second path keeps the first parent",
         EuclideanGraph({{0, 0}, {1, 0}, {0, 1}, {1, 1}}, {{1, 2}, {1, 3}, {2, 4}, {3, 4}}),
         1,
         '.',
         {"f=1 0 0 0 ", "d=0 1 1 inf ", "p=0 1 1 1 "},
         {{2, {4}, 1, {"f=1 1 0 0 ", "d=0 1 1 2 ", "p=0 1 1 2 "}},
          {3, {}, 1, {"f=1 1 1 0 ", "d=0 1 1 2 ", "p=0 1 1 2 "}},
          {4, {}, 2, {"f=1 1 1 1 ", "d=0 1 1 2 ", "p=0 1 1 2 "}}}},
        {"unreachable vertex: taken last, from the start",
         EuclideanGraph({{0, 0}, {3, 0}, {10, 10}}, {{1, 2}}),
         1,
         '.',
         {"f=1 0 0 ", "d=0 3 inf ", "p=0 1 1 "},
         {{2, {}, 1, {"f=1 1 0 ", "d=0 3 inf ", "p=0 1 1 "}},
          {3, {}, 1, {"f=1 1 1 ", "d=0 3 inf ", "p=0 1 1 "}}}},
        {"a distance of 30000 is shown, 30001 is not",
         EuclideanGraph({{0, 0}, {30000, 0}, {0, 30001}}, {{1, 2}, {1, 3}}),
         1,
         '.',
         {"f=1 0 0 ", "d=0 30000 inf ", "p=0 1 1 "},
         {{2, {}, 1, {"f=1 1 0 ", "d=0 30000 inf ", "p=0 1 1 "}},
          {3, {}, 1, {"f=1 1 1 ", "d=0 30000 inf ", "p=0 1 1 "}}}},
        {"two points at one place",
         EuclideanGraph({{0, 0}, {0, 0}, {1, 0}}, {{1, 2}, {2, 3}}),
         1,
         '.',
         {"f=1 0 0 ", "d=0 0 inf ", "p=0 1 1 "},
         {{2, {3}, 1, {"f=1 1 0 ", "d=0 0 1 ", "p=0 1 2 "}},
          {3, {}, 2, {"f=1 1 1 ", "d=0 0 1 ", "p=0 1 2 "}}}},
        {"long distances with a comma",
         EuclideanGraph({{0, 0}, {100, 100}, {101, 101}}, {{1, 2}, {2, 3}}),
         1,
         ',',
         {"f=1 0 0 ", "d=0  141,4 inf ", "p=0 1 1 "},
         {{2, {3}, 1, {"f=1 1 0 ", "d=0  141,4  142,8 ", "p=0 1 2 "}},
          {3, {}, 2, {"f=1 1 1 ", "d=0  141,4  142,8 ", "p=0 1 2 "}}}},
    };
}

TEST(DijkstraRun, StepsFromAStartVertex) {
    for (const DijkstraCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        // A new run for each case, so that no state passes from one to the next.
        DijkstraRun run;
        RunCase(run, c);
    }
}

// One step from vertex 2 leaves flags "1 1 0" and parent 1 for vertex 3. Start must clear them all
// on the same object, or the labels from vertex 1 would be wrong.
TEST(DijkstraRun, StartingAgainMidRunDiscardsTheOldRun) {
    DijkstraRun run;
    run.Start(ThreePoints, 2);
    ASSERT_TRUE(run.Step(ThreePoints).has_value());

    RunCase(run, {"three points from 1",
                  ThreePoints,
                  1,
                  '.',
                  {"f=1 0 0 ", "d=0 3 4 ", "p=0 1 1 "},
                  {{2, {}, 1, {"f=1 1 0 ", "d=0 3 4 ", "p=0 1 1 "}},
                   {3, {}, 1, {"f=1 1 1 ", "d=0 3 4 ", "p=0 1 1 "}}}});
}

} // namespace
