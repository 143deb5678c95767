// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says after an edit in the editor: the vertex or edge that changed, and
// the graph's counts when they changed.
#include "editor/GraphChangeText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Compares the Russian sentence made from two graphs, before and after an edit, with the one
// expected. GraphChangeText is not told which edit was made and must work it out from the two
// graphs alone. The parameterized test runs it once for each ChangeCase, and the case's name
// becomes part of the test's name.
struct ChangeCase {
    const char* name;
    EditorGraph before;
    EditorGraph after;
    const char* said;
};

// Must stay above the cases, which copy its vertices and edges. Side 1–3 is left out so that one
// case can add it.
const EditorGraph Triangle{{{0, 0}, {3, 0}, {0, 4}}, {{1, 2}, {2, 3}}};

class GraphChange : public testing::TestWithParam<ChangeCase> {};

TEST_P(GraphChange, SaysWhatTheEditDid) {
    const ChangeCase& c = GetParam();
    EXPECT_EQ(GraphChangeText(c.before, c.after), c.said);
}

// A move leaves the counts unspoken, since they stay the same. Removing vertex 2 also takes both
// its edges, yet only the vertex and the new counts are told. The counts also exercise the Russian
// plural forms: 1 ребро, 2 ребра, 0 рёбер.
INSTANTIATE_TEST_SUITE_P(
    Edits, GraphChange,
    testing::Values(
        ChangeCase{"Nothing", Triangle, Triangle, ""},
        ChangeCase{"VertexAdded",
                   Triangle,
                   {{{0, 0}, {3, 0}, {0, 4}, {2.5, -1}}, Triangle.edges},
                   "вершина 4 добавлена: (2.5, -1); граф: 4 вершины, 2 ребра"},
        ChangeCase{"VertexMoved",
                   Triangle,
                   {{{0, 0}, {5, 1}, {0, 4}}, Triangle.edges},
                   "вершина 2 перемещена в (5, 1)"},
        ChangeCase{"EdgeAdded",
                   Triangle,
                   {Triangle.vertices, {{1, 2}, {2, 3}, {1, 3}}},
                   "ребро 1–3 добавлено; граф: 3 вершины, 3 ребра"},
        ChangeCase{"EdgeRemoved",
                   Triangle,
                   {Triangle.vertices, {{2, 3}}},
                   "ребро 1–2 убрано; граф: 3 вершины, 1 ребро"},
        ChangeCase{"RepeatedEdgeAdded",
                   Triangle,
                   {Triangle.vertices, {{1, 2}, {2, 3}, {1, 2}}},
                   "ребро 1–2 добавлено; граф: 3 вершины, 3 ребра"},
        ChangeCase{"VertexRemovedWithItsEdges",
                   Triangle,
                   {{{0, 0}, {0, 4}}, {}},
                   "вершина 2 удалена; граф: 2 вершины, 0 рёбер"},
        ChangeCase{"RemovedVertexPutBack",
                   {{{0, 0}, {0, 4}}, {}},
                   Triangle,
                   "вершина 2 добавлена: (3, 0); граф: 3 вершины, 2 ребра"},
        ChangeCase{"ManyRecordsChanged", Triangle, {{{1, 1}}, {}}, "граф: 1 вершина, 0 рёбер"}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

} // namespace
