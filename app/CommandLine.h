// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// What one command of the command line is: the word that names it, how it is written and what it
// does, for the help text, and what it runs. A command gets the arguments after its own word and
// returns the program's exit status; it runs before any window exists.
struct Command {
    std::string_view word;
    std::string_view usage;
    std::string_view summary;
    std::function<int(std::span<char* const> arguments, std::ostream& out, std::ostream& err)> run;
};

// The program's commands, in the order the help text lists them.
const std::vector<Command>& Commands();

// Runs the command that the first argument names and returns its exit status. Without one (no
// argument, or one the table does not know, such as Qt's own -platform), returns nothing and the
// program opens its windows as usual.
std::optional<int> RunCommandLine(int argc, char* const* argv, std::ostream& out,
                                  std::ostream& err);
