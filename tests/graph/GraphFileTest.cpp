// SPDX-License-Identifier: GPL-3.0-or-later
// The graph file reader: the reading rules, the weight rules and the refusals.
#include "graph/GraphFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

using namespace std::string_literals;

namespace {
using Points = std::vector<std::pair<double, double>>;
using Matrix = std::vector<std::vector<double>>;

// Under the distance rule a pair without an edge holds this value, whereas the unit rule leaves 0
// there.
constexpr double I = NoEdgeValue;

// Three points (0, 0), (3, 0), (0, 4) and the edges 1-2 and 1-3.
const std::string Example = "3 2\n0 0\n3 0\n0 4\n1 2\n1 3\n";
const Points ExamplePoints = {{0, 0}, {3, 0}, {0, 4}};
const Matrix ExampleDistances = {{I, 3, 4}, {3, I, I}, {4, I, I}};
const Matrix ExampleUnits = {{0, 1, 1}, {1, 0, 0}, {1, 0, 0}};
// The pair 2-3 gets its distance without being an edge in the file: from (3, 0) to (0, 4) is the
// root of 9 + 16, so 5. The diagonal is 0, unlike under the distance rule for edges.
const Matrix ExampleComplete = {{0, 3, 4}, {3, 0, 5}, {4, 5, 0}};

// 100 is the highest count accepted; 101 is among the refusals below. Vertex i lies at (i, -i), so
// swapped coordinates or a shifted vertex would show.
std::string HundredPoints() {
    std::string bytes = "100 0\n";
    for (int i = 1; i <= 100; ++i)
        bytes += std::to_string(i) + " " + std::to_string(-i) + "\n";
    return bytes;
}

Points HundredPointsRead() {
    Points points;
    for (int i = 1; i <= 100; ++i)
        points.emplace_back(i, -i);
    return points;
}

struct ReadCase {
    const char* name;
    std::string bytes;
    WeightRule rule;
    int n;
    // The m the reader stores, which needn't be the number of edges: it is 0 for the complete
    // graph and stays -3 when the file says -3.
    int m;
    Points points;
    // The n by n block; left empty where the case is about the points alone.
    Matrix matrix;
};

struct RefusalCase {
    const char* name;
    std::string bytes;
    WeightRule rule;
    GraphReadErrorKind kind;
    // The line of the refused token, counted from 1. For a file that ends too early it is the line
    // the end falls on.
    int line;
    // The refused token as it stands in the file, or "0" where the file ended before n. Empty when
    // edges are missing.
    std::string text;
    // For a file that ends before its edges: how many were read.
    int edgesRead = 0;
};

// The m of a file's first line.
int graph_m_of(const std::string& bytes) {
    // The first line must be n, one space and m. Without any space find returns npos, adding 1
    // wraps to 0, and n would be taken for m.
    return std::stoi(bytes.substr(bytes.find(' ') + 1));
}

// The reference points into result, so the caller has to keep result alive in a variable. After a
// refusal the failure is recorded and an empty graph returned, so the checks that follow still run
// instead of std::get throwing.
const TGraphData& Graph(const GraphReadResult& result) {
    static const TGraphData empty;
    if (const auto* error = std::get_if<GraphReadError>(&result)) {
        ADD_FAILURE() << "refused: " << GraphReadErrorMessage(*error, "f");
        return empty;
    }
    return std::get<TGraphData>(result);
}
} // namespace

