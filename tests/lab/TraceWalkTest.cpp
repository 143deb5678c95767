// SPDX-License-Identifier: GPL-3.0-or-later
// The pseudo-code lines a press ran, one by one with their values, on the theory pages' worked
// examples. The tables were written from the pseudo-code and the sample graphs by hand: input.txt
// from 5 (edges 1–2 = 4, 2–3 = 4, 1–4 = 5, 1–5 = 12, 2–6 = 13, 4–6 = 10, 5–6 = 9) and shirina.txt
// from 1 (1–2, 1–3, 2–4, 2–5, 3–5, 3–6, 4–7, 5–7, 6–8, 7–8), and prima.txt's six points. In
// Dijkstra's matrix a missing edge, the diagonal too, weighs 32000 and reads as inf.
#include "algorithms/GraphAlgorithm.h"
#include "algorithms/RunTrace.h"
#include "graph/GraphFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>

namespace {

// One row of the table: which trace to build, which of its steps to look at, and the exact text
// that step has to give. The strings are C literals, so a copied row stays valid after the vector
// it came from is gone.
struct WalkCase {
    const char* name;
    TraceAlgorithm algorithm;
    const char* file;
    // The vertex the run begins from, 5 in input.txt and 1 in shirina.txt; the spanning tree rows
    // pass 0.
    int start;
    // An index into the trace's steps, where step 1 is the first pass of the main loop. Dijkstra
    // on six vertices has k = 1 there and ends at step 6, where k = n. The depth-first run pops
    // its eight vertices in steps 1 to 8 and finds the stack empty at step 9.
    std::size_t step;
    std::vector<std::string> walk;
};

// GoogleTest prints a failing parameter through this operator, which it finds because it stands in
// the same namespace as the type.
std::ostream& operator<<(std::ostream& out, const WalkCase& c) {
    return out << c.name;
}

// Builds the whole trace of one sample file. The check is an EXPECT because GoogleTest's ASSERT
// macros return without a value and can't be used in a function that returns one.
RunTrace SampleTrace(TraceAlgorithm algorithm, const char* file, int start) {
    GraphReadResult read =
        LoadGraphFile(std::string(DSTUTOR_SAMPLES) + "/" + file, AlgorithmOf(algorithm).rule);
    EXPECT_TRUE(std::holds_alternative<TGraphData>(read)) << file;
    // A failed EXPECT doesn't stop the function, and std::get on the other alternative would
    // throw, so the function leaves here with a default trace.
    if (!std::holds_alternative<TGraphData>(read))
        return {};
    return BuildRunTrace(algorithm, std::get<TGraphData>(read), {start, '.', 0, 0});
}

std::vector<WalkCase> Cases() {
    // In the first row u = 0 lets vertex 1 be taken with no comparison at d = 12, then 6 replaces
    // it with 9. In the stack row 1 pushed 2 and then 3, so step 2 pops 3. In the tree row best
    // falls 6.08, 5, 4, 3, and the pair 5–6 wins.
    return {
        {"DijkstraTakesTheNearest",
         TraceAlgorithm::Dijkstra,
         "input.txt",
         5,
         1,
         {"9: k = 1, n = 6: k = n — нет",
          "11: все вершины синие, взятые (5) — чёрные",
          "12: u := 0",
          "13: f[1] = 0 — вершина ещё не взята",
          "14: u = 0 — да",
          "15: u := 1",
          "13: f[2] = 0 — вершина ещё не взята",
          "14: d[2] = inf < d[1] = 12 — нет",
          "13: f[3] = 0 — вершина ещё не взята",
          "14: d[3] = inf < d[1] = 12 — нет",
          "13: f[4] = 0 — вершина ещё не взята",
          "14: d[4] = inf < d[1] = 12 — нет",
          "13: f[5] = 1 — вершина уже взята",
          "13: f[6] = 0 — вершина ещё не взята",
          "14: d[6] = 9 < d[1] = 12 — да",
          "15: u := 6",
          "16: f[6] := 1; вершина 6 красная",
          "18: d[6] + a[6, 1] = 9 + inf = inf < d[1] = 12 — нет",
          "18: d[6] + a[6, 2] = 9 + 13 = 22 < d[2] = inf — да",
          "19: d[2] := 22; p[2] := 6",
          "20: вершина 2 серая",
          "18: d[6] + a[6, 3] = 9 + inf = inf < d[3] = inf — нет",
          "18: d[6] + a[6, 4] = 9 + 10 = 19 < d[4] = inf — да",
          "19: d[4] := 19; p[4] := 6",
          "20: вершина 4 серая",
          "18: d[6] + a[6, 5] = 9 + 9 = 18 < d[5] = 0 — нет",
          "18: d[6] + a[6, 6] = 9 + inf = inf < d[6] = 9 — нет",
          "21: красная линия 5–6",
          "22: k := 2"}},
        {"DijkstraEnds",
         TraceAlgorithm::Dijkstra,
         "input.txt",
         5,
         6,
         {"9: k = 6, n = 6: k = n — да", "10: «Задача решена»; выход"}},
        {"QueueTakesTwo",
         TraceAlgorithm::BreadthFirst,
         "shirina.txt",
         1,
         1,
         {"6: Head = Tail — нет: очередь не пуста", "8: v := Dequeue = 1", "10: a[1, 1] = 0 — нет",
          "10: a[1, 2] = 1, c[2] = 0 — да", "11: Enqueue(2); c[2] := 1",
          "12: линия 1–2 и вершина 2 красные", "10: a[1, 3] = 1, c[3] = 0 — да",
          "11: Enqueue(3); c[3] := 1", "12: линия 1–3 и вершина 3 красные", "10: a[1, 4] = 0 — нет",
          "10: a[1, 5] = 0 — нет", "10: a[1, 6] = 0 — нет", "10: a[1, 7] = 0 — нет",
          "10: a[1, 8] = 0 — нет"}},
        {"StackPassesAMarkedNeighbour",
         TraceAlgorithm::DepthFirst,
         "shirina.txt",
         1,
         2,
         {"6: TopIndex = 0 — нет: стек не пуст", "8: v := Pop = 3",
          "10: a[3, 1] = 1, c[1] = 1 — нет: вершина уже отмечена", "10: a[3, 2] = 0 — нет",
          "10: a[3, 3] = 0 — нет", "10: a[3, 4] = 0 — нет", "10: a[3, 5] = 1, c[5] = 0 — да",
          "11: Push(5); c[5] := 1", "12: красная линия 3–5", "10: a[3, 6] = 1, c[6] = 0 — да",
          "11: Push(6); c[6] := 1", "12: красная линия 3–6", "10: a[3, 7] = 0 — нет",
          "10: a[3, 8] = 0 — нет", "13: перекрасить вершины по c"}},
        {"StackEnds",
         TraceAlgorithm::DepthFirst,
         "shirina.txt",
         1,
         9,
         {"6: TopIndex = 0 — да: стек пуст", "7: «задача решена»; выход"}},
        // Of the scan, the pairs that lowered best; prima.txt's nearest pairs are 5–6 = 3,
        // 2–3 = 4, 1–4 = 5 and 1–2 = √37.
        {"TreeScansForTheShortestPair",
         TraceAlgorithm::SpanningTree,
         "prima.txt",
         0,
         1,
         {"4: JoinedCount = 1, n = 6: JoinedCount = n — нет",
          "6: JoinedCount := 2",
          "7: best := ∞ (32000)",
          "10: col[1] = 1 <> col[2] = 2 — да",
          "11: a[1, 2] = 6.08 < best = ∞ — да",
          "12: best := 6.08; r := 1; c := 2",
          "10: col[1] = 1 <> col[4] = 4 — да",
          "11: a[1, 4] = 5 < best = 6.08 — да",
          "12: best := 5; r := 1; c := 4",
          "10: col[2] = 2 <> col[3] = 3 — да",
          "11: a[2, 3] = 4 < best = 5 — да",
          "12: best := 4; r := 2; c := 3",
          "10: col[5] = 5 <> col[6] = 6 — да",
          "11: a[5, 6] = 3 < best = 4 — да",
          "12: best := 3; r := 5; c := 6",
          "13: old := col[6] = 6",
          "15: col[6] = 6 = old — col[6] := col[5] = 5",
          "16: красная линия 6–5",
          "17: EdgeA := 6; EdgeB := 5",
          "18: TreeLength := 0 + 3 = 3",
          "19: перекрасить вершины по col"}},
        {"TreeEnds",
         TraceAlgorithm::SpanningTree,
         "prima.txt",
         0,
         6,
         {"4: JoinedCount = 6, n = 6: JoinedCount = n — да", "5: «задача решена»; выход"}},
    };
}

// GoogleTest wants one fixture class for each suite name. The instantiated suite is called
// Cases/TraceWalk, so the plain TEST below can use the name TraceWalk without this class.
class TraceWalk : public testing::TestWithParam<WalkCase> {};

TEST_P(TraceWalk, RunsThePseudocodeLineByLine) {
    const WalkCase& c = GetParam();
    const RunTrace trace = SampleTrace(c.algorithm, c.file, c.start);
    // Has to stop the test, since the next lines index the steps with this number.
    ASSERT_LT(c.step, trace.steps.size());
    std::vector<std::string> texts;
    for (const TraceLine& line : trace.steps[c.step].walk)
        texts.push_back(line.text);
    // Compares whole vectors, so a missing, extra or reordered line fails as well as a wrong
    // value.
    EXPECT_EQ(texts, c.walk);
}

// The row's name becomes the end of the test's name, so it must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, TraceWalk, testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Every line of a walk is one the step lights, so that walking never lights a line the step did
// not run, and each line's text starts with its number.
TEST(TraceWalk, WalksOnlyTheLinesOfItsStep) {
    // Walks every step of each row's trace from 1 on, not just the step in the table. Rows with
    // the same algorithm, file and start check the same trace again.
    for (const WalkCase& c : Cases()) {
        const RunTrace trace = SampleTrace(c.algorithm, c.file, c.start);
        for (std::size_t k = 1; k < trace.steps.size(); ++k) {
            const TraceStep& step = trace.steps[k];
            // An empty walk would pass the loop below unchecked.
            EXPECT_FALSE(step.walk.empty()) << c.name << " step " << k;
            for (const TraceLine& line : step.walk) {
                // Goes one way only: a lit line may be absent from the walk.
                EXPECT_NE(std::find(step.lines.begin(), step.lines.end(), line.line),
                          step.lines.end())
                    << c.name << " step " << k << ": " << line.text;
                EXPECT_TRUE(line.text.starts_with(std::to_string(line.line) + ": ")) << line.text;
            }
        }
    }
}

} // namespace
