// SPDX-License-Identifier: GPL-3.0-or-later
// The check command on written traces in a folder: what it prints for each, on which stream, and
// its exit status; a trace that is readable but wrong differs, one that cannot be read says why
// in one line that names the file.
#include "lab/TraceCommand.h"
#include "tests/lab/Windows1251Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace {

// Three vertices at (0,0), (3,0) and (0,4), joined only by the edges 1-2 and 1-3, whose lengths
// are 3 and 4. There is no edge 2-3, so from vertex 2 the third vertex is reached through the
// first, at 3 + 4 = 7.
const std::string Triangle = "3 2\n0 0\n3 0\n0 4\n1 2\n1 3\n";

const std::string Good = "алгоритм: dijkstra\n"
                         "файл: triangle.txt\n"
                         "вершина: 2\n"
                         "разделитель: .\n"
                         "шаг 0\n"
                         "f=0 1 0\n"
                         "d=3 0 inf\n"
                         "p=2 0 2\n"
                         "шаг 1\n"
                         "f=1 1 0\n"
                         "d=3 0 7\n"
                         "p=2 0 1\n"
                         "шаг 2\n"
                         "f=1 1 1\n"
                         "d=3 0 7\n"
                         "p=2 0 1\n"
                         "конец: Задача решена\n";

// Changes the first occurrence only and works on its own copy, so the shared trace stays intact
// for the other cases.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    // A pattern that isn't found leaves the text as it was, so a case built this way must quote
    // the trace exactly, line breaks included.
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

struct CheckCase {
    // Becomes the test's name in gtest through the lambda at the end of the instantiation, so it
    // must be unique and hold only letters, digits or underscores.
    const char* name;
    std::string trace;
    // Placed before the trace's path on the command line.
    std::vector<std::string> options;
    // 0 when the trace matches, 1 when it differs, 2 when nothing could be compared: an unusable
    // trace or graph, a bad start vertex or an unknown option.
    int code;
    // "{trace}" stands for the trace's path and "{folder}" for its folder.
    std::string out;
    // Not only for failures: the Windows-1251 case exits with 0 and still expects a notice here.
    std::string err;
};

// gtest prints a failing parameter with this operator, so a failure shows the case's short name
// instead of the whole structure.
std::ostream& operator<<(std::ostream& out, const CheckCase& c) {
    return out << c.name;
}

// Fills in the paths that are known only at run time, so the expected messages can be written as
// constants.
std::string Expanded(std::string text, const std::string& trace, const std::string& folder) {
    // Each mark is replaced until none is left, and every search starts again from the beginning
    // of the text. A value must therefore not contain its own mark, or the loop would not end.
    for (const auto& [mark, value] : {std::pair<std::string, std::string>{"{trace}", trace},
                                      std::pair<std::string, std::string>{"{folder}", folder}})
        for (std::size_t at; (at = text.find(mark)) != std::string::npos;)
            text.replace(at, mark.size(), value);
    return text;
}

