// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/EditorGraph.h"

#include <string>
#include <vector>

// What the graph windows' picture or labels will hide or show oddly.
enum class GraphWarningKind {
    // Two or more vertices whose squares fall on the same pixel.
    SamePlace,
    // A vertex inside the line between two others, where the picture draws that line: the edge
    // between the two, or an edge from each of them to the vertex. Which of these the file holds
    // cannot be told from the picture.
    VertexOnEdge,
    // An edge drawn along one of the axes.
    EdgeOnAxis,
    // An edge longer than NoPathAbove: the Dijkstra window's distance label shows "inf" for it.
    LongEdge,
    // An edge from a vertex to itself: a line of no length.
    SelfLoop,
    // The same pair of vertices listed more than once.
    DuplicateEdge,
};

struct GraphWarning {
    GraphWarningKind kind = GraphWarningKind::SamePlace;
    // The vertices concerned, in the order the text names them.
    std::vector<int> vertices;
    // What a teacher reads, in Russian.
    std::string text;

    friend bool operator==(const GraphWarning&, const GraphWarning&) = default;
};

// Every warning for the graph, kind by kind in the order of the enumeration, and within a kind
// by the vertices concerned. Positions are those of the graph windows' picture in a window of
// 800 by 600 pixels.
std::vector<GraphWarning> FindGraphWarnings(const EditorGraph& graph);

// The warnings as the editor lists them, one row for each kind the graph has, in the order of
// the enumeration. A kind found once keeps its warning; several of a kind become one warning
// that names every case, its vertices those of all of them. Vertices on one line that the
// picture draws as one line make one case, named by the vertices in their order along it.
std::vector<GraphWarning> GroupGraphWarnings(const EditorGraph& graph,
                                             const std::vector<GraphWarning>& warnings);