TEST(ReadGraphFileTest, ReadsByTheReadingRules) {
    // Literals with a NUL carry the s suffix, as a plain literal would end at the NUL when turned
    // into a string. They are also split after \0, since "\02" would be read as one octal escape.
    // A number too small for a double is accepted, 1e-400 reading as 0, and -00012.50E-1 gives
    // -1.25. In "2 0\n5 6\n7" the missing last number reads as 0, so vertex 2 is (7, 0); missing
    // edges are refused instead, as the next test shows.
    const std::vector<ReadCase> cases = {
        {"the example, distance edges", Example, WeightRule::EuclideanEdges, 3, 2, ExamplePoints,
         ExampleDistances},
        {"the example, unit edges", Example, WeightRule::UnitEdges, 3, 2, ExamplePoints,
         ExampleUnits},
        {"the example, complete graph", Example, WeightRule::CompleteEuclidean, 3, 0, ExamplePoints,
         ExampleComplete},
        {"CRLF line ends", "3 2\r\n0 0\r\n3 0\r\n0 4\r\n1 2\r\n1 3\r\n", WeightRule::EuclideanEdges,
         3, 2, ExamplePoints, ExampleDistances},
        {"a byte-order mark at the start", "\xEF\xBB\xBF" + Example, WeightRule::UnitEdges, 3, 2,
         ExamplePoints, ExampleUnits},
        {"no line feed after the last line", "3 2\n0 0\n3 0\n0 4\n1 2\n1 3", WeightRule::UnitEdges,
         3, 2, ExamplePoints, ExampleUnits},
        {"blanks, tabs and blank lines", "\n\n  3\t 2 \n\n0\t0\n 3   0\n\t\n0 4\n\n1 2\n1\t3\n",
         WeightRule::UnitEdges, 3, 2, ExamplePoints, ExampleUnits},
        {"records split over lines", "3\n2\n0\n0\n3\n0\n0 4\n1\n2\n1 3\n", WeightRule::UnitEdges, 3,
         2, ExamplePoints, ExampleUnits},
        {"the rest of each line skipped",
         "3 2 and some words\n0 0 7 7\n3 0 # 1,5\n0 4 x\n1 2 3\n1 3 inf nan\n",
         WeightRule::EuclideanEdges, 3, 2, ExamplePoints, ExampleDistances},
        {"lines after the last record ignored", Example + "words\n9 9\n",
         WeightRule::EuclideanEdges, 3, 2, ExamplePoints, ExampleDistances},
        {"a NUL byte separates numbers",
         "3\0"
         "2\n0 0\n3\0"
         "0\n0 4\n1 2\n1 3\n"s,
         WeightRule::UnitEdges, 3, 2, ExamplePoints, ExampleUnits},
        {"the complete graph never looks at m or the edge lines",
         "3 junk\n0 0\n3 0\n0 4\nnot an edge\n", WeightRule::CompleteEuclidean, 3, 0, ExamplePoints,
         ExampleComplete},
        {"the complete graph loads a file written for the others", "3 5\n0 0\n3 0\n0 4\n1 2\n",
         WeightRule::CompleteEuclidean, 3, 0, ExamplePoints, ExampleComplete},
        {"numbers missing at the end read 0",
         "2 0\n5 6\n7",
         WeightRule::UnitEdges,
         2,
         0,
         {{5, 6}, {7, 0}},
         {{0, 0}, {0, 0}}},
        {"a file holding n alone",
         "3",
         WeightRule::CompleteEuclidean,
         3,
         0,
         {{0, 0}, {0, 0}, {0, 0}},
         {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
        {"signs, fractions and exponents",
         "4 +0\n1.5E2 -2.5e-1\n+1e+2 .5\n5. -0\n1e-400 -00012.50E-1\n",
         WeightRule::UnitEdges,
         4,
         0,
         {{150, -0.25}, {100, 0.5}, {5, 0}, {0, -1.25}},
         {}},
        {"a negative m reads no edges",
         "2 -3\n0 0\n3 4\n1 2\n",
         WeightRule::EuclideanEdges,
         2,
         -3,
         {{0, 0}, {3, 4}},
         {{I, I}, {I, I}}},
        {"an edge to itself, distance",
         "3 1\n0 0\n3 0\n0 4\n2 2\n",
         WeightRule::EuclideanEdges,
         3,
         1,
         ExamplePoints,
         {{I, I, I}, {I, 0, I}, {I, I, I}}},
        {"an edge to itself, unit",
         "3 1\n0 0\n3 0\n0 4\n2 2\n",
         WeightRule::UnitEdges,
         3,
         1,
         ExamplePoints,
         {{0, 0, 0}, {0, 1, 0}, {0, 0, 0}}},
        {"an edge repeated and reversed", "3 4\n0 0\n3 0\n0 4\n1 2\n2 1\n3 1\n1 2\n",
         WeightRule::EuclideanEdges, 3, 4, ExamplePoints, ExampleDistances},
        {"points 32000 apart",
         "2 1\n0 0\n0 32000\n2 1\n",
         WeightRule::EuclideanEdges,
         2,
         1,
         {{0, 0}, {0, 32000}},
         {{I, 32000}, {32000, I}}},
        {"one vertex", "1 0\n-5 7\n", WeightRule::CompleteEuclidean, 1, 0, {{-5, 7}}, {{0}}},
        {"the largest graph",
         HundredPoints(),
         WeightRule::UnitEdges,
         100,
         0,
         HundredPointsRead(),
         {}},
        // A carriage return alone ends a line as a line feed does, so every window reads such a
        // file by its lines, the rest of each line skipped.
        {"carriage returns alone end lines", "3 2 words\r0 0 x\r3 0\r\n0 4\r1 2 y\r1 3\r",
         WeightRule::EuclideanEdges, 3, 2, ExamplePoints, ExampleDistances},
        {"carriage returns alone, the complete graph", "3 2\r0 0\r3 0\r0 4\r1 2\r1 3\r",
         WeightRule::CompleteEuclidean, 3, 0, ExamplePoints, ExampleComplete},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const GraphReadResult result = ReadGraphFile(c.bytes, c.rule);
        const TGraphData& graph = Graph(result);
        EXPECT_EQ(graph.n, c.n);
        EXPECT_EQ(graph.m, c.m);
        for (int i = 1; i <= c.n; ++i) {
            // EXPECT_EQ doesn't tell -0 from 0, so the case holding "-0" passes with an expected
            // 0.
            EXPECT_EQ(graph.x[i], c.points[i - 1].first) << "x" << i;
            EXPECT_EQ(graph.y[i], c.points[i - 1].second) << "y" << i;
        }
        for (int i = 1; i <= static_cast<int>(c.matrix.size()); ++i)
            for (int j = 1; j <= c.n; ++j)
                EXPECT_EQ(graph.a[i][j], c.matrix[i - 1][j - 1]) << "a[" << i << "][" << j << "]";
        // A fresh graph: nothing is written outside the vertices read.
        for (int i = 0; i <= MaxVertices; ++i) {
            // Slot 0 is outside too: vertices are numbered from 1, and index 0 has to stay 0.
            if (i == 0 || i > c.n) {
                EXPECT_EQ(graph.x[i], 0) << "x" << i;
                EXPECT_EQ(graph.y[i], 0) << "y" << i;
            }
            for (int j = 0; j <= MaxVertices; ++j) {
                if (i == 0 || j == 0 || i > c.n || j > c.n) {
                    // Fatal, because a stray fill could otherwise print a failure for each of
                    // thousands of cells. It ends the whole test, so later cases aren't run then.
                    ASSERT_EQ(graph.a[i][j], 0) << "a[" << i << "][" << j << "]";
                }
            }
        }
    }
}

TEST(ReadGraphFileTest, RefusesBadFilesWithTheirLine) {
    using K = GraphReadErrorKind;
    constexpr WeightRule D = WeightRule::EuclideanEdges;
    constexpr WeightRule U = WeightRule::UnitEdges;
    constexpr WeightRule C = WeightRule::CompleteEuclidean;
    const std::vector<RefusalCase> cases = {
        {"an empty file", "", D, K::VertexCount, 1, "0"},
        {"only line breaks", "\n\r\n\n", C, K::VertexCount, 4, "0"},
        {"no vertices", "0 2\n", D, K::VertexCount, 1, "0"},
        {"a negative vertex count", "-1 2\n", U, K::VertexCount, 1, "-1"},
        {"one vertex too many", "101 0\n", C, K::VertexCount, 1, "101"},
        {"the count is checked before m is read", "0 abc\n", U, K::VertexCount, 1, "0"},
        {"n beyond 32 bits", "2147483648 1\n", D, K::IntegerRange, 1, "2147483648"},
        {"m far beyond 32 bits", "3 -99999999999\n", U, K::IntegerRange, 1, "-99999999999"},
        {"an edge end of 400 digits", "2 1\n0 0\n1 1\n1 " + std::string(400, '9') + "\n", U,
         K::IntegerRange, 4, std::string(400, '9')},
        {"a word for n", "abc\n", C, K::InvalidNumber, 1, "abc"},
        {"a real for n", "3.0 1\n", U, K::InvalidNumber, 1, "3.0"},
        {"an exponent for m", "3 1e1\n", U, K::InvalidNumber, 1, "1e1"},
        {"a decimal comma", "2 0\n0 0\n1,5 2\n", D, K::InvalidNumber, 3, "1,5"},
        {"a bad token after CRLF lines", "3 2\r\n0 0\r\n3 x\r\n", D, K::InvalidNumber, 3, "x"},
        {"a bad token after blank lines", "3 2\n\n0 0\n\n\n3 0\n0 4q\n", U, K::InvalidNumber, 7,
         "4q"},
        {"a NUL byte inside a token", "2 0\n0 0\n3\0x 0\n"s, U, K::InvalidNumber, 3, "x"},
        {"a byte-order mark after the start",
         "3 2\n\xEF\xBB\xBF"
         "0 0\n",
         D, K::InvalidNumber, 2,
         "\xEF\xBB\xBF"
         "0"},
        {"Windows-1251 letters", "2 0\n\xEF\xFF\xF2\xFC 0\n", C, K::InvalidNumber, 2,
         "\xEF\xFF\xF2\xFC"},
        {"an edge to vertex 0", "3 2\n0 0\n3 0\n0 4\n1 0\n1 3\n", D, K::VertexOutOfRange, 5, "0"},
        {"an edge to vertex n + 1", "3 2\n0 0\n3 0\n0 4\n1 2\n4 3\n", U, K::VertexOutOfRange, 6,
         "4"},
        {"an edge to vertex -1", "3 2\n0 0\n3 0\n0 4\n-1 2\n1 3\n", D, K::VertexOutOfRange, 5,
         "-1"},
        {"a second end on the next line", "3 1\n0 0\n3 0\n0 4\n1\n7\n", U, K::VertexOutOfRange, 6,
         "7"},
        {"the record is read before it is checked", "3 1\n0 0\n3 0\n0 4\n0 x\n", D,
         K::InvalidNumber, 5, "x"},
        {"an edge list cut short", "3 2\n0 0\n3 0\n0 4\n1 2\n", U, K::EdgesMissing, 6, "", 1},
        {"an edge cut short", "3 2\n0 0\n3 0\n0 4\n1 2\n1", D, K::EdgesMissing, 6, "", 1},
        {"no edge at all", "3 2\n0 0\n3 0\n0 4\n", U, K::EdgesMissing, 5, "", 0},
        {"the largest m", "3 2147483647\n0 0\n3 0\n0 4\n1 2\n1 3\n", D, K::EdgesMissing, 7, "", 2},
        {"a bad token after a million blank lines", std::string(1'000'000, '\n') + "x", C,
         K::InvalidNumber, 1'000'001, "x"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto started = std::chrono::steady_clock::now();
        const GraphReadResult result = ReadGraphFile(c.bytes, c.rule);
        // The limit matters for the million blank lines and for an m of 2147483647 with two edges
        // in the file. The time has to follow the length of the file, not the m it announces.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
        const auto* error = std::get_if<GraphReadError>(&result);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->kind, c.kind);
        EXPECT_EQ(error->line, c.line);
        EXPECT_EQ(error->text, c.text);
        // Each out-of-range case in the table has n = 3. A case with another n would need its own
        // expected count here.
        if (c.kind == K::VertexOutOfRange) {
            EXPECT_EQ(error->vertexCount, 3);
        }
        if (c.kind == K::EdgesMissing) {
            EXPECT_EQ(error->edgesRead, c.edgesRead);
            EXPECT_EQ(error->edgesExpected, graph_m_of(c.bytes));
        }
    }
}

TEST(ReadGraphFileTest, RefusesTokensThatAreNotNumbers) {
    // Each token as vertex 2's y on line 3, where a real is due, and as an edge end on line 4.
    const std::vector<std::string> notReals = {
        "inf", "-inf", "nan", "INF",  "1e400", "-1e400", "1e",  "1e+", "1.2.3", ".",
        "+",   "-",    "+-1", "0x10", "1d5",   "1.5f",   "1,5", "e5",  "١",
    };
    // "1.0" and "1e0" would do as coordinates but not as vertex numbers, which have no point or
    // exponent. Integers that are merely too large aren't listed, as they are refused with
    // IntegerRange.
    const std::vector<std::string> notIntegers = {"1.0", "1e0", "+", "0x1", "1,0", "٣"};
    // A real that overflows, such as 1e400, is refused as not a number, although 1e-400 is
    // accepted as 0. The last token is a digit outside ASCII, which the reader doesn't take as a
    // digit.
    for (const std::string& token : notReals) {
        SCOPED_TRACE(token);
        const GraphReadResult result =
            ReadGraphFile("2 0\n0 0\n1 " + token + "\n", WeightRule::CompleteEuclidean);
        const auto* error = std::get_if<GraphReadError>(&result);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->kind, GraphReadErrorKind::InvalidNumber);
        EXPECT_EQ(error->line, 3);
        EXPECT_EQ(error->text, token);
    }
    for (const std::string& token : notIntegers) {
        SCOPED_TRACE(token);
        // The token is the second end of the only edge, so the first end, 1, has already been read
        // when it is refused.
        const GraphReadResult result =
            ReadGraphFile("2 1\n0 0\n1 1\n1 " + token + "\n", WeightRule::UnitEdges);
        const auto* error = std::get_if<GraphReadError>(&result);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->kind, GraphReadErrorKind::InvalidNumber);
        EXPECT_EQ(error->line, 4);
        EXPECT_EQ(error->text, token);
    }
}

