// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// What one command of the command line is: the word that names it, how it is written and what it
// does, for the help text, the whole help that "COMMAND --help" prints (empty for the commands
// that are themselves a help), and what it runs. A command gets the arguments after its own word
// and returns the program's exit status; it runs before any window exists.
struct Command {
    std::string_view word;
    std::string_view usage;
    std::string_view summary;
    std::string_view help;
    std::function<int(std::span<char* const> arguments, std::ostream& out, std::ostream& err)> run;
};

// The program's commands, in the order the help text lists them.
const std::vector<Command>& Commands();

// The exit status of a command line that names no command the program or the toolkit knows.
inline constexpr int CommandLineUsage = 2;

// Runs the command that the first argument names and returns its exit status; "COMMAND --help"
// prints the command's help instead. Returns nothing when there is no argument or the first is
// one of the toolkit's own options (-platform, -style, …): the program then opens its windows as
// usual. Any other first word is a usage error, reported on err before any window exists. A
// command whose output cannot be written fails, whatever it returned.
std::optional<int> RunCommandLine(int argc, char* const* argv, std::ostream& out,
                                  std::ostream& err);
