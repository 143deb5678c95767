// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/GraphRun.h"
#include "graph/TGraphData.h"

#include <array>
#include <string>
#include <vector>

enum class SpanningTreeOutcome {
    // No graph has been accepted since the last load began.
    NoGraph,
    // The tree joins all n vertices; nothing more to do.
    Complete,
    // An edge was added: the window draws it and rewrites the labels and the squares.
    Joined,
    // No two vertices of different colours are closer than NoEdgeValue: the tree cannot grow,
    // and the run counts as complete without anything drawn or said.
    NoEdge
};

// One step's outcome; r (row vertex) and c (column vertex, r < c) name the edge when Joined.
struct SpanningTreeStep {
    SpanningTreeOutcome outcome = SpanningTreeOutcome::NoGraph;
    int r = 0;
    int c = 0;
};

struct EdgeLabels {
    std::string a;
    std::string b;
};

// Kruskal's rule with colour classes on the complete Euclidean graph: each step takes the lightest
// edge between two vertices of different colours (the first cell in row order among equals), and
// the column vertex's whole class takes the colour number and the drawn colour of the row vertex.
// Per-vertex arrays are indexed 1..MaxVertices.
class SpanningTreeRun : public GraphRunOf<SpanningTreeRun> {
  public:
    std::array<int, MaxVertices + 1> VertexColour{};
    // The drawn colour of each vertex's square, 0..249 each; the picture chooses them at random.
    std::array<int, MaxVertices + 1> VertexRed{};
    std::array<int, MaxVertices + 1> VertexGreen{};
    std::array<int, MaxVertices + 1> VertexBlue{};
    // 0 while no graph is accepted, then 1 plus the number of steps taken; n when complete.
    int JoinedCount = 0;
    // The edge chosen last; a load leaves it as it is.
    int EdgeA = 0;
    int EdgeB = 0;
    double TreeLength = 0;

    // A load has begun: until it accepts a graph, steps answer NoGraph.
    void BeginLoad();
    // The loaded graph has n vertices: every vertex is a class of its own and the tree is empty.
    void AcceptGraph(int n);
    void SetDrawColour(int vertex, int red, int green, int blue);

    SpanningTreeStep Step(const TGraphData& graph);

    EdgeLabels ShowAB() const;
    std::string ShowLength(char separator) const;

    // a, b and l.
    std::vector<std::string> Labels(int n, char separator) const override;
    // A run has no start vertex; a trace of it begins from the edge the labels still show.
    TraceStart TraceFrom(char separator) const override;
};
