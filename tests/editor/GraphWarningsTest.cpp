// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's warnings: each on a small graph that shows it, and on the shipped samples.
#include "editor/GraphWarnings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using Kind = GraphWarningKind;

// Small graph texts and the shipped samples go through ReadEditorGraph and FindGraphWarnings, and
// what comes out is compared as a whole list, so a surplus, missing or reordered warning fails as
// well as a wrong one. Found reduces the warnings to kind and vertices for the two table-driven
// suites, which keeps those tables free of wording. The plain tests below compare the wording
// itself, first of single warnings and then of the rows GroupGraphWarnings builds from them. The
// vertex numbers in the tables count from 1, in the order of the coordinate lines.
struct Expected {
    Kind kind;
    std::vector<int> vertices;
    // Vectors compare element by element, so {1, 3} and {3, 1} are different expectations.
    // EXPECT_EQ on vectors of Expected relies on this operator.
    friend bool operator==(const Expected&, const Expected&) = default;
};

// GoogleTest finds this by argument-dependent lookup and prints a failed list as, say, "{kind K: 3
// 1 2}" instead of raw bytes. It has to stay in the namespace of Expected for that.
std::ostream& operator<<(std::ostream& out, const Expected& expected) {
    out << "{kind " << int(expected.kind) << ":";
    for (int v : expected.vertices)
        out << " " << v;
    return out << "}";
}

std::vector<Expected> Found(std::string_view file) {
    const auto read = ReadEditorGraph(file);
    // EXPECT and not ASSERT, because an ASSERT macro can't be used in a function that returns a
    // value. A refused text records a failure here and then yields an empty list, so it fails even
    // in the cases that expect no warnings.
    EXPECT_TRUE(std::holds_alternative<EditorGraph>(read));
    std::vector<Expected> found;
    if (const auto* graph = std::get_if<EditorGraph>(&read))
        for (const GraphWarning& warning : FindGraphWarnings(*graph))
            found.push_back({warning.kind, warning.vertices});
    return found;
}

// Both suites share this type. The fixtures carry the graph text in file, while the samples are
// looked up on disk by name and their file member is not read.
struct WarningCase {
    const char* name;
    const char* file;
    std::vector<Expected> warnings;
};

// Each text is "vertices edges", then a coordinate pair per vertex, then a vertex pair per edge.
// In VertexOnEdge the hidden vertex comes first and the ends of the edge follow: with points
// (1,1), (3,3), (2,2) and the edge 1 2, vertex 3 is hidden, giving {3, 1, 2}. The long edge
// differs by 29999 in x and 25000 in y, about 39050 in length, so neither difference alone passes
// 30000. Three records of the edge 1–2, one of them reversed, give one DuplicateEdge.
const WarningCase Fixtures[] = {
    {"no warning", "3 2\n1 1\n5 2\n3 6\n1 2\n2 3\n", {}},
    {"same coordinates", "3 0\n1 1\n5 2\n1 1\n", {{Kind::SamePlace, {1, 3}}}},
    // 3000 units across 300 pixels: 1 unit is a tenth of a pixel.
    {"apart in the file, one pixel in the picture",
     "3 0\n1000 1000\n3000 3000\n1000.5 1000.5\n",
     {{Kind::SamePlace, {1, 3}}}},
    {"the edge between two runs through a third",
     "3 1\n1 1\n3 3\n2 2\n1 2\n",
     {{Kind::VertexOnEdge, {3, 1, 2}}}},
    {"two edges in a line look like one",
     "3 2\n1 1\n3 3\n2 2\n1 3\n3 2\n",
     {{Kind::VertexOnEdge, {3, 1, 2}}}},
    {"in a line but nothing drawn along it", "3 1\n1 1\n3 3\n2 2\n1 3\n", {}},
    {"a vertex beyond the end of an edge", "3 1\n1 1\n2 2\n3 3\n1 2\n", {}},
    {"edges on both axes",
     "3 2\n0 2\n0 5\n4 0\n1 2\n3 3\n",
     {{Kind::EdgeOnAxis, {1, 2}}, {Kind::SelfLoop, {3}}}},
    {"an edge on the x axis below negative y",
     "3 1\n-2 0\n3 0\n1 -4\n1 2\n",
     {{Kind::EdgeOnAxis, {1, 2}}}},
    {"an edge longer than 30000",
     "3 2\n1 20000\n30000 -5000\n5000 3000\n1 2\n1 3\n",
     {{Kind::LongEdge, {1, 2}}}},
    {"a self-loop", "2 1\n1 1\n2 3\n2 2\n", {{Kind::SelfLoop, {2}}}},
    {"a duplicate in the other direction",
     "2 3\n1 1\n2 3\n1 2\n2 1\n1 2\n",
     {{Kind::DuplicateEdge, {1, 2}}}},
};