TEST(GraphReadErrorMessageTest, SaysWhatIsWrongInRussian) {
    using K = GraphReadErrorKind;
    struct Case {
        // The braces in the table fill kind, line, text, vertexCount, edgesExpected and edgesRead,
        // in that order.
        GraphReadError error;
        std::string message;
    };
    const std::string forty(40, 'x');
    const std::string cyrillic20 = "жжжжжжжжжжжжжжжжжжжж";
    // A quoted token is cut after 40 bytes, not 40 letters: 40 x's or 20 two-byte letters stay
    // whole, and one more letter brings the "…". The hint about the decimal point comes with "1,5"
    // and "-,5", which have one comma, and not with "1,5,5". Each byte that isn't valid UTF-8
    // becomes its own U+FFFD, so the three bytes ED A0 80, an encoded surrogate, give three.
    const std::vector<Case> cases = {
        {{K::CannotOpen, 0, "", 0}, "Неверное имя файла или файл не читается"},
        {{K::VertexCount, 1, "101", 0}, "В файле должно быть от 1 до 100 вершин"},
        {{K::VertexOutOfRange, 7, "9", 5}, "Строка 7: вершина 9 вне диапазона 1..5"},
        {{K::InvalidNumber, 3, "1,5", 0},
         "Файл input.txt, строка 3: «1,5» не является числом (дробная часть отделяется точкой: "
         "0.5, а не 0,5)"},
        {{K::InvalidNumber, 3, "-,5", 0},
         "Файл input.txt, строка 3: «-,5» не является числом (дробная часть отделяется точкой: "
         "0.5, а не 0,5)"},
        {{K::InvalidNumber, 3, "1,5,5", 0}, "Файл input.txt, строка 3: «1,5,5» не является числом"},
        {{K::IntegerRange, 1, "99999999999", 0},
         "Файл input.txt, строка 1: «99999999999» вне диапазона целых чисел от -2147483648 до "
         "2147483647"},
        {{K::IntegerRange, 4, std::string(400, '9'), 0},
         "Файл input.txt, строка 4: «" + std::string(40, '9') +
             "…» вне диапазона целых чисел от -2147483648 до 2147483647"},
        {{K::EdgesMissing, 6, "", 3, 2, 1},
         "Файл кончается раньше, чем перечислены все рёбра: ожидалось 2, прочитано 1"},
        // Characters that show nothing are written as their codes.
        {{K::InvalidNumber, 2,
          "\xEF\xBB\xBF"
          "0",
          0},
         "Файл input.txt, строка 2: «<U+FEFF>0» не является числом"},
        {{K::InvalidNumber, 2,
          "1\xC2\xA0"
          "5\xE2\x80\x8B\x7F",
          0},
         "Файл input.txt, строка 2: «1<U+00A0>5<U+200B><U+007F>» не является числом"},
        {{K::InvalidNumber, 2, forty, 0},
         "Файл input.txt, строка 2: «" + forty + "» не является числом"},
        {{K::InvalidNumber, 2, forty + "y", 0},
         "Файл input.txt, строка 2: «" + forty + "…» не является числом"},
        {{K::InvalidNumber, 2, cyrillic20 + "ж", 0},
         "Файл input.txt, строка 2: «" + cyrillic20 + "…» не является числом"},
        // A two-byte letter that would pass the 40 bytes is left out whole.
        {{K::InvalidNumber, 2, std::string(39, 'x') + "жж", 0},
         "Файл input.txt, строка 2: «" + std::string(39, 'x') + "…» не является числом"},
        {{K::InvalidNumber, 2, "\xEF\xFF\xF2\xFC", 0},
         "Файл input.txt, строка 2: «\uFFFD\uFFFD\uFFFD\uFFFD» не является числом"},
        {{K::InvalidNumber, 2, "7\xD0", 0},
         "Файл input.txt, строка 2: «7\uFFFD» не является числом"},
        {{K::InvalidNumber, 2, "\xED\xA0\x80", 0},
         "Файл input.txt, строка 2: «\uFFFD\uFFFD\uFFFD» не является числом"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Some messages don't name the file, so the name passed here has no effect on them: those
        // for CannotOpen, VertexCount, VertexOutOfRange and EdgesMissing.
        EXPECT_EQ(GraphReadErrorMessage(c.error, "input.txt"), c.message);
    }
    // A long path keeps its first 60 and its last 59 characters.
    const std::string folder = "/home/student/" + std::string(100, 'd') + "/";
    const GraphReadError bad{K::InvalidNumber, 2, "x", 0};
    // This limit counts characters, not bytes. The first 60 are the 14 of "/home/student/" and 46
    // d's; the last 59 are 50 d's and the 9 of "/граф.txt", which take 13 bytes. The 4 d's between
    // them give way to one "…", so a path of 123 characters shows as 120.
    EXPECT_EQ(GraphReadErrorMessage(bad, folder + "граф.txt"),
              "Файл /home/student/" + std::string(46, 'd') + "…" + std::string(50, 'd') +
                  "/граф.txt, строка 2: «x» не является числом");
}
