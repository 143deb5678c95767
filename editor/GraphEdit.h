// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/EditorGraph.h"

#include <cstddef>
#include <utility>
#include <vector>

enum class GraphEditKind { AddVertex, MoveVertex, DeleteVertex, AddEdge, DeleteEdges };

// One change of the edited graph, with what it takes to undo it.
struct GraphEdit {
    // An edge record and its place in the list of edges.
    using PlacedEdge = std::pair<std::size_t, GraphEdgeRecord>;

    GraphEditKind kind = GraphEditKind::AddVertex;
    // The vertex added, moved or deleted.
    int vertex = 0;
    // Where the vertex stood before and after the change; a vertex added or deleted has its
    // place in both.
    EditorVertex before;
    EditorVertex after;
    // The edge added, or the edges deleted (those of a deleted vertex too), in ascending order of
    // their places before the change.
    std::vector<PlacedEdge> edges;
};

// Makes the change; the graph must be as it was when the change was recorded.
void ApplyEdit(EditorGraph& graph, const GraphEdit& edit);
// Takes the change back; the graph must be as ApplyEdit left it.
void RevertEdit(EditorGraph& graph, const GraphEdit& edit);
