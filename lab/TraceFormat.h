// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "algorithms/RunTrace.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// What a trace is a trace of: the command line's algorithm, file, start vertex and separator.
struct TraceHeader {
    TraceAlgorithm algorithm = TraceAlgorithm::Dijkstra;
    std::string file;
    int start = 0;
    char separator = '.';
};

// The text form, which a student can also write by hand: four header lines, then for each step
// "шаг K" and the label texts one per line as the window shows them, then "конец: " and the final
// message.
//
//   алгоритм: dijkstra
//   файл: input.txt
//   вершина: 2
//   разделитель: .
//   шаг 0
//   f=0 1 0
//   ...
//   конец: Задача решена
std::string TraceText(const TraceHeader& header, const RunTrace& trace);

// One row per step: the step number, the label texts, the pseudo-code lines it ran, the sentence
// and the message; fields quoted where they must be.
std::string TraceCsv(const RunTrace& trace);

// A whole HTML page with the run as a table a teacher can print; title names the run.
std::string TraceHtml(const std::string& title, const RunTrace& trace);

// A text trace as read back: its header and, per step, the label lines as written.
struct WrittenTrace {
    TraceHeader header;
    std::vector<std::vector<std::string>> steps;
    std::string message;
};

struct TraceParseError {
    int line = 0;
    std::string text;
};

// Reads the text form. Blank lines and lines starting with "#" are skipped; trailing blanks and
// a carriage return at a line's end do not matter.
std::variant<WrittenTrace, TraceParseError> ParseTraceText(std::string_view text);
