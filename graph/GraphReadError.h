// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/TGraphData.h"

#include <string>
#include <string_view>

enum class GraphReadErrorKind {
    // No such file, not a regular file, no right to read it, or too large to be a graph.
    CannotOpen,
    // A token that is not a number of the kind its place in the file needs.
    InvalidNumber,
    // An integer, as written, beyond the 32 bits an integer of the file has.
    IntegerRange,
    // A vertex count outside 1..MaxVertices.
    VertexCount,
    // An edge whose end is not a vertex of the graph.
    VertexOutOfRange,
    // The file ends before the edges that its first line announces.
    EdgesMissing,
};

// Why a graph file was refused.
struct GraphReadError {
    GraphReadErrorKind kind = GraphReadErrorKind::CannotOpen;
    // 1-based line of the offending number (the line where the file ends for a missing one);
    // 0 when no line is concerned.
    int line = 0;
    // The offending token as read (InvalidNumber) or the offending number in decimal.
    std::string text;
    // The graph's vertex count, for VertexOutOfRange.
    int vertexCount = 0;
    // For EdgesMissing: the edges the first line announces, and those read before the end.
    int edgesExpected = 0;
    int edgesRead = 0;
};

// Whether the window shows the refusal as an error (a fault in the file's text) rather than as
// information about what the program accepts.
bool IsTextFault(GraphReadErrorKind kind);

// The Russian text the graph window's message box shows for a refused file.
std::string GraphReadErrorMessage(const GraphReadError& error, std::string_view fileName);
