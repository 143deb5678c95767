// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/GraphReadError.h"
#include "graph/TGraphData.h"
#include "graph/WeightRule.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A freshly read graph, or why the file was refused. The window replaces its graph only when
// the read succeeds, so a refused file leaves it as it was.
using GraphReadResult = std::variant<TGraphData, GraphReadError>;

// Files larger than this are refused unread: a graph of 100 vertices takes a few kilobytes, and
// even a file padded with a million blank lines is far below it.
inline constexpr std::size_t MaxGraphFileBytes = 256u * 1024 * 1024;

// Builds a graph from the bytes of a graph file under the window's weight rule.
//
// The file holds n and m on its first line, then n records of two reals (a vertex's x and y),
// then m records of two integers (the ends of an edge); CompleteEuclidean reads n alone and no
// edge records. Numbers are runs of bytes above the blank, separated by blanks, tabs and line
// breaks, so a record may run over several lines; after the last number of a record the rest of
// its line is skipped. A number missing at the end of the file reads 0. Only a line feed ends a
// line: a carriage return is a separator like a blank, so a file whose lines end with a carriage
// return alone is one long line. A UTF-8 byte-order mark at the very start is skipped.
//
// Refused: a token that is not a number (InvalidNumber, with its line), n outside
// 1..MaxVertices (VertexCount, checked before anything after n is read), an edge end outside
// 1..n (VertexOutOfRange, with the line of that number). A negative m reads no edges.
GraphReadResult ReadGraphFile(std::string_view bytes, WeightRule rule);

// One edge record of a graph file: the two vertex numbers as written.
struct GraphEdgeRecord {
    int from = 0;
    int to = 0;
    friend bool operator==(const GraphEdgeRecord&, const GraphEdgeRecord&) = default;
};

// As above, and when the read succeeds, edges holds the edge records in the order of the file
// (none under CompleteEuclidean), listed twice or in both directions as written.
GraphReadResult ReadGraphFile(std::string_view bytes, WeightRule rule,
                              std::vector<GraphEdgeRecord>& edges);

// A real in the reader's own grammar: an optional sign, digits with an optional point and
// fraction, an optional exponent. No value for anything else or a magnitude beyond the double
// range; a magnitude below it reads 0.
std::optional<double> ParseGraphReal(std::string_view text);

// Reads the file named exactly as typed (relative to the current folder unless it holds a path)
// and builds its graph. An empty name, a name that is not a regular file (a folder, a FIFO, a
// device), an unreadable file or one over MaxGraphFileBytes give CannotOpen.
GraphReadResult LoadGraphFile(const std::string& path, WeightRule rule);

// The bytes of the named graph file, opened as LoadGraphFile opens it; no value where
// LoadGraphFile gives CannotOpen.
std::optional<std::string> LoadGraphFileBytes(const std::string& path);
