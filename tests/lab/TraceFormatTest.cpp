// SPDX-License-Identifier: GPL-3.0-or-later
// The trace's text, CSV and HTML forms, reading a written trace back, the comparison that reports
// a student's first wrong step, and the trace and check commands with their exit codes.
#include "lab/TraceFormat.h"
#include "lab/TraceCheck.h"
#include "lab/TraceCommand.h"
#include "tests/algorithms/TestGraphs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Checks that one known Dijkstra run can be written out, read back and compared, first by direct
// calls and then through the two commands. TriangleText is the hub: it is the exact text expected
// from the writer, the input for the parser, and the correct answer that the check cases spoil in
// one place each. The commands run in process with string streams in place of the console, so a
// test sees the exit code, the output and the error text apart. These three points give the edges
// 1–2 = 3 and 1–3 = 4 used throughout.
const Points Triangle = {{0, 0}, {3, 0}, {0, 4}};

// Starts from vertex 2, so step 0 has d=3 0 inf. Step 1 takes vertex 1 and reaches vertex 3 at 3 +
// 4 = 7, and step 2 takes vertex 3 and improves nothing.
RunTrace TriangleDijkstra() {
    return BuildRunTrace(TraceAlgorithm::Dijkstra, EuclideanGraph(Triangle, {{1, 2}, {1, 3}}),
                         {2, '.', 0, 0});
}

// The header lines come first, then numbered steps from 0 with their labels, then the closing
// message. That message has no step number of its own here, though the trace keeps it as step 3.
// Each label line keeps the blank before its line break, so an editor that strips trailing blanks
// would break the comparison.
const std::string TriangleText = "алгоритм: dijkstra\n"
                                 "файл: triangle.txt\n"
                                 "вершина: 2\n"
                                 "разделитель: .\n"
                                 "шаг 0\n"
                                 "f=0 1 0 \n"
                                 "d=3 0 inf \n"
                                 "p=2 0 2 \n"
                                 "шаг 1\n"
                                 "f=1 1 0 \n"
                                 "d=3 0 7 \n"
                                 "p=2 0 1 \n"
                                 "шаг 2\n"
                                 "f=1 1 1 \n"
                                 "d=3 0 7 \n"
                                 "p=2 0 1 \n"
                                 "конец: Задача решена\n";

TEST(TraceFormat, TextKeepsTheLabelsBlanksAndReadsBack) {
    const RunTrace trace = TriangleDijkstra();
    const std::string text = TraceText({TraceAlgorithm::Dijkstra, "triangle.txt", 2, '.'}, trace);
    EXPECT_EQ(text, TriangleText);
    const auto parsed = ParseTraceText(text);
    ASSERT_TRUE(std::holds_alternative<WrittenTrace>(parsed));
    // An empty result means that no difference was found.
    EXPECT_FALSE(CompareTraces(trace, std::get<WrittenTrace>(parsed)));
}

TEST(TraceFormat, CsvQuotesWhatWouldBreakAField) {
    const std::string csv = TraceCsv(TriangleDijkstra());
    std::istringstream lines(csv);
    std::string header, first;
    std::getline(lines, header);
    // The first row is step 0. The 48 bytes compared below end inside the quoted list of line
    // numbers; everything up to there is ASCII, so the cut cannot split a Cyrillic letter.
    std::getline(lines, first);
    EXPECT_EQ(header, "шаг,f=,d=,p=,строки,пояснение,сообщение");
    // Labels end with a blank and the sentence holds commas: both are quoted.
    EXPECT_EQ(first.substr(0, 48), "0,\"f=0 1 0 \",\"d=3 0 inf \",\"p=2 0 2 \",\"1,2,3,4,5,");
    // The message is the last column and holds no comma, quote or line break, so it stands
    // unquoted right before the end of its row.
    EXPECT_NE(csv.find(",Задача решена\n"), std::string::npos);
}

TEST(TraceFormat, HtmlIsAWholePageWithEscapedTexts) {
    const std::string html = TraceHtml("a < b & c", TriangleDijkstra());
    // Searching backwards from position 0 can match only at the very start, so this is a "starts
    // with" test.
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
    // Also catches escaping twice: a second pass over the ampersand would turn &lt; into &amp;lt;.
    EXPECT_NE(html.find("<title>a &lt; b &amp; c</title>"), std::string::npos);
    EXPECT_NE(html.find("<td class=\"label\">d=3 0 inf </td>"), std::string::npos);
    EXPECT_NE(html.find("<td>9,10</td><td>k = n: все 3 вершины взяты, окно сообщает «Задача "
                        "решена» и ничего не меняет.</td>"),
              std::string::npos);
}

