// SPDX-License-Identifier: GPL-3.0-or-later
// The trace's text, CSV and HTML forms, reading a written trace back, the comparison that reports
// a student's first wrong step, and the trace and check commands with their exit codes.
#include "lab/TraceFormat.h"
#include "algorithms/GraphAlgorithm.h"
#include "lab/TraceCheck.h"
#include "lab/TraceCommand.h"
#include "lab/XmlText.h"
#include "tests/algorithms/TestGraphs.h"
#include "tests/lab/Windows1251Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace std::string_literals;

namespace {

// Follows a trace out and back: a run is built and written as text, CSV or HTML, and the text form
// is read again by ParseTraceText, or from raw bytes by ReadTraceBytes, and compared with the run
// by CompareTraces. Many cases share one small Dijkstra run and its written form, TriangleText,
// which the tables alter, re-encode or give other line ends before reading it. The last tests go
// through the trace and check commands and look at the exit code and the two output streams.
const Points Triangle = {{0, 0}, {3, 0}, {0, 4}};

// The correct run that the written traces are compared with. From vertex 2 the edge to 1 is 3 long
// and the one from 1 to 3 is 4, so d goes from "3 0 inf" to "3 0 7" at step 1 and stays there.
RunTrace TriangleDijkstra() {
    return BuildRunTrace(TraceAlgorithm::Dijkstra, EuclideanGraph(Triangle, {{1, 2}, {1, 3}}),
                         {2, '.', 0, 0});
}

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
                                 "шаг 3\n"
                                 "f=1 1 1 \n"
                                 "d=3 0 7 \n"
                                 "p=2 0 1 \n"
                                 "конец: Задача решена\n";

TEST(TraceFormat, TextKeepsTheLabelsBlanksAndReadsBack) {
    const RunTrace trace = TriangleDijkstra();
    // The file name and start vertex come from this header, not from the trace, so the caller has
    // to pass the same start and separator that the run was built with.
    const std::string text = TraceText({TraceAlgorithm::Dijkstra, "triangle.txt", 2, '.'}, trace);
    EXPECT_EQ(text, TriangleText);
    const auto parsed = ParseTraceText(text);
    ASSERT_TRUE(std::holds_alternative<WrittenTrace>(parsed));
    // An empty list of differences means agreement. The comparison takes the built run first and
    // the written one second.
    EXPECT_TRUE(CompareTraces(trace, std::get<WrittenTrace>(parsed)).empty());
}

// A run whose distances need the decimal separator: 1-2 is sqrt 2 long.
RunTrace DecimalDijkstra(char separator) {
    // From vertex 1 the first labels hold 1.41 or 1,41, as the separator says. It is fixed when
    // the run is built, since the labels are finished strings.
    return BuildRunTrace(TraceAlgorithm::Dijkstra,
                         EuclideanGraph({{0, 0}, {1, 1}, {2, 1}}, {{1, 2}, {2, 3}}),
                         {1, separator, 0, 0});
}

// The records of a CSV text as a spreadsheet splits them: fields parted by the separator,
// quoted fields with doubled quotes inside, records ended by the line end given.
std::vector<std::vector<std::string>> CsvRecords(std::string_view text, char separator,
                                                 std::string_view end) {
    // Begins with one record holding one empty field, so back().back() is valid from the first
    // character on.
    std::vector<std::vector<std::string>> records(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t k = 0; k < text.size(); ++k) {
        // Taken again on each pass, because adding a field or a record below may move the strings
        // and leave an older reference dangling.
        std::string& field = records.back().back();
        if (quoted) {
            // Inside quotes separators and line ends are plain text. Two quotes in a row give one,
            // and the extra step of k skips the second; a single quote closes the field. So "a""b"
            // in the file is read as a"b.
            if (text[k] != '"')
                field += text[k];
            else if (k + 1 < text.size() && text[k + 1] == '"')
                field += text[++k];
            else
                quoted = false;
        } else if (text[k] == '"') {
            quoted = true;
        } else if (text[k] == separator) {
            // Opens the next field empty, so two separators in a row give an empty column instead
            // of shifting the later ones.
            records.back().emplace_back();
        } else if (text.substr(k).starts_with(end)) {
            // The loop adds one itself, so only the rest of the line end is skipped here: one more
            // character for "\r\n", none for "\n".
            k += end.size() - 1;
            // The line end after the last record opens no new one; otherwise the count of records
            // would be one too high.
            if (k + 1 < text.size())
                records.emplace_back(1);
        } else {
            // Where the expected end is "\r\n", a bare "\n" lands here and stays in the field, so
            // a wrong line end shows up as a wrong text or a wrong number of records.
            field += text[k];
        }
    }
    return records;
}

// One form of the CSV, with the two separators kept apart: decimalSeparator goes into the run's
// labels, while separator parts the columns. Both are commas in one of the cases, and then quoting
// alone keeps "1,41" in its column.
struct CsvCase {
    const char* name;
    CsvDialect dialect;
    char decimalSeparator;
    bool byteOrderMark;
    char separator;
    std::string end;
    std::string linesBetween; // how the pseudo-code line numbers of a step are parted
};

std::ostream& operator<<(std::ostream& out, const CsvCase& c) {
    return out << c.name;
}

class TraceCsvForm : public testing::TestWithParam<CsvCase> {};

// Split as the reader of each form splits it, every record has every column and gives back the
// trace's texts as they are, the decimal separator of the labels included.
TEST_P(TraceCsvForm, ReadsBackAsColumns) {
    const CsvCase& c = GetParam();
    const RunTrace trace = DecimalDijkstra(c.decimalSeparator);
    // A view, so that the byte order mark can be cut off without copying. It points into csv,
    // which has to outlive it.
    std::string_view text;
    const std::string csv = TraceCsv(trace, c.dialect);
    text = csv;
    EXPECT_EQ(text.starts_with("\xEF\xBB\xBF"), c.byteOrderMark);
    // The mark is three bytes long. Left in place, it would become part of the first heading,
    // which would no longer equal "шаг".
    if (c.byteOrderMark)
        text.remove_prefix(3);
    EXPECT_TRUE(text.ends_with(c.end));
    const auto records = CsvRecords(text, c.separator, c.end);
    // One record for the headings and one for each step. The check ends the test here, since the
    // loop below indexes the records by step.
    ASSERT_EQ(records.size(), trace.steps.size() + 1);
    EXPECT_EQ(records[0], (std::vector<std::string>{"шаг", "f=", "d=", "p=", "строки", "пояснение",
                                                    "сообщение"}));
    // Rebuilds each row from the trace itself: step number, labels, line numbers joined as this
    // form joins them, sentence, message. Comparing the whole vector also catches a missing or an
    // extra column.
    for (std::size_t k = 0; k < trace.steps.size(); ++k) {
        const TraceStep& step = trace.steps[k];
        std::vector<std::string> expected{std::to_string(k)};
        expected.insert(expected.end(), step.labels.begin(), step.labels.end());
        std::string lines;
        for (const int line : step.lines)
            lines += (lines.empty() ? "" : c.linesBetween) + std::to_string(line);
        expected.insert(expected.end(), {lines, step.sentence, step.message});
        EXPECT_EQ(records[k + 1], expected) << "step " << k;
    }
    // Vertex 2 lies the square root of 2 away from the start, shown as 1.41 or 1,41. In the record
    // of step 0 the column at index 2 is d=, after the number and f=.
    const std::string decimal = std::string("1") + c.decimalSeparator + "41";
    EXPECT_NE(records[1][2].find(decimal), std::string::npos) << records[1][2];
}

// Both dialects are run with both decimal separators, since the dialect sets the column separator,
// the line end and the byte order mark but must leave the labels as they were built.
INSTANTIATE_TEST_SUITE_P(
    Forms, TraceCsvForm,
    testing::Values(
        CsvCase{"PlainWithPoint", CsvDialect::Plain, '.', false, ',', "\n", ","},
        CsvCase{"PlainWithComma", CsvDialect::Plain, ',', false, ',', "\n", ","},
        // A "9,10" would be the number 9,1 to a spreadsheet that reads the comma as a decimal one.
        CsvCase{"SpreadsheetWithComma", CsvDialect::RussianSpreadsheet, ',', true, ';', "\r\n",
                ", "},
        CsvCase{"SpreadsheetWithPoint", CsvDialect::RussianSpreadsheet, '.', true, ';', "\r\n",
                ", "}),
    [](const testing::TestParamInfo<CsvCase>& info) { return std::string(info.param.name); });

// Calls TraceCsv without a dialect, so it also pins the default. The 48 bytes compared of the
// first row are the step number, three quoted labels and the beginning of the quoted line numbers;
// they are all ASCII, so the cut splits no Russian letter.
TEST(TraceFormat, CsvForScriptsKeepsItsForm) {
    const std::string csv = TraceCsv(TriangleDijkstra());
    std::istringstream lines(csv);
    std::string header, first;
    std::getline(lines, header);
    std::getline(lines, first);
    EXPECT_EQ(header, "шаг,f=,d=,p=,строки,пояснение,сообщение");
    // Labels end with a blank and the sentence holds commas: both are quoted.
    EXPECT_EQ(first.substr(0, 48), "0,\"f=0 1 0 \",\"d=3 0 inf \",\"p=2 0 2 \",\"1,2,3,4,5,");
    // The message is the last column and needs no quotes: a blank inside it is not a reason to
    // quote.
    EXPECT_NE(csv.find(",Задача решена\n"), std::string::npos);
}

// The title names the algorithm, the file and the start vertex (the spanning tree has none), and
// the page holds the pseudo-code whose line numbers the table gives, its indentation kept.
TEST(TraceFormat, HtmlIsAWholePageForPaper) {
    // The file name holds < and & on purpose, so that the title shows whether they are escaped.
    const std::string html =
        TraceHtml({TraceAlgorithm::Dijkstra, "a<b&c.txt", 2, '.'}, TriangleDijkstra());
    // With the position 0, rfind can match only at the very start, so this checks that nothing
    // comes before the doctype.
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(html.find("<title>Алгоритм Дейкстры: a&lt;b&amp;c.txt, начальная вершина 2</title>"),
              std::string::npos);
    EXPECT_NE(html.find("@page { size: A4"), std::string::npos);
    // The blank at the end of the label is kept in the cell, as it is in the text form.
    EXPECT_NE(html.find("<td class=\"label mono\">d=3 0 inf </td>"), std::string::npos);
    EXPECT_NE(html.find("<td>9, 10</td><td>k = n: все 3 вершины взяты, окно сообщает «Задача "
                        "решена» и ничего не меняет.</td>"),
              std::string::npos);
    // The expected list is put together from the same Pseudocode lines, so an edit to the
    // pseudo-code does not break this test.
    std::string pseudocode;
    for (const std::string& line : Pseudocode(TraceAlgorithm::Dijkstra))
        pseudocode += "<li>" + XmlEscaped(line) + "</li>\n";
    EXPECT_NE(html.find("<ol class=\"pseudocode mono\">\n" + pseudocode + "</ol>"),
              std::string::npos);
    // Guards the check above: if no line began with blanks, a page that lost its indentation would
    // pass it.
    EXPECT_NE(pseudocode.find("<li>  "), std::string::npos) << "no indented line to keep";

    const std::string tree =
        TraceHtml({TraceAlgorithm::SpanningTree, "prima.txt", 0, '.'},
                  BuildRunTrace(TraceAlgorithm::SpanningTree,
                                EuclideanGraph(Triangle, {{1, 2}, {1, 3}}), {0, '.', 0, 0}));
    // The closing tag right after the file name shows that no start vertex was added to the title.
    EXPECT_NE(tree.find("<title>Алгоритм Краскала: prima.txt</title>"), std::string::npos);
}

// Changes the first occurrence only. A text that is not found fails the test instead of passing
// unnoticed with an unaltered trace; it is an EXPECT because an ASSERT cannot be used in a
// function that returns a value.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

struct CheckCase {
    const char* name;
    std::string from; // replaced in the correct trace
    std::string to;
    std::vector<std::string> reports; // every difference; none when the traces agree
};

std::ostream& operator<<(std::ostream& out, const CheckCase& c) {
    return out << c.name;
}

class WrittenTraceCheck : public testing::TestWithParam<CheckCase> {};

// The altered text must still be readable: mistakes in the answer are differences, not parse
// errors. Comparing the whole list of reports also fixes their order and rules out additional ones
// caused by the same mistake.
TEST_P(WrittenTraceCheck, ReportsEveryDifferenceByStep) {
    const CheckCase& c = GetParam();
    const auto parsed = ParseTraceText(Replaced(TriangleText, c.from, c.to));
    // The message after << is evaluated only on failure, when the variant does hold the error;
    // std::get would throw otherwise.
    ASSERT_TRUE(std::holds_alternative<WrittenTrace>(parsed))
        << std::get<TraceParseError>(parsed).text;
    std::vector<std::string> reports;
    for (const TraceDifference& difference :
         CompareTraces(TriangleDijkstra(), std::get<WrittenTrace>(parsed)))
        reports.push_back(difference.Report());
    EXPECT_EQ(reports, c.reports);
}

// The two characters of "d=" and 10 × 1024 × 1024 = 10485760 digits make the 10485762 bytes named
// in the report, which quotes the first 40 characters: "d=" and 38 sevens.
const std::string LongLabel = "d=" + std::string(10 * 1024 * 1024, '7');

// Two neighbouring cases show how finely steps are matched. Both answers begin with step 1, but
// one has step 0's labels under that number and runs to 4, and gets a single report about the
// numbering; the other keeps each step's own labels and gets a report that step 0 is missing.
// Likewise a repeated step is reported once, with its line and the first one's, and the labels
// left out of the repetition are not reported.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrittenTraceCheck,
    testing::Values(
        CheckCase{
            "BlanksDoNotCount", "d=3 0 7 \np=2 0 1 \nшаг 2", "d= 3  0 7\r\np=2 0 1\nшаг 2", {}},
        CheckCase{"TabsAndCapitalsAreRead",
                  "шаг 1\nf=1 1 0 \nd=3 0 7 \n",
                  "\tШАГ\t1\nf=1\t1\t0\t\n  d=3 0\t7\n",
                  {}},
        CheckCase{"WrongDistance",
                  "шаг 1\nf=1 1 0 \nd=3 0 7",
                  "шаг 1\nf=1 1 0 \nd=3 0 8",
                  {"Шаг 1, d=: программа показывает «d=3 0 7», в ответе «d=3 0 8»."}},
        CheckCase{"EveryWrongLabel",
                  "шаг 1\nf=1 1 0 \nd=3 0 7 \np=2 0 1 \nшаг 2\nf=1 1 1",
                  "шаг 1\nf=1 1 1 \nd=3 0 7 \np=2 0 2 \nшаг 2\nf=0 1 1",
                  {"Шаг 1, f=: программа показывает «f=1 1 0», в ответе «f=1 1 1».",
                   "Шаг 1, p=: программа показывает «p=2 0 1», в ответе «p=2 0 2».",
                   "Шаг 2, f=: программа показывает «f=1 1 1», в ответе «f=0 1 1»."}},
        CheckCase{"MissingLabel",
                  "шаг 1\nf=1 1 0 \n",
                  "шаг 1\n",
                  {"Шаг 1, f=: в ответе нет этой строки, программа показывает «f=1 1 0»."}},
        // The form written before the final press was a step of its own.
        CheckCase{"WithoutTheFinalStep", "шаг 3\nf=1 1 1 \nd=3 0 7 \np=2 0 1 \n", "", {}},
        CheckCase{"WrongFinalStep",
                  "шаг 3\nf=1 1 1 \nd=3 0 7 \np=2 0 1 \n",
                  "шаг 3\nf=1 1 0 \nd=3 0 7 \np=2 0 1 \n",
                  {"Шаг 3, f=: программа показывает «f=1 1 1», в ответе «f=1 1 0»."}},
        CheckCase{"MissingLastStep",
                  "шаг 2\nf=1 1 1 \nd=3 0 7 \np=2 0 1 \n",
                  "",
                  {"Шаг 2: в ответе нет этого шага, а у программы шагов после начала: 3."}},
        // A step left out whose successors keep their numbers costs that step alone.
        CheckCase{"SkippedStepKeepsTheNumbers",
                  "шаг 1\nf=1 1 0 \nd=3 0 7 \np=2 0 1 \n",
                  "",
                  {"Шаг 1: в ответе нет этого шага, а у программы шагов после начала: 3."}},
        CheckCase{"RepeatedStep",
                  "шаг 2\n",
                  "шаг 1\nf=1 1 0\nшаг 2\n",
                  {"Шаг 1: в ответе этот шаг записан ещё раз, в строке 13 (впервые в строке 9); "
                   "сравнивается первая запись."}},
        CheckCase{"StepsCountedFromOne",
                  "шаг 0\nf=0 1 0 \nd=3 0 inf \np=2 0 2 \nшаг 1\nf=1 1 0 \nd=3 0 7 \np=2 0 1 \n"
                  "шаг 2\nf=1 1 1 \nd=3 0 7 \np=2 0 1 \nшаг 3\n",
                  "шаг 1\nf=0 1 0 \nd=3 0 inf \np=2 0 2 \nшаг 2\nf=1 1 0 \nd=3 0 7 \np=2 0 1 \n"
                  "шаг 3\nf=1 1 1 \nd=3 0 7 \np=2 0 1 \nшаг 4\n",
                  {"Шаг 0: шаги нумеруются с 0, а в ответе первый шаг — «шаг 1»; дальше шаги "
                   "ответа сравниваются по порядку."}},
        // Steps 1 and 2 alone, as the program shows them: step 0 is missing, not renumbered.
        CheckCase{"FirstStepLeftOut",
                  "шаг 0\nf=0 1 0 \nd=3 0 inf \np=2 0 2 \n",
                  "",
                  {"Шаг 0: в ответе нет этого шага, а у программы шагов после начала: 3."}},
        CheckCase{"ExtraStep",
                  "конец:",
                  "шаг 4\nf=1 1 1\nконец:",
                  {"Шаг 4: у программы этого шага нет: на шаге 3 она сообщает «Задача решена» и "
                   "заканчивает."}},
        CheckCase{"NegativeStep", "конец:", "шаг -1\nконец:", {"Шаг -1: шаги нумеруются с 0."}},
        CheckCase{"WrongMessage",
                  "конец: Задача решена",
                  "конец: готово",
                  {"Шаг 3, сообщение: программа показывает «Задача решена», в ответе «готово»."}},
        CheckCase{"NoEndLine",
                  "конец: Задача решена\n",
                  "",
                  {"Шаг 3, сообщение: в ответе нет этой строки, программа показывает «Задача "
                   "решена»."}},
        // A runaway line is quoted cut, with its length.
        CheckCase{"TenMegabyteLabel",
                  "шаг 2\nf=1 1 1 \nd=3 0 7 ",
                  "шаг 2\nf=1 1 1 \n" + LongLabel,
                  {"Шаг 2, d=: программа показывает «d=3 0 7», в ответе «d=" +
                   std::string(38, '7') + "…» (строка длиной 10485762 байт)."}}),
    [](const auto& info) { return std::string(info.param.name); });

