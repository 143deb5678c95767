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
    // A vertex count outside 1..MaxVertices.
    VertexCount,
    // An edge whose end is not a vertex of the graph; a number missing at the end of the file
    // reads 0 and lands here.
    VertexOutOfRange,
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
};

// The Russian text the graph window's message box shows for a refused file.
std::string GraphReadErrorMessage(const GraphReadError& error, std::string_view fileName);