struct CheckCase {
    const char* name;
    // Only the first occurrence is replaced. "d=3 0 7" stands in both step 1 and step 2, so a case
    // that means one of them includes enough of the neighbouring lines to pin it down.
    std::string from; // replaced in the correct trace
    std::string to;
    std::string report; // empty: the traces agree
};

std::ostream& operator<<(std::ostream& out, const CheckCase& c) {
    return out << c.name;
}

class WrittenTraceCheck : public testing::TestWithParam<CheckCase> {};

// Spoils a copy of the correct text, parses it and compares it with a fresh run. The spoiled text
// must still parse, because these cases are about differences in content and not about syntax
// errors. A wrong closing message is reported as step 3, one after the last real step.
TEST_P(WrittenTraceCheck, ReportsTheFirstDifference) {
    const CheckCase& c = GetParam();
    std::string text = TriangleText;
    const std::size_t at = text.find(c.from);
    // Guards the cases themselves: if TriangleText changes and a fragment no longer occurs, the
    // test fails here instead of calling replace with npos, which throws.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, c.from.size(), c.to);
    const auto parsed = ParseTraceText(text);
    ASSERT_TRUE(std::holds_alternative<WrittenTrace>(parsed));
    const auto difference = CompareTraces(TriangleDijkstra(), std::get<WrittenTrace>(parsed));
    EXPECT_EQ(difference ? difference->Report() : std::string(), c.report);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrittenTraceCheck,
    testing::Values(
        CheckCase{"BlanksDoNotCount", "d=3 0 7 \np=2 0 1 \nшаг 2", "d= 3  0 7\r\np=2 0 1\nшаг 2",
                  ""},
        CheckCase{"WrongDistance", "шаг 1\nf=1 1 0 \nd=3 0 7", "шаг 1\nf=1 1 0 \nd=3 0 8",
                  "Шаг 1, d=: программа показывает «d=3 0 7», в ответе «d=3 0 8»."},
        CheckCase{"MissingLabel", "шаг 1\nf=1 1 0 \n", "шаг 1\n",
                  "Шаг 1, f=: в ответе нет этой строки, программа показывает «f=1 1 0»."},
        CheckCase{"MissingStep", "шаг 2\nf=1 1 1 \nd=3 0 7 \np=2 0 1 \n", "",
                  "Шаг 2: в ответе нет этого шага, а программа делает 2 шагов после начала."},
        CheckCase{"ExtraStep", "конец:", "шаг 3\nf=1 1 1\nконец:",
                  "Шаг 3: у программы этого шага нет: после шага 2 она сообщает «Задача решена»."},
        CheckCase{"WrongMessage", "конец: Задача решена", "конец: готово",
                  "Шаг 3, сообщение: программа показывает «Задача решена», в ответе «готово»."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WrittenTraceParse, RefusesWhatIsNotATrace) {
    const std::pair<std::string, int> bad[] = {
        {"алгоритм: prim\n", 1},
        {"алгоритм: bfs\nфайл: a.txt\nf=1\n", 3},
        {"алгоритм: bfs\nфайл: a.txt\nшаг 1\n", 3},
        {"алгоритм: bfs\nфайл: a.txt\nразделитель: ;\n", 3},
        {"алгоритм: bfs\nшаг 0\n", 2},
    };
    for (const auto& [text, line] : bad) {
        const auto parsed = ParseTraceText(text);
        // Must be fatal, because std::get throws when the variant holds the other type.
        ASSERT_TRUE(std::holds_alternative<TraceParseError>(parsed)) << text;
        EXPECT_EQ(std::get<TraceParseError>(parsed).line, line) << text;
    }
}

struct CommandRun {
    int code;
    std::string out;
    std::string err;
};

// Passes a comma as the default separator, so a run without --separator must print "разделитель:
// ,".
CommandRun Trace(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int code = RunTraceCommand(args, ',', out, err);
    return {code, out.str(), err.str()};
}

std::string Graph(const char* name) {
    return std::string(DSTUTOR_TEST_GRAPHS) + "/" + name;
}

// The codes fall into three groups: 0 for a printed run, 1 when the graph or the start vertex is
// refused, with the window's message on the error stream, and 2 for arguments that make no valid
// command.
TEST(TraceCommand, PrintsTheRunOrTheWindowsMessage) {
    const CommandRun run = Trace({"dijkstra", Graph("triangle.txt"), "--start", "2"});
    EXPECT_EQ(run.code, 0);
    EXPECT_NE(run.out.find("разделитель: ,\n"), std::string::npos);
    EXPECT_NE(run.out.find("конец: Задача решена\n"), std::string::npos);

    const CommandRun refused = Trace({"bfs", Graph("too-many-vertices.txt"), "--start", "1"});
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "В файле должно быть от 1 до 100 вершин\n");

    const CommandRun noStart = Trace({"dijkstra", Graph("triangle.txt")});
    EXPECT_EQ(noStart.code, 1);
    EXPECT_EQ(noStart.err, "вы не выбрали вершину\n");
    // A start vertex that is given but not accepted has its own message, different from the one
    // for no start at all.
    EXPECT_EQ(Trace({"dfs", Graph("triangle.txt"), "--start", "9"}).err, "вы не ввели вершину\n");

    EXPECT_EQ(Trace({"kruskal", Graph("triangle.txt"), "--format", "csv"})
                  .out.rfind("шаг,a=,b=,l=,строки,", 0),
              0u);
    // The kruskal row is refused for having a start vertex, just as the others are for an unknown
    // name, a missing or second file, or a bad option value.
    for (const std::vector<std::string>& wrong :
         std::vector<std::vector<std::string>>{{},
                                               {"prim", "x.txt"},
                                               {"bfs"},
                                               {"bfs", "x.txt", "--separator", ";"},
                                               {"bfs", "x.txt", "--format", "pdf"},
                                               {"bfs", "x.txt", "--start", "one"},
                                               {"kruskal", "x.txt", "--start", "1"},
                                               {"bfs", "x.txt", "y.txt"}})
        EXPECT_EQ(Trace(wrong).code, 2) << testing::PrintToString(wrong);
}

TEST(CheckCommand, FindsTheGraphBesideTheTraceAndGivesTheWorstCode) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("dstutor-check-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The graph of the written traces: the points (0, 0), (3, 0), (0, 4), edges 1-2 and 1-3.
    std::ofstream(folder / "triangle.txt") << "3 2\n0 0\n3 0\n0 4\n1 2\n1 3\n";
    // The unnamed stream is destroyed at the end of its statement, which flushes and closes the
    // file before the command reads it.
    const auto write = [&](const char* name, const std::string& text) {
        std::ofstream(folder / name) << text;
        return (folder / name).string();
    };
    const std::string good = write("good.txt", TriangleText);
    std::string wrongText = TriangleText;
    // Changes the first match, the distance in step 1, so the report must name step 1 even though
    // step 2 shows the same distances.
    wrongText.replace(wrongText.find("d=3 0 7"), 7, "d=3 0 8");
    const std::string wrong = write("wrong.txt", wrongText);

    // Unlike the trace command, this one gets no default separator; the written trace carries its
    // own in the header.
    const auto check = [](std::vector<std::string> args) {
        std::ostringstream out, err;
        const int code = RunCheckCommand(args, out, err);
        return CommandRun{code, out.str(), err.str()};
    };
    const CommandRun agree = check({good});
    EXPECT_EQ(agree.code, 0) << agree.err;
    EXPECT_EQ(agree.out, good + ": совпадает с программой, шагов после начала: 2.\n");
    // The good trace comes first, so a code taken from the first file alone would be 0 and fail
    // the test.
    const CommandRun differ = check({good, wrong});
    EXPECT_EQ(differ.code, 1);
    EXPECT_NE(differ.out.find(wrong + ": Шаг 1, d=:"), std::string::npos);
    // An unreadable trace outweighs an agreeing one: 2 wins over 0.
    EXPECT_EQ(check({good, (folder / "missing.txt").string()}).code, 2);
    EXPECT_EQ(check({}).code, 2);
    // Reached even after a failed check, because this test uses only EXPECT macros, which do not
    // leave the function.
    std::filesystem::remove_all(folder);
}

} // namespace
