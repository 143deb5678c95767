// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/EditorGraph.h"
#include "editor/GraphEdit.h"

#include <string>
#include <vector>

// What became of an edit the user asked for.
enum class EditResult {
    Done,
    // The graph already is as asked (a vertex moved to where it stands): nothing recorded.
    Unchanged,
    // A graph file holds at most MaxVertices vertices.
    TooManyVertices,
    // A coordinate that is infinite or not a number: no file could say it.
    NotFinite,
    NoSuchVertex,
    NoSuchEdge,
};

// The Russian text that tells the user why an edit was refused; empty for Done and Unchanged.
std::string EditRefusalText(EditResult result);

// The graph being edited, the history of its changes and whether it differs from its file.
// Every change goes through here and can be undone and redone.
class GraphDocument {
  public:
    const EditorGraph& Graph() const { return graph_; }

    // Adds vertex n + 1 at the given place.
    EditResult AddVertex(double x, double y);
    EditResult MoveVertex(int vertex, double x, double y);
    // Deletes the vertex and every edge that touches it; the vertices after it move down by one.
    EditResult DeleteVertex(int vertex);
    // Adds an edge record at the end of the list, even one that repeats an edge or joins a
    // vertex to itself (the warnings tell of those).
    EditResult AddEdge(int from, int to);
    // Deletes the edge record with the given number, 1 for the first.
    EditResult DeleteEdge(int number);
    // Deletes every edge record between the two vertices, in either direction; when there is
    // none, adds one from the first to the second.
    EditResult ToggleEdge(int from, int to);

    bool CanUndo() const { return !done_.empty(); }
    bool CanRedo() const { return !undone_.empty(); }
    bool Undo();
    bool Redo();

    // Starts over with a graph read from a file (or an empty one): no history, nothing to save.
    void Replace(EditorGraph graph);
    // Whether the graph differs from what was last opened or saved.
    bool Modified() const;
    // The graph as it is now has been saved.
    void MarkSaved();

  private:
    EditResult Record(GraphEdit edit);
    bool HasVertex(int vertex) const;

    EditorGraph graph_;
    std::vector<GraphEdit> done_;
    std::vector<GraphEdit> undone_;
    // How many edits were done when the graph was last opened or saved; -1 when that state can
    // no longer be reached by undo and redo.
    long long savedDepth_ = 0;
};
