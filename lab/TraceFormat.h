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
// "шаг K" and the label texts one per line as the window shows them (the last step is the press
// that shows the final message), then "конец: " and that message. A trace written without its
// last step reads as well.
//
//   алгоритм: dijkstra
//   файл: input.txt
//   вершина: 2
//   разделитель: .
//   шаг 0
//   f=0 1 0
//   ...
//   шаг 3
//   ...
//   конец: Задача решена
std::string TraceText(const TraceHeader& header, const RunTrace& trace);

// Who reads a CSV trace: a script (comma-separated, as RFC 4180 writes it), or a spreadsheet set
// up for Russian, which parts its columns by ";" and takes a file without a byte-order mark for
// an 8-bit code page.
enum class CsvDialect { Plain, RussianSpreadsheet };

// One row per step: the step number, the label texts, the pseudo-code lines it ran, the sentence
// and the message; fields quoted where they must be. The spreadsheet's form starts with a UTF-8
// byte-order mark, parts its fields by ";" and ends its rows with CR LF; the label texts keep
// their decimal separator either way.
std::string TraceCsv(const RunTrace& trace, CsvDialect dialect = CsvDialect::Plain);

// A whole HTML page with the run as a table a teacher can print on A4: its title names the
// algorithm, the file and the start vertex, and the pseudo-code its line numbers refer to stands
// above the table.
std::string TraceHtml(const TraceHeader& header, const RunTrace& trace);

// How the bytes of a trace file were read.
enum class TraceEncoding { Utf8, Windows1251 };

// A text trace as read back: its header and, per step in the order written, the label lines as
// written (trimmed, tabs read as blanks). stepNumbers holds the K of each step's "шаг K" and
// stepLines the file line it stands on, so that the comparison can tell a skipped, a repeated or
// a renumbered step from a wrong one.
struct WrittenTrace {
    TraceHeader header;
    std::vector<std::vector<std::string>> steps;
    std::vector<int> stepNumbers;
    std::vector<int> stepLines;
    std::string message;
    // The lines of "файл: …" and "конец: …"; 0 where there is none.
    int fileLine = 0;
    int endLine = 0;
    TraceEncoding encoding = TraceEncoding::Utf8;
};

// Why a trace cannot be read; line is 0 when the fault is the whole file's (it is empty, it lacks
// a header line, it is a CSV).
struct TraceParseError {
    int line = 0;
    std::string text;
};

// Reads the text form from UTF-8 text. Blank lines and lines starting with "#" are skipped;
// blanks and tabs around a line and a carriage return at its end do not matter, a tab reads as a
// blank, and the keywords ("шаг", "конец:", the header's) are read in any case.
std::variant<WrittenTrace, TraceParseError> ParseTraceText(std::string_view text);

// Reads the bytes of a trace file as a student's editor may have saved them: a UTF-8 byte-order
// mark is skipped, and bytes that are not UTF-8 are read as Windows-1251 (encoding says so). Text
// that is neither, UTF-16 and a file with a NUL byte are refused as not UTF-8.
std::variant<WrittenTrace, TraceParseError> ReadTraceBytes(std::string_view bytes);
