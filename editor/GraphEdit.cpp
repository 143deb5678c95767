// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/GraphEdit.h"

#include <iterator>

namespace {
// Carries out one recorded change on a graph, or takes it back, by editing the vertex and edge
// lists in place. Recorded edge places are those from before a deletion, so erasing runs from the
// highest place down and inserting from the lowest up, which keeps the places still to come valid.
// Vertex numbers stored in edges are shifted whenever a vertex enters or leaves the list.
void EraseEdges(EditorGraph& graph, const std::vector<GraphEdit::PlacedEdge>& edges) {
    for (auto placed = edges.rbegin(); placed != edges.rend(); ++placed)
        graph.edges.erase(graph.edges.begin() + std::ptrdiff_t(placed->first));
}

// With places 1 and 3, the record for 1 goes in first, so that place 3 already counts it.
void InsertEdges(EditorGraph& graph, const std::vector<GraphEdit::PlacedEdge>& edges) {
    for (const auto& [place, edge] : edges)
        graph.edges.insert(graph.edges.begin() + std::ptrdiff_t(place), edge);
}

// Moves the numbers of the vertices from the given one on by delta, in every edge.
void Renumber(EditorGraph& graph, int from, int delta) {
    for (GraphEdgeRecord& edge : graph.edges) {
        if (edge.from >= from)
            edge.from += delta;
        if (edge.to >= from)
            edge.to += delta;
    }
}
} // namespace

void ApplyEdit(EditorGraph& graph, const GraphEdit& edit) {
    switch (edit.kind) {
    case GraphEditKind::AddVertex:
        graph.vertices.insert(graph.vertices.begin() + (edit.vertex - 1), edit.after);
        Renumber(graph, edit.vertex, +1);
        break;
    case GraphEditKind::MoveVertex:
        graph.vertices[std::size_t(edit.vertex - 1)] = edit.after;
        break;
    case GraphEditKind::DeleteVertex:
        EraseEdges(graph, edit.edges);
        graph.vertices.erase(graph.vertices.begin() + (edit.vertex - 1));
        // With vertex 3 gone, an edge 2–5 becomes 2–4; no edge left in the list ends at 3.
        Renumber(graph, edit.vertex + 1, -1);
        break;
    case GraphEditKind::AddEdge:
        InsertEdges(graph, edit.edges);
        break;
    case GraphEditKind::DeleteEdges:
        EraseEdges(graph, edit.edges);
        break;
    }
}

void RevertEdit(EditorGraph& graph, const GraphEdit& edit) {
    switch (edit.kind) {
    case GraphEditKind::AddVertex:
        graph.vertices.erase(graph.vertices.begin() + (edit.vertex - 1));
        Renumber(graph, edit.vertex + 1, -1);
        break;
    case GraphEditKind::MoveVertex:
        graph.vertices[std::size_t(edit.vertex - 1)] = edit.before;
        break;
    case GraphEditKind::DeleteVertex:
        // Must come before InsertEdges: the recorded edges still hold their old numbers, and would
        // be shifted a second time if they were already back in the list.
        Renumber(graph, edit.vertex, +1);
        graph.vertices.insert(graph.vertices.begin() + (edit.vertex - 1), edit.before);
        InsertEdges(graph, edit.edges);
        break;
    case GraphEditKind::AddEdge:
        EraseEdges(graph, edit.edges);
        break;
    case GraphEditKind::DeleteEdges:
        InsertEdges(graph, edit.edges);
        break;
    }
}
