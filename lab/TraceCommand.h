// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

// The exit statuses of the teacher's commands.
inline constexpr int CommandSucceeded = 0;
// trace: the window refuses the graph file; check: a trace differs from the program's run.
inline constexpr int CommandRefused = 1;
// Wrong arguments; check: a trace or its graph file cannot be read.
inline constexpr int CommandUsage = 2;
// The output could not be written (a full disk, a closed pipe): what was asked for is lost.
inline constexpr int CommandOutputLost = 3;

// Trace files larger than this are refused unread: the run of a hundred vertices takes well
// under a megabyte, and a file of this size read as lines still fits in memory many times over.
inline constexpr std::size_t MaxTraceFileBytes = 16u * 1024 * 1024;

// The teacher's answer key on the command line; no window opens.
//
//   dstutor trace dijkstra|bfs|dfs FILE --start K [--separator .|,] [--format text|csv|csv-ru|html]
//   dstutor trace kruskal FILE [--separator .|,] [--format text|csv|csv-ru|html]
//
// prints each step's label texts as the window shows them and the final message. A graph file
// the window refuses prints the window's message to err and gives CommandRefused.
int RunTraceCommand(std::span<const std::string> args, char defaultSeparator, std::ostream& out,
                    std::ostream& err);

//   dstutor check [--all] TRACE-FILE...
//
// compares each written trace (the text form of trace) with the program's run and reports the
// first step and label that differ, or with --all every one and their count. Gives
// CommandSucceeded when every trace matches, CommandRefused when one differs, CommandUsage when a
// trace or its graph file cannot be read; each refused file gets one line on err.
int RunCheckCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err);

// What "dstutor trace --help" and "dstutor check --help" print.
std::string_view TraceCommandHelp();
std::string_view CheckCommandHelp();
