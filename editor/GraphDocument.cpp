// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/GraphDocument.h"

#include "graph/TGraphData.h"
#include "text/NumberText.h"

#include <cmath>

// Keeps a graph under edit together with its undo and redo history, and words the refusals for the
// user. Each editing method checks its arguments first and returns a refusal with nothing changed,
// or builds a GraphEdit with what both directions need and gives it to Record, which applies it
// and appends it to done_. Undo and Redo pass the latest edit between done_ and undone_. The
// document counts as saved while the length of done_ equals savedDepth_.
std::string EditRefusalText(EditResult result) {
    switch (result) {
    case EditResult::Done:
    case EditResult::Unchanged:
        break;
    case EditResult::TooManyVertices:
        return "В графе может быть не больше " + IntToStr(MaxVertices) +
               " вершин: окна не прочтут файл с большим числом";
    case EditResult::NotFinite:
        return "Координата должна быть конечным числом";
    case EditResult::NoSuchVertex:
        return "Нет вершины с таким номером";
    case EditResult::NoSuchEdge:
        return "Нет ребра с таким номером";
    }
    return {};
}

bool GraphDocument::HasVertex(int vertex) const {
    return vertex >= 1 && vertex <= graph_.VertexCount();
}

EditResult GraphDocument::Record(GraphEdit edit) {
    ApplyEdit(graph_, edit);
    // The saved state lies among the undone edits, which are about to be dropped, so no depth may
    // match it again. Saved at depth 3 and undone to 1, two new edits would reach 3 with another
    // graph and look saved; -1 equals no size.
    if (savedDepth_ > static_cast<long long>(done_.size()))
        savedDepth_ = -1;
    done_.push_back(std::move(edit));
    // The undone edits were recorded against a graph that this edit has changed, so they can no
    // longer be redone.
    undone_.clear();
    return EditResult::Done;
}

EditResult GraphDocument::AddVertex(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y))
        return EditResult::NotFinite;
    if (graph_.VertexCount() >= MaxVertices)
        return EditResult::TooManyVertices;
    // New vertices go to the end of the list: with 4 vertices the new one gets number 5.
    GraphEdit edit{GraphEditKind::AddVertex, graph_.VertexCount() + 1, {x, y}, {x, y}, {}};
    return Record(std::move(edit));
}

EditResult GraphDocument::MoveVertex(int vertex, double x, double y) {
    if (!HasVertex(vertex))
        return EditResult::NoSuchVertex;
    if (!std::isfinite(x) || !std::isfinite(y))
        return EditResult::NotFinite;
    const EditorVertex before = graph_.Vertex(vertex);
    const EditorVertex after{x, y};
    // 0 and -0 compare equal but a save writes them apart, so the signs count too.
    if (std::signbit(before.x) == std::signbit(x) && std::signbit(before.y) == std::signbit(y) &&
        before == after)
        return EditResult::Unchanged;
    return Record({GraphEditKind::MoveVertex, vertex, before, after, {}});
}

EditResult GraphDocument::DeleteVertex(int vertex) {
    if (!HasVertex(vertex))
        return EditResult::NoSuchVertex;
    GraphEdit edit{
        GraphEditKind::DeleteVertex, vertex, graph_.Vertex(vertex), graph_.Vertex(vertex), {}};
    // Every edge at the vertex is stored with its place, in rising order, so that the edit holds
    // what an undo has to put back. An edge from the vertex to itself passes the test once and is
    // stored once.
    for (std::size_t k = 0; k < graph_.edges.size(); ++k)
        if (graph_.edges[k].from == vertex || graph_.edges[k].to == vertex)
            edit.edges.emplace_back(k, graph_.edges[k]);
    return Record(std::move(edit));
}

EditResult GraphDocument::AddEdge(int from, int to) {
    if (!HasVertex(from) || !HasVertex(to))
        return EditResult::NoSuchVertex;
    GraphEdit edit{GraphEditKind::AddEdge, 0, {}, {}, {}};
    // The place equals the current number of edges, one past the last index, so the edge is added
    // at the end.
    edit.edges.emplace_back(graph_.edges.size(), GraphEdgeRecord{from, to});
    return Record(std::move(edit));
}

EditResult GraphDocument::DeleteEdge(int number) {
    if (number < 1 || number > graph_.EdgeCount())
        return EditResult::NoSuchEdge;
    GraphEdit edit{GraphEditKind::DeleteEdges, 0, {}, {}, {}};
    const std::size_t place = std::size_t(number - 1);
    edit.edges.emplace_back(place, graph_.edges[place]);
    return Record(std::move(edit));
}

EditResult GraphDocument::ToggleEdge(int from, int to) {
    if (!HasVertex(from) || !HasVertex(to))
        return EditResult::NoSuchVertex;
    // Collects every edge between the two vertices, in either direction and with repeats, into one
    // edit. With 1-2, 2-1 and 1-2 present, one call removes all three and one Undo reverts them
    // together; with none present a single edge is added in the given direction.
    GraphEdit edit{GraphEditKind::DeleteEdges, 0, {}, {}, {}};
    for (std::size_t k = 0; k < graph_.edges.size(); ++k) {
        const GraphEdgeRecord& edge = graph_.edges[k];
        if ((edge.from == from && edge.to == to) || (edge.from == to && edge.to == from))
            edit.edges.emplace_back(k, edge);
    }
    if (edit.edges.empty())
        return AddEdge(from, to);
    return Record(std::move(edit));
}

bool GraphDocument::Undo() {
    if (done_.empty())
        return false;
    // The graph is reverted before the edit is moved from, since the moved-from entry left in
    // done_ no longer holds dependable contents.
    RevertEdit(graph_, done_.back());
    undone_.push_back(std::move(done_.back()));
    done_.pop_back();
    return true;
}

bool GraphDocument::Redo() {
    if (undone_.empty())
        return false;
    ApplyEdit(graph_, undone_.back());
    done_.push_back(std::move(undone_.back()));
    undone_.pop_back();
    return true;
}

// The old history describes another graph, so both lists are emptied; the new graph counts as
// saved at depth 0.
void GraphDocument::Replace(EditorGraph graph) {
    graph_ = std::move(graph);
    done_.clear();
    undone_.clear();
    savedDepth_ = 0;
}

bool GraphDocument::Modified() const {
    // The cast keeps the comparison signed, so that -1 reads as "no saved state" and not as a huge
    // size.
    return savedDepth_ != static_cast<long long>(done_.size());
}

void GraphDocument::MarkSaved() {
    // The history stays in place: an Undo after saving makes the document modified, and a Redo
    // back to this depth makes it unmodified again.
    savedDepth_ = static_cast<long long>(done_.size());
}
