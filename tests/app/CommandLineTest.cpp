// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: each command prints and exits before any window exists; anything else opens
// the program's windows as before.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace {

struct Case {
    const char* name;
    std::vector<std::string> arguments;
    bool handled;
    int status;            // when handled
    const char* firstLine; // of the standard output when it succeeded, else of the error output
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class CommandLine : public testing::TestWithParam<Case> {};

TEST_P(CommandLine, RunsTheNamedCommandOrLeavesTheArgumentsToTheWindows) {
    const Case& c = GetParam();
    std::vector<std::string> words = {"dstutor"};
    words.insert(words.end(), c.arguments.begin(), c.arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    std::ostringstream out, err;
    const std::optional<int> status =
        RunCommandLine(static_cast<int>(words.size()), argv.data(), out, err);
    ASSERT_EQ(status.has_value(), c.handled);
    if (!c.handled) {
        EXPECT_EQ(out.str(), "");
        return;
    }
    EXPECT_EQ(*status, c.status);
    if (c.status != 0) {
        EXPECT_EQ(err.str().substr(0, err.str().find('\n')), c.firstLine);
        return;
    }
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(out.str().substr(0, out.str().find('\n')), c.firstLine);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLine,
    testing::Values(
        Case{"none", {}, false, 0, ""},
        Case{"help", {"--help"}, true, 0, "Использование: dstutor [КОМАНДА]"},
        Case{"version", {"--version"}, true, 0, "dstutor " DSTUTOR_VERSION},
        // The table's other commands get the words after their own.
        Case{"trace_without_its_arguments",
             {"trace"},
             true,
             2,
             "Использование: dstutor trace dijkstra|bfs|dfs ФАЙЛ --start K "
             "[--separator .|,] [--format text|csv|csv-ru|html]"},
        Case{"check_without_a_trace",
             {"check"},
             true,
             2,
             "Использование: dstutor check [--all] ХОД-АЛГОРИТМА..."},
        // Each command prints its own help, wherever --help stands among its words.
        Case{"trace_help",
             {"trace", "--help"},
             true,
             0,
             "Использование: dstutor trace dijkstra|bfs|dfs ФАЙЛ --start K "
             "[--separator .|,] [--format text|csv|csv-ru|html]"},
        Case{"trace_help_after_arguments",
             {"trace", "bfs", "--help"},
             true,
             0,
             "Использование: dstutor trace dijkstra|bfs|dfs ФАЙЛ --start K "
             "[--separator .|,] [--format text|csv|csv-ru|html]"},
        Case{"check_help",
             {"check", "--help"},
             true,
             0,
             "Использование: dstutor check [--all] ХОД-АЛГОРИТМА..."},
        Case{"edit_help", {"edit", "--help"}, true, 0, "Использование: dstutor edit [ФАЙЛ]"},
        // Refused before any window opens.
        Case{"edit_with_two_files",
             {"edit", "a.txt", "b.txt"},
             true,
             2,
             "dstutor edit: укажите не больше одного файла графа"},
        Case{"edit_with_an_unknown_option",
             {"edit", "--new"},
             true,
             2,
             "dstutor edit: неизвестный параметр «--new»"},
        Case{"mistyped_command",
             {"trce", "dijkstra", "input.txt"},
             true,
             2,
             "dstutor: неизвестная команда «trce»; может быть, «trace»?"},
        Case{"mistyped_option",
             {"--hlep"},
             true,
             2,
             "dstutor: неизвестный параметр «--hlep»; может быть, «--help»?"},
        Case{"unknown_word", {"graph.txt"}, true, 2, "dstutor: неизвестная команда «graph.txt»"},
        Case{"unknown_option", {"-x"}, true, 2, "dstutor: неизвестный параметр «-x»"},
        // The toolkit's own options open the windows as before.
        Case{"qt_platform_option", {"-platform", "offscreen"}, false, 0, ""},
        Case{"qt_option_with_two_dashes", {"--platform", "offscreen"}, false, 0, ""},
        Case{"qt_option_with_its_value", {"-style=fusion"}, false, 0, ""},
        Case{"help_after_another_word", {"-platform", "--help"}, false, 0, ""}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(CommandLineHelp, ListsEveryCommandOfTheTable) {
    std::ostringstream out, err;
    char program[] = "dstutor", help[] = "--help";
    char* argv[] = {program, help, nullptr};
    ASSERT_EQ(RunCommandLine(2, argv, out, err), 0);
    for (const Command& command : Commands())
        EXPECT_NE(out.str().find(std::string(command.usage)), std::string::npos) << command.usage;
}

// What the real program does, run by a shell with no display at all; the output goes where
// the command line sends it.
struct ProgramRun {
    int status;
    std::string output; // the standard output and error output together
};

ProgramRun RunProgram(const std::string& arguments) {
    // A window opened by mistake would wait for a display that never comes: the bound says so.
    const std::string line =
        std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 ") +
        DSTUTOR_PROGRAM + " 2>&1 " + arguments;
    FILE* pipe = ::popen(line.c_str(), "r");
    if (pipe == nullptr)
        return {-1, "popen failed"};
    std::string output;
    std::array<char, 4096> buffer;
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        output.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

struct ProgramCase {
    const char* name;
    std::string arguments;
    int status;
    std::string output; // a part of what it prints
};

void PrintTo(const ProgramCase& c, std::ostream* out) {
    *out << c.name;
}

class CommandLineProgram : public testing::TestWithParam<ProgramCase> {};

TEST_P(CommandLineProgram, ExitsWithoutADisplay) {
    const ProgramCase& c = GetParam();
    const ProgramRun run = RunProgram(c.arguments);
    EXPECT_EQ(run.status, c.status) << run.output;
    EXPECT_NE(run.output.find(c.output), std::string::npos) << run.output;
}

const std::string Samples = DSTUTOR_SAMPLES;

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineProgram,
    testing::Values(
        ProgramCase{"help", "--help", 0, "dstutor"},
        ProgramCase{"version", "--version", 0, "dstutor"},
        ProgramCase{"mistyped_command", "trce dijkstra input.txt", 2, "неизвестная команда «trce»"},
        ProgramCase{"mistyped_option", "--hlep", 2, "неизвестный параметр «--hlep»"},
        ProgramCase{"edit_help", "edit --help", 0, "dstutor edit [ФАЙЛ]"},
        // Output that cannot be written is a failure with a message, not an empty answer key.
        ProgramCase{"trace_to_a_full_disk",
                    "trace dijkstra " + Samples + "/input.txt --start 1 >/dev/full", 3,
                    "dstutor trace: ход алгоритма не записан"},
        ProgramCase{"help_to_a_full_disk", "trace --help >/dev/full", 3,
                    "dstutor: вывод не записан"}),
    [](const testing::TestParamInfo<ProgramCase>& info) { return std::string(info.param.name); });

// The check's answer lost on a full disk fails the command, though the trace matched.
TEST(CommandLineProgramOutput, CheckFailsWhenItsOutputIsLost) {
    const std::string trace = testing::TempDir() + "dstutor-full-disk-trace.txt";
    const ProgramRun written =
        RunProgram("trace bfs " + Samples + "/shirina.txt --start 1 >" + trace);
    ASSERT_EQ(written.status, 0) << written.output;
    EXPECT_EQ(RunProgram("check " + trace + " >/dev/null").status, 0);
    const ProgramRun lost = RunProgram("check " + trace + " >/dev/full");
    EXPECT_EQ(lost.status, 3);
    EXPECT_EQ(lost.output, "dstutor check: итог сравнения не записан: вывод не принимает данные "
                           "(диск полон?)\n");
    std::remove(trace.c_str());
}

} // namespace