class CheckCommand : public testing::TestWithParam<CheckCase> {
  protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        folder_ = std::filesystem::temp_directory_path() /
                  ("dstutor-check-command-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before the command reads it.
        std::ofstream(folder_ / "triangle.txt") << Triangle;
        // Starts with a letter where a number is expected, for the case that wants the graph
        // reader's own message passed on.
        std::ofstream(folder_ / "letters.txt") << "x 2\n";
        // A folder under a name that a trace gives as its graph file.
        std::filesystem::create_directories(folder_ / "graphs");
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
};

TEST_P(CheckCommand, PrintsAndExitsAsTheTraceDeserves) {
    const CheckCase& c = GetParam();
    const std::string trace = (folder_ / "ответ.txt").string();
    // Binary mode keeps the bytes exactly as the case gives them, which the Windows-1251 trace
    // depends on.
    std::ofstream(trace, std::ios::binary) << c.trace;
    std::vector<std::string> args = c.options;
    args.push_back(trace);
    std::ostringstream out, err;
    EXPECT_EQ(RunCheckCommand(args, out, err), c.code);
    // Both streams are compared whole, so an extra line, or one sent to the wrong stream, fails
    // the case.
    EXPECT_EQ(out.str(), Expanded(c.out, trace, folder_.string()));
    EXPECT_EQ(err.str(), Expanded(c.err, trace, folder_.string()));
}

// Two differences: the last distance of step 1 (8 for 7) and the closing message. The d= and p=
// lines are the same in steps 1 and 2, so the pattern runs on into «шаг 2» to pin the first of
// them. It is built from Good during static initialisation and has to stay below it.
const std::string TwoWrong =
    Replaced(Replaced(Good, "d=3 0 7\np=2 0 1\nшаг 2", "d=3 0 8\np=2 0 1\nшаг 2"),
             "конец: Задача решена", "конец: готово");

// Where steps are renumbered from one, the replacements go from the highest down: 2 to 3, 1 to 2,
// 0 to 1. Starting with 0 would leave two «шаг 1» headings, and the next replacement would hit the
// one just renamed.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckCommand,
    testing::Values(
        CheckCase{"Matches",
                  Good,
                  {},
                  0,
                  "{trace}: совпадает с программой, шагов после начала: 3.\n",
                  ""},
        CheckCase{"FirstDifferenceAndTheCount",
                  TwoWrong,
                  {},
                  1,
                  "{trace}: Шаг 1, d=: программа показывает «d=3 0 7», в ответе «d=3 0 8». "
                  "Всего отличий: 2 (все показывает --all).\n",
                  ""},
        CheckCase{"AllDifferencesAndTheirCount",
                  TwoWrong,
                  {"--all"},
                  1,
                  "{trace}: Шаг 1, d=: программа показывает «d=3 0 7», в ответе «d=3 0 8».\n"
                  "{trace}: Шаг 3, сообщение: программа показывает «Задача решена», в ответе "
                  "«готово».\n"
                  "{trace}: отличий от программы: 2.\n",
                  ""},
        // Readable but wrong: each differs, none is unreadable.
        CheckCase{"SkippedStep",
                  Replaced(Good, "шаг 1\nf=1 1 0\nd=3 0 7\np=2 0 1\n", ""),
                  {},
                  1,
                  "{trace}: Шаг 1: в ответе нет этого шага, а у программы шагов после начала: "
                  "3.\n",
                  ""},
        CheckCase{"RepeatedStep",
                  Replaced(Good, "шаг 2", "шаг 1"),
                  {"--all"},
                  1,
                  "{trace}: Шаг 1: в ответе этот шаг записан ещё раз, в строке 13 (впервые в "
                  "строке 9); сравнивается первая запись.\n"
                  "{trace}: Шаг 2: в ответе нет этого шага, а у программы шагов после начала: "
                  "3.\n"
                  "{trace}: отличий от программы: 2.\n",
                  ""},
        CheckCase{"StepsCountedFromOne",
                  Replaced(Replaced(Replaced(Good, "шаг 2", "шаг 3"), "шаг 1", "шаг 2"), "шаг 0",
                           "шаг 1"),
                  {},
                  1,
                  "{trace}: Шаг 0: шаги нумеруются с 0, а в ответе первый шаг — «шаг 1»; дальше "
                  "шаги ответа сравниваются по порядку.\n",
                  ""},
        CheckCase{"Windows1251IsReadAndSaidSo",
                  ToWindows1251(Good),
                  {},
                  0,
                  "{trace}: совпадает с программой, шагов после начала: 3.\n",
                  "{trace}: файл не в UTF-8, прочитан как Windows-1251\n"},
        CheckCase{"EmptyTraceHasNoLineZero",
                  "",
                  {},
                  2,
                  "",
                  "{trace}: файл пуст: в нём нет хода алгоритма\n"},
        CheckCase{"CsvTrace",
                  "шаг,f=,d=,p=,строки,пояснение,сообщение\n0,f=0 1 0\n",
                  {},
                  2,
                  "",
                  "{trace}: это ход алгоритма в CSV, а сравнивается только его текстовая форма "
                  "(dstutor trace … --format text)\n"},
        CheckCase{"MissingGraphIsNamed",
                  Replaced(Good, "triangle.txt", "nowhere.txt"),
                  {},
                  2,
                  "",
                  "{trace}, строка 2: нет файла графа «nowhere.txt» ни как назван, ни рядом с "
                  "ходом алгоритма ({folder}/nowhere.txt)\n"},
        CheckCase{"GraphTheWindowRefuses",
                  Replaced(Good, "triangle.txt", "letters.txt"),
                  {},
                  2,
                  "",
                  "{trace}: файл графа не читается: Файл {folder}/letters.txt, строка 1: «x» не "
                  "является числом\n"},
        CheckCase{"GraphIsAFolder",
                  Replaced(Good, "triangle.txt", "graphs"),
                  {},
                  2,
                  "",
                  "{trace}: файл графа не читается: {folder}/graphs: это папка, а не файл графа\n"},
        CheckCase{"NoStartVertex",
                  Replaced(Good, "вершина: 2\n", ""),
                  {},
                  2,
                  "",
                  "{trace}: нужна начальная вершина: строка «вершина: K», K от 1 до 3\n"},
        CheckCase{"StartBeyondTheGraph",
                  Replaced(Good, "вершина: 2", "вершина: 4"),
                  {},
                  2,
                  "",
                  "{trace}: нужна начальная вершина: строка «вершина: K», K от 1 до 3\n"},
        CheckCase{"UnknownOption",
                  Good,
                  {"--al"},
                  2,
                  "",
                  "dstutor check: неизвестный параметр «--al»\n"
                  "Использование: dstutor check [--all] ХОД-АЛГОРИТМА...\n"
                  "Подробнее: dstutor check --help\n"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