// What the reader refuses, and where: line 0 is the whole file's fault.
struct RefusalCase {
    const char* name;
    // Raw bytes, not necessarily valid text: some rows hold broken UTF-8, UTF-16 or a zero byte.
    std::string bytes;
    int line;
    std::string text;
};

std::ostream& operator<<(std::ostream& out, const RefusalCase& c) {
    return out << c.name;
}

class WrittenTraceRefusal : public testing::TestWithParam<RefusalCase> {};

// Goes through ReadTraceBytes, which settles the encoding before the text is parsed, so both kinds
// of refusal are covered. Line and text are compared exactly, as the user is to be sent to the
// right place.
TEST_P(WrittenTraceRefusal, NamesTheRealCause) {
    const RefusalCase& c = GetParam();
    const auto parsed = ReadTraceBytes(c.bytes);
    ASSERT_TRUE(std::holds_alternative<TraceParseError>(parsed));
    EXPECT_EQ(std::get<TraceParseError>(parsed).line, c.line);
    EXPECT_EQ(std::get<TraceParseError>(parsed).text, c.text);
}

const std::string Header = "алгоритм: bfs\nфайл: a.txt\n";

// Mind the literals when editing. The zero-width space stands in a literal of its own, because a
// "c" right after \x8B would be read as another hex digit. The row with the zero byte needs the s
// suffix, as a string built from a plain literal would end at that byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrittenTraceRefusal,
    testing::Values(
        RefusalCase{"Empty", "", 0, "файл пуст: в нём нет хода алгоритма"},
        RefusalCase{"OnlyCommentsAndBlanks", "# ответ\n\n  \n", 0,
                    "файл пуст: в нём нет хода алгоритма"},
        RefusalCase{"UnknownAlgorithm", "алгоритм: prim\n", 1,
                    "неизвестный алгоритм «prim» (нужен dijkstra, bfs, dfs или kruskal)"},
        RefusalCase{"LabelBeforeTheFirstStep", Header + "f=1\n", 3,
                    "«f=1»: до строки «шаг 0» допустимы только строки заголовка (алгоритм:, "
                    "файл:, вершина:, разделитель:)"},
        RefusalCase{"StepWithoutANumber", Header + "шаг первый\n", 3,
                    "после слова «шаг» нужен номер шага: «шаг первый»"},
        RefusalCase{"Separator", Header + "разделитель: ;\n", 3,
                    "разделитель должен быть точкой или запятой"},
        RefusalCase{"NoFileLine", "алгоритм: bfs\nшаг 0\n", 0, "нет строки «файл: …»"},
        RefusalCase{"NoAlgorithmLine", "файл: a.txt\nшаг 0\n", 0, "нет строки «алгоритм: …»"},
        RefusalCase{"LineAfterTheEnd", Header + "конец: задача решена\nшаг 1\n", 4,
                    "после строки «конец: …» ничего не должно быть"},
        RefusalCase{"ZeroWidthSpace",
                    Header + "шаг 0\n\xE2\x80\x8B"
                             "c=1 0\n",
                    4, "невидимый символ <U+200B> в начале строки"},
        RefusalCase{"SecondByteOrderMark", "\xEF\xBB\xBF\xEF\xBB\xBF" + Header, 1,
                    "невидимый символ <U+FEFF> в начале строки"},
        RefusalCase{"Utf16", "\xFF\xFE\x30\x04", 0,
                    "файл не в UTF-8, а в UTF-16: сохраните его в UTF-8"},
        RefusalCase{"NulByte", Header + "шаг 0\nc=1\0 0\n"s, 4,
                    "файл не в UTF-8: в нём нулевой байт, это не текст"},
        // A stray byte in a UTF-8 text is not a Windows-1251 file.
        RefusalCase{"StrayByteInUtf8", Header + "шаг 0\nc=1 \xE9 0\n", 4,
                    "файл не в UTF-8: байт 0xE9 не складывается в букву, хотя другие буквы файла "
                    "в UTF-8"},
        RefusalCase{"NeitherUtf8NorWindows1251", "algorithm: bfs\n\x98\n", 2,
                    "файл не в UTF-8 и не в Windows-1251: байт 0x98"},
        RefusalCase{"Windows1251ThatIsNoTrace", "\xEF\xF0\xE8\xE2\xE5\xF2\n", 1,
                    "«привет»: до строки «шаг 0» допустимы только строки заголовка (алгоритм:, "
                    "файл:, вершина:, разделитель:) (файл не в UTF-8 и прочитан как "
                    "Windows-1251)"},
        RefusalCase{"Csv", "шаг,f=,d=,p=,строки,пояснение,сообщение\n0,f=0 1 0\n", 0,
                    "это ход алгоритма в CSV, а сравнивается только его текстовая форма (dstutor "
                    "trace … --format text)"},
        RefusalCase{"Html", "<!DOCTYPE html>\n<html lang=\"ru\">\n", 0,
                    "это ход алгоритма в HTML, а сравнивается только его текстовая форма "
                    "(dstutor trace … --format text)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Bytes that editors write for the same trace, all read as the trace itself.
struct EncodingCase {
    const char* name;
    std::string bytes;
    // What the reader must report as the encoding found. A byte order mark gives no value of its
    // own: such a file is still Utf8.
    TraceEncoding encoding;
};

std::ostream& operator<<(std::ostream& out, const EncodingCase& c) {
    return out << c.name;
}

class WrittenTraceEncoding : public testing::TestWithParam<EncodingCase> {};

TEST_P(WrittenTraceEncoding, ReadsTheTrace) {
    const EncodingCase& c = GetParam();
    const auto parsed = ReadTraceBytes(c.bytes);
    ASSERT_TRUE(std::holds_alternative<WrittenTrace>(parsed))
        << std::get<TraceParseError>(parsed).text;
    const WrittenTrace& written = std::get<WrittenTrace>(parsed);
    EXPECT_EQ(written.encoding, c.encoding);
    // Also shows that line ends are taken off whole: a "\r" left behind would be part of the name.
    EXPECT_EQ(written.header.file, "triangle.txt");
    EXPECT_TRUE(CompareTraces(TriangleDijkstra(), written).empty());
}

// Windows-1251, its keywords in capitals.
std::string Windows1251Trace() {
    std::string text = TriangleText;
    // Ends because the capitals put in no longer match the search. This is done before the
    // conversion, while the text and the searched word are both UTF-8.
    for (std::size_t at; (at = text.find("шаг")) != std::string::npos;)
        text.replace(at, std::string("шаг").size(), "ШАГ");
    return ToWindows1251(text);
}

std::string WithLineEnds(const std::string& end) {
    std::string text;
    // Working byte by byte is sound here, since in UTF-8 no byte of a longer character equals
    // "\n".
    for (const char c : TriangleText)
        text += c == '\n' ? end : std::string(1, c);
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrittenTraceEncoding,
    testing::Values(
        EncodingCase{"Utf8", TriangleText, TraceEncoding::Utf8},
        EncodingCase{"ByteOrderMark", "\xEF\xBB\xBF" + TriangleText, TraceEncoding::Utf8},
        EncodingCase{"WindowsLineEnds", WithLineEnds("\r\n"), TraceEncoding::Utf8},
        EncodingCase{"OldMacintoshLineEnds", WithLineEnds("\r"), TraceEncoding::Utf8},
        EncodingCase{"Windows1251", Windows1251Trace(), TraceEncoding::Windows1251},
        EncodingCase{"CapitalKeywords",
                     Replaced(Replaced(TriangleText, "алгоритм:", "Алгоритм:"), "конец:", "КОНЕЦ:"),
                     TraceEncoding::Utf8}),
    [](const auto& info) { return std::string(info.param.name); });

// What a command leaves behind: its exit code and both streams, kept apart so that a test can
// require one of them to be empty.
struct CommandRun {
    int code;
    std::string out;
    std::string err;
};

// Passes a comma as the command's own decimal separator, which is why a run without --separator
// writes "разделитель: ," in its header.
CommandRun Trace(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int code = RunTraceCommand(args, ',', out, err);
    return {code, out.str(), err.str()};
}

std::string Graph(const char* name) {
    return std::string(DSTUTOR_TEST_GRAPHS) + "/" + name;
}

// Fixes the three exit codes: 0 for a printed run, 1 for a graph that cannot be used, 2 for wrong
// or missing arguments.
TEST(TraceCommand, PrintsTheRunOrTheWindowsMessage) {
    const CommandRun run = Trace({"dijkstra", Graph("triangle.txt"), "--start", "2"});
    EXPECT_EQ(run.code, 0);
    EXPECT_NE(run.out.find("разделитель: ,\n"), std::string::npos);
    EXPECT_NE(run.out.find("конец: Задача решена\n"), std::string::npos);

    const CommandRun refused = Trace({"bfs", Graph("too-many-vertices.txt"), "--start", "1"});
    EXPECT_EQ(refused.code, 1);
    // A refused graph leaves standard output empty, so a redirected trace file never holds half a
    // run or an error text.
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "В файле должно быть от 1 до 100 вершин\n");

    // A graph "file" that is not a regular file is refused unopened, and named.
    const CommandRun folder = Trace({"bfs", DSTUTOR_TEST_GRAPHS, "--start", "1"});
    EXPECT_EQ(folder.code, 1);
    EXPECT_EQ(folder.err, std::string(DSTUTOR_TEST_GRAPHS) + ": это папка, а не файл графа\n");

    // The start is the teacher's to give, in the range of the graph's vertices.
    for (const std::vector<std::string>& start :
         std::vector<std::vector<std::string>>{{"dijkstra", Graph("triangle.txt")},
                                               {"dfs", Graph("triangle.txt"), "--start", "9"},
                                               {"bfs", Graph("triangle.txt"), "--start", "0"}}) {
        const CommandRun noStart = Trace(start);
        EXPECT_EQ(noStart.code, 2);
        // Only the first line of the error is compared, so whatever follows it may change freely.
        // The upper bound 3 is the vertex count of the graph, which has to be loaded before this
        // message can be given.
        EXPECT_EQ(noStart.err.substr(0, noStart.err.find('\n')),
                  "dstutor trace: нужна начальная вершина: --start K, K от 1 до 3");
        EXPECT_EQ(noStart.out, "");
    }

    EXPECT_EQ(Trace({"kruskal", Graph("triangle.txt"), "--format", "csv"})
                  .out.rfind("шаг,a=,b=,l=,строки,", 0),
              0u);
    // Each list breaks one rule: no arguments, an unknown algorithm, no file, a bad value, an
    // option without its value, a misspelt option, a start for the algorithm that takes none, a
    // second file.
    for (const std::vector<std::string>& wrong :
         std::vector<std::vector<std::string>>{{},
                                               {"prim", "x.txt"},
                                               {"bfs"},
                                               {"bfs", "x.txt", "--separator", ";"},
                                               {"bfs", "x.txt", "--format", "pdf"},
                                               {"bfs", "x.txt", "--start", "one"},
                                               {"bfs", "x.txt", "--start"},
                                               {"bfs", "x.txt", "--strat", "1"},
                                               {"kruskal", "x.txt", "--start", "1"},
                                               {"bfs", "x.txt", "y.txt"}})
        EXPECT_EQ(Trace(wrong).code, 2) << testing::PrintToString(wrong);
}

TEST(CheckCommand, FindsTheGraphBesideTheTraceAndGivesTheWorstCode) {
    // The process number in the name keeps test processes running at the same time out of each
    // other's files.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("dstutor-check-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The graph of the written traces: the points (0, 0), (3, 0), (0, 4), edges 1-2 and 1-3.
    std::ofstream(folder / "triangle.txt") << "3 2\n0 0\n3 0\n0 4\n1 2\n1 3\n";
    // The stream is a temporary, closed at the end of its statement, so the text is on disk before
    // a command opens the file. Returns the full path, which the command repeats in its output.
    const auto write = [&](const char* name, const std::string& text) {
        std::ofstream(folder / name) << text;
        return (folder / name).string();
    };
    // The trace names its graph as plain "triangle.txt", so the check succeeds only if that name
    // is looked up in the trace's own folder.
    const std::string good = write("good.txt", TriangleText);
    std::string wrongText = TriangleText;
    // The first "d=3 0 7" belongs to step 1, since step 0 still has inf there; hence the report
    // expected below is for step 1.
    wrongText.replace(wrongText.find("d=3 0 7"), 7, "d=3 0 8");
    const std::string wrong = write("wrong.txt", wrongText);

    const auto check = [](std::vector<std::string> args) {
        std::ostringstream out, err;
        const int code = RunCheckCommand(args, out, err);
        return CommandRun{code, out.str(), err.str()};
    };
    const CommandRun agree = check({good});
    EXPECT_EQ(agree.code, 0) << agree.err;
    EXPECT_EQ(agree.out, good + ": совпадает с программой, шагов после начала: 3.\n");
    // One code stands for all the files: a wrong trace turns the 0 of the good one into 1, and a
    // file that cannot be read turns it into 2.
    const CommandRun differ = check({good, wrong});
    EXPECT_EQ(differ.code, 1);
    EXPECT_NE(differ.out.find(wrong + ": Шаг 1, d=:"), std::string::npos);
    EXPECT_EQ(check({good, (folder / "missing.txt").string()}).code, 2);
    EXPECT_EQ(check({}).code, 2);
    std::filesystem::remove_all(folder);
}

} // namespace
