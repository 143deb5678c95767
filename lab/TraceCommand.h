// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <span>
#include <string>

// The teacher's answer key on the command line; no window opens.
//
//   dstutor trace dijkstra|bfs|dfs|kruskal FILE [--start K] [--separator .|,]
//                 [--format text|csv|html]
//
// prints each step's label texts as the window shows them and the final message. A file the
// window refuses prints the window's message to err and gives 1; wrong arguments give 2.
int RunTraceCommand(std::span<const std::string> args, char defaultSeparator, std::ostream& out,
                    std::ostream& err);

//   dstutor check TRACE-FILE...
//
// compares each written trace (the text form of trace) with the program's run and reports the
// first step and label that differ. Gives 0 when every trace matches, 1 when one differs, 2 when
// a trace or its graph file cannot be read.
int RunCheckCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err);