class GraphWarningFixture : public testing::TestWithParam<WarningCase> {};

TEST_P(GraphWarningFixture, FiresOnWhatItIsAbout) {
    EXPECT_EQ(Found(GetParam().file), GetParam().warnings);
}

// GoogleTest accepts only letters, digits and underscores in a parameter's name, so "input.txt"
// becomes "input_txt". Names within one table must still differ after this replacement, since
// duplicate test names are refused.
std::string TestName(const char* text) {
    std::string name = text;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, GraphWarningFixture, testing::ValuesIn(Fixtures),
                         [](const auto& info) { return TestName(info.param.name); });

// Binary mode hands the reader the bytes as they lie on disk, line ends included. A file that
// cannot be opened gives an empty text here and no error of its own.
std::string Sample(const std::string& name) {
    std::ifstream file(std::string(DSTUTOR_SAMPLES) + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// The samples as shipped: the hidden vertices and the edges along the axes that each has, and
// nothing of the kinds it does not have.
const WarningCase Samples[] = {
    {"input.txt",
     "",
     {{Kind::VertexOnEdge, {2, 1, 3}},
      {Kind::VertexOnEdge, {4, 1, 6}},
      {Kind::EdgeOnAxis, {1, 2}},
      {Kind::EdgeOnAxis, {1, 5}},
      {Kind::EdgeOnAxis, {2, 3}}}},
    {"shirina.txt",
     "",
     {{Kind::VertexOnEdge, {2, 1, 4}},
      {Kind::VertexOnEdge, {3, 1, 6}},
      {Kind::VertexOnEdge, {5, 3, 7}}}},
    {"prima.txt", "", {}},
    {"kruskal-square.txt", "", {}},
    {"dfs-triangle.txt", "", {{Kind::EdgeOnAxis, {1, 2}}}},
    {"bfs-components.txt", "", {{Kind::EdgeOnAxis, {1, 2}}}},
    {"dijkstra-equal.txt", "", {}},
    {"dijkstra-unreachable.txt", "", {{Kind::EdgeOnAxis, {1, 2}}}},
};

class GraphWarningSample : public testing::TestWithParam<WarningCase> {};

TEST_P(GraphWarningSample, ShowsWhatThePictureHides) {
    EXPECT_EQ(Found(Sample(GetParam().name)), GetParam().warnings);
}

INSTANTIATE_TEST_SUITE_P(Samples, GraphWarningSample, testing::ValuesIn(Samples),
                         [](const auto& info) { return TestName(info.param.name); });

TEST(GraphWarnings, TextsSayWhatTheStudentWillSee) {
    struct Case {
        const char* file;
        std::vector<std::string> texts;
    };
    // In the first text, vertices 2 and 4 are both at (3,4), which also lies on the line from
    // (0,0) to (9,12), and the loop 1 1 is written twice, so one record pair yields both a loop
    // and a repeat warning. In the second, (3,4) is the midpoint of the edge 1–3, which has no
    // record for vertex 2.
    for (const Case& c : {
             Case{"4 4\n0 0\n3 4\n9 12\n3 4\n1 2\n2 3\n1 1\n1 1\n",
                  {
                      "вершины 2, 4 в одной точке рисунка",
                      "вершины 1, 2, 3 на одной прямой: рёбра 1–2 и 2–3 сольются в одну линию",
                      "петля у вершины 1: на рисунке не видна",
                      "ребро 1–1 записано 2 раза",
                  }},
             Case{"3 1\n0 0\n3 4\n6 8\n1 3\n",
                  {"вершины 1, 2, 3 на одной прямой: ребро 1–3 пройдёт через вершину 2, как "
                   "будто соединяет и её"}},
         }) {
        const auto read = ReadEditorGraph(c.file);
        std::vector<std::string> texts;
        // std::get throws if the text was refused, so a broken fixture ends the test here and
        // cannot pass by giving no warnings.
        for (const GraphWarning& warning : FindGraphWarnings(std::get<EditorGraph>(read)))
            texts.push_back(warning.text);
        EXPECT_EQ(texts, c.texts) << c.file;
    }
}

// What the editor lists: a row for each kind, the cases of a kind together, and vertices on one
// line as one case however many of them there are.
TEST(GraphWarnings, RowsGatherTheCasesOfAKind) {
    struct Case {
        const char* name;
        std::string file;
        std::vector<std::string> rows;
    };
    // A grid of 3 rows by 4 columns, one unit apart, each vertex joined to its right and upper
    // neighbours, away from the axes.
    std::string grid = "12 17\n";
    // Vertices are numbered row by row, v = row * 4 + column + 1, and the + 1 on both coordinates
    // keeps them off the axes, which would add rows of another kind.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            grid += std::to_string(column + 1) + " " + std::to_string(row + 1) + "\n";
    // Multiples of 4 end a row and have no right neighbour; vertices above 8 are in the last row
    // and have no upper one. That makes 9 + 8 = 17 edges, the count in the header, which must
    // change along with the grid's size.
    for (int v = 1; v <= 12; ++v) {
        if (v % 4 != 0)
            grid += std::to_string(v) + " " + std::to_string(v + 1) + "\n";
        if (v <= 8)
            grid += std::to_string(v) + " " + std::to_string(v + 4) + "\n";
    }
    // The grid's 3 rows and 4 columns give the 7 lines of its single text. The vertices of a line
    // are named in their order along it, not by number: in "one of each", vertex 3 at (2,2) stands
    // between 1 and 2 of the drawing's edges, hence 1–3 and 3–2.
    for (const Case& c : {
             Case{"grid",
                  grid,
                  {"на одной прямой, рёбра сольются в одну линию: 1–2–3–4; 1–5–9; 2–6–10; "
                   "3–7–11; 4–8–12; 5–6–7–8; 9–10–11–12"}},
             Case{"four in a line",
                  "4 3\n1 1\n2 2\n3 3\n4 4\n1 2\n2 3\n3 4\n",
                  {"вершины 1, 2, 3, 4 на одной прямой: их рёбра сольются в одну линию "
                   "1–2–3–4"}},
             Case{"one of each",
                  "3 2\n1 1\n3 3\n2 2\n1 3\n3 2\n",
                  {"вершины 1, 3, 2 на одной прямой: рёбра 1–3 и 3–2 сольются в одну линию"}},
             Case{"loops and repeats",
                  "3 6\n1 1\n5 2\n3 6\n1 1\n2 2\n1 2\n2 1\n1 3\n1 3\n",
                  {"на рисунке не видны петли у вершин 1; 2",
                   "записаны несколько раз рёбра 1–2 (2 раза); 1–3 (2 раза)"}},
         }) {
        const auto read = ReadEditorGraph(c.file);
        ASSERT_TRUE(std::holds_alternative<EditorGraph>(read)) << c.name;
        const EditorGraph& graph = std::get<EditorGraph>(read);
        std::vector<std::string> rows;
        for (const GraphWarning& warning : GroupGraphWarnings(graph, FindGraphWarnings(graph)))
            rows.push_back(warning.text);
        EXPECT_EQ(rows, c.rows) << c.name;
    }
}

TEST(GraphWarnings, TheCoursesInputHasARowForLinesAndOneForAxes) {
    const auto read = ReadEditorGraph(Sample("input.txt"));
    const EditorGraph& graph = std::get<EditorGraph>(read);
    const std::vector<GraphWarning> rows = GroupGraphWarnings(graph, FindGraphWarnings(graph));
    // The Samples table lists five warnings for this file, two VertexOnEdge and three EdgeOnAxis,
    // and they collapse into a row per kind. ASSERT protects the indexing below.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].kind, Kind::VertexOnEdge);
    // The union of {2, 1, 3} and {4, 1, 6}, sorted and with vertex 1 kept once.
    EXPECT_EQ(rows[0].vertices, (std::vector<int>{1, 2, 3, 4, 6}));
    EXPECT_EQ(rows[1].text, "на осях, рисунок скроет рёбра 1–2; 1–5; 2–3");
}

} // namespace
