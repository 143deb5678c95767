// SPDX-License-Identifier: GPL-3.0-or-later
// The sentences of the lab's trace in the cases the worked examples of the pages do not reach:
// one neighbour or none, a vertex no path reaches, equal distances and equal weights, an empty
// stack, points too far apart for the spanning tree, a single vertex.
#include "algorithms/RunTrace.h"
#include "tests/algorithms/TestGraphs.h"

#include <gtest/gtest.h>

namespace {

// Builds short runs of the four algorithms on small graphs and checks one step of each run, its
// Russian sentence and its label lines, character for character. Each row of the table gives a
// graph, a start, a step index and the expected texts; the parameterised test builds the whole
// trace with BuildRunTrace and looks at that one step, so rows with the same graph and start check
// different moments of the same run. A separate test hands the spanning tree the numbers of an
// earlier edge and checks that step 0 still shows them.
struct SentenceCase {
    const char* name;
    TraceAlgorithm algorithm;
    TGraphData graph;
    // Counted from 1, as the vertices are in the sentences; the spanning-tree rows give 0, since
    // that algorithm has no start vertex.
    int start;
    // Index into the steps of the trace. Index 0 is the state right after the start, so index 1 is
    // the first press, and the last index is the closing message.
    std::size_t step;
    std::string sentence;
    // Whole label lines in the order the trace gives them. The blank after each number of a list
    // is part of the text, so an emptied queue or stack is "q=" or "s=" with no blank at all.
    std::vector<std::string> labels;
};

// GoogleTest prints a parameter through this operator when a test fails; the name is enough to
// find the row.
std::ostream& operator<<(std::ostream& out, const SentenceCase& c) {
    return out << c.name;
}

// A 3-4-5 triangle with its right angle at vertex 1: 1–2 is 3 long, 1–3 is 4 and 2–3 is 5. Whole
// lengths keep the expected labels free of decimals, and without the edge 2–3 the way from 2 to 3
// costs 3 + 4 = 7.
const Points Triangle = {{0, 0}, {3, 0}, {0, 4}};
// The four sides are all 1 long and the diagonals longer, which forces the ties that the rows
// about equal distances and equal weights need.
const Points UnitSquare = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
const Points Four = {{0, 0}, {1, 0}, {2, 0}, {0, 1}};

// To work out a row, play the run by hand up to its step. For the queue on edges 1–2, 2–3, 1–4
// from vertex 1: step 1 takes 1 and leaves "2 4", step 2 takes 2 and leaves "4 3", step 3 takes 4
// and leaves "3". The stack on the same graph takes 1, 4, 2, 3, so it is empty at step 4 and step
// 5 is the message.
std::vector<SentenceCase> Cases() {
    return {
        {"DijkstraOneNeighbour",
         TraceAlgorithm::Dijkstra,
         EuclideanGraph(Triangle, {{1, 2}, {1, 3}}),
         2,
         0,
         "Выбрана вершина 2: d[2] = 0, сосед 1 получил длину своего ребра (3), остальные — inf; у "
         "всех вершин p = 2, кроме p[2] = 0.",
         {"f=0 1 0 ", "d=3 0 inf ", "p=2 0 2 "}},
        {"DijkstraOneImproved",
         TraceAlgorithm::Dijkstra,
         EuclideanGraph(Triangle, {{1, 2}, {1, 3}}),
         2,
         1,
         "Взята вершина 1: у неё наименьшее d = 3 среди ещё не взятых вершин; рёбра из 1 улучшили "
         "d[3] с inf до 7, поэтому p[3] стало 1; красная линия 2–1.",
         {"f=1 1 0 ", "d=3 0 7 ", "p=2 0 1 "}},
        {"DijkstraEnd",
         TraceAlgorithm::Dijkstra,
         EuclideanGraph(Triangle, {{1, 2}, {1, 3}}),
         2,
         3,
         "k = n: все 3 вершины взяты, окно сообщает «Задача решена» и ничего не меняет.",
         {"f=1 1 1 ", "d=3 0 7 ", "p=2 0 1 "}},
        {"DijkstraUnreached",
         TraceAlgorithm::Dijkstra,
         EuclideanGraph(Triangle, {{1, 2}}),
         1,
         2,
         "Взята вершина 3: путь до неё не найден (d = inf), а меньших d среди ещё не взятых вершин "
         "не осталось; рёбра из 3 ничего не улучшили, p не меняется; красная линия 1–3 — не путь: "
         "вершина недостижима.",
         {"f=1 1 1 ", "d=0 3 inf ", "p=0 1 1 "}},
        {"DijkstraNoNeighbour",
         TraceAlgorithm::Dijkstra,
         EuclideanGraph(Triangle, {{1, 2}}),
         3,
         0,
         "Выбрана вершина 3: d[3] = 0, соседей у неё нет, все остальные — inf; у всех вершин p = "
         "3, кроме p[3] = 0.",
         {"f=0 0 1 ", "d=inf inf 0 ", "p=3 3 0 "}},
        {"DijkstraEqualDistances",
         TraceAlgorithm::Dijkstra,
         EuclideanGraph(UnitSquare, {{1, 2}, {1, 4}}),
         1,
         1,
         "Взята вершина 2: у неё наименьшее d = 1 среди ещё не взятых вершин, а из равных у неё "
         "наименьший номер; рёбра из 2 ничего не улучшили, p не меняется; красная линия 1–2.",
         {"f=1 1 0 0 ", "d=0 1 inf 1 ", "p=0 1 1 1 "}},
        {"DijkstraOneVertex",
         TraceAlgorithm::Dijkstra,
         EuclideanGraph({{0, 0}}, {}),
         1,
         1,
         "k = n: единственная вершина взята, окно сообщает «Задача решена» и ничего не меняет.",
         {"f=1 ", "d=0 ", "p=0 "}},
        {"QueueOneReached",
         TraceAlgorithm::BreadthFirst,
         UnitGraph(4, {{1, 2}, {2, 3}, {1, 4}}),
         1,
         2,
         "Из очереди вышла 2; её непосещённый сосед 3 встаёт в конец очереди и отмечается, ребро "
         "2–3 красное.",
         {"c=1 1 1 1 ", "q=4 3 "}},
        {"QueueNobodyNew",
         TraceAlgorithm::BreadthFirst,
         UnitGraph(4, {{1, 2}, {2, 3}, {1, 4}}),
         1,
         3,
         "Из очереди вышла 4; все её соседи уже отмечены, в очередь никто не встаёт.",
         {"c=1 1 1 1 ", "q=3 "}},
        {"QueueIsolatedStart",
         TraceAlgorithm::BreadthFirst,
         UnitGraph(3, {{1, 2}}),
         3,
         1,
         "Из очереди вышла 3; у неё нет соседей, в очередь никто не встаёт.",
         {"c=0 0 1 ", "q="}},
        {"StackThreeReached",
         TraceAlgorithm::DepthFirst,
         UnitGraph(4, {{1, 2}, {1, 3}, {1, 4}}),
         1,
         1,
         "С верха стека снята 1; её непосещённые соседи 2, 3 и 4 положены в стек по возрастанию "
         "номера и отмечены, рёбра 1–2, 1–3 и 1–4 красные; верх стека теперь 4.",
         {"c=1 1 1 1 ", "s=2 3 4 "}},
        {"StackEmptied",
         TraceAlgorithm::DepthFirst,
         UnitGraph(4, {{1, 2}, {2, 3}, {1, 4}}),
         1,
         4,
         "С верха стека снята 3; все её соседи уже отмечены, в стек никто не попадает; стек пуст.",
         {"c=1 1 1 1 ", "s="}},
        {"StackEnd",
         TraceAlgorithm::DepthFirst,
         UnitGraph(4, {{1, 2}, {2, 3}, {1, 4}}),
         1,
         5,
         "Стек пуст: окно сообщает «задача решена» и ничего не меняет.",
         {"c=1 1 1 1 ", "s="}},
        {"TreeEqualWeights",
         TraceAlgorithm::SpanningTree,
         CompleteGraph(UnitSquare),
         0,
         3,
         "Выбрана пара 3–2 длины 1: самая короткая пара вершин разных цветов (из равных — первая "
         "по строкам матрицы); вершины {3} перекрашены в цвет 1 (цвет вершины 2), длина дерева l = "
         "3.",
         {"a=3", "b=2", "l=3"}},
        {"TreeSkipsCheaperPair",
         TraceAlgorithm::SpanningTree,
         CompleteGraph(Triangle),
         0,
         2,
         "Выбрана пара 3–1 длины 4: самая короткая пара вершин разных цветов; вершины {3} "
         "перекрашены в цвет 1 (цвет вершины 1), длина дерева l = 7; более короткая пара 2–1 "
         "пропущена: её концы уже одного цвета.",
         {"a=3", "b=1", "l=7"}},
        {"TreeEnd",
         TraceAlgorithm::SpanningTree,
         CompleteGraph(Triangle),
         0,
         3,
         "Выбрано n − 1 = 2 ребра, все вершины одного цвета: окно сообщает «задача решена».",
         {"a=3", "b=1", "l=7"}},
        {"TreeTooFarApart",
         TraceAlgorithm::SpanningTree,
         CompleteGraph({{0, 0}, {40000, 0}}),
         0,
         1,
         "Нет пары вершин разных цветов ближе 32000: дерево не растёт, построение закончено.",
         {"a=0", "b=0", "l=0"}},
        {"TreeOneVertex",
         TraceAlgorithm::SpanningTree,
         CompleteGraph({{0, 0}}),
         0,
         1,
         "Вершина одна: дерево готово сразу, окно сообщает «задача решена».",
         {"a=0", "b=0", "l=0"}},
        {"TreeLongLength",
         TraceAlgorithm::SpanningTree,
         CompleteGraph({{0, 0}, {1, 1}}),
         0,
         1,
         "Выбрана пара 2–1 длины 1.41: самая короткая пара вершин разных цветов; вершины {2} "
         "перекрашены в цвет 1 (цвет вершины 1), длина дерева l = 1.41.",
         {"a=2", "b=1", "l=1.41"}},
    };
}

class TraceSentences : public testing::TestWithParam<SentenceCase> {};

// The run is built afresh for each row, with a point as the decimal separator and 0, 0 as the
// previous edge, which is why the spanning-tree rows that choose no edge expect a=0 and b=0.
TEST_P(TraceSentences, SayWhatTheStepDid) {
    const SentenceCase& c = GetParam();
    const RunTrace trace = BuildRunTrace(c.algorithm, c.graph, {c.start, '.', 0, 0});
    // This has to be an ASSERT: it ends the test before a step index past the end is used below.
    ASSERT_LT(c.step, trace.steps.size());
    EXPECT_EQ(trace.steps[c.step].sentence, c.sentence);
    EXPECT_EQ(trace.steps[c.step].labels, c.labels);
}

// The name field becomes part of the test's name, so it must be unique in the table and hold no
// blanks or punctuation, or GoogleTest rejects it.
INSTANTIATE_TEST_SUITE_P(Cases, TraceSentences, testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// After a second load the a= and b= labels still show the earlier run's edge until a step.
TEST(TraceStart, SpanningTreeKeepsTheLastEdgeUntilTheFirstStep) {
    // The 5 and 2 are the ends of the earlier edge. The triangle has no vertex 5, so that number
    // can come only from these arguments, not from the new graph.
    const RunTrace trace =
        BuildRunTrace(TraceAlgorithm::SpanningTree, CompleteGraph(Triangle), {0, ',', 5, 2});
    // The length starts again from 0 while a and b are carried over; the three labels do not reset
    // together.
    EXPECT_EQ(trace.steps[0].labels, (std::vector<std::string>{"a=5", "b=2", "l=0"}));
    EXPECT_EQ(trace.steps[0].sentence, "У каждой вершины свой цвет (цвет i у вершины i), l = 0; "
                                       "a и b ещё показывают ребро, выбранное последним до этой "
                                       "загрузки.");
    // Three vertices take two edges, and the closing message is one more step. Step 0 is not
    // counted, so the trace holds four entries.
    EXPECT_EQ(trace.StepCount(), 3);
}

} // namespace
