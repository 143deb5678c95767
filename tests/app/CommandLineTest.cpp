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

namespace {

struct Case {
    const char* name;
    std::vector<std::string> arguments;
    bool handled;
    int status;            // when handled
    const char* firstLine; // of the standard output, when handled and it succeeded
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
        EXPECT_NE(err.str(), "") << "a refused command says why";
        return;
    }
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(out.str().substr(0, out.str().find('\n')), c.firstLine);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLine,
    testing::Values(Case{"none", {}, false, 0, ""},
                    Case{"help", {"--help"}, true, 0, "Использование: dstutor [КОМАНДА]"},
                    Case{"version", {"--version"}, true, 0, "dstutor " DSTUTOR_VERSION},
                    // The table's other commands get the words after their own.
                    Case{"trace_without_its_arguments", {"trace"}, true, 2, ""},
                    Case{"check_without_a_trace", {"check"}, true, 2, ""},
                    // Refused before any window opens.
                    Case{"edit_with_two_files", {"edit", "a.txt", "b.txt"}, true, 2, ""},
                    Case{"qt_platform_option", {"-platform", "offscreen"}, false, 0, ""},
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

// The real program prints and exits with no display at all: it opens no window for it.
TEST(CommandLineProgram, PrintsAndExitsWithoutADisplay) {
    for (const char* command : {"--help", "--version"}) {
        SCOPED_TRACE(command);
        const std::string line =
            std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ") + DSTUTOR_PROGRAM +
            " " + command + " 2>&1";
        FILE* pipe = ::popen(line.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string output;
        std::array<char, 4096> buffer;
        for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
            output.append(buffer.data(), n);
        EXPECT_EQ(::pclose(pipe), 0) << output;
        EXPECT_NE(output.find("dstutor"), std::string::npos) << output;
    }
}

} // namespace
