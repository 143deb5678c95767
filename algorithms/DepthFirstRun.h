// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "algorithms/TVertexStack.h"
#include "algorithms/TraversalStep.h"
#include "algorithms/Visited.h"
#include "graph/GraphRun.h"
#include "graph/TGraphData.h"

#include <optional>
#include <string>
#include <vector>

// Depth-first search without recursion over the unit-weight matrix: u and w are neighbours when
// a[u][w] is 1. A vertex is marked in c as it is pushed onto s, and all unvisited neighbours of
// the vertex taken are pushed at once, so the order differs from a recursive traversal; it only
// answers which vertices are reachable.
class DepthFirstRun : public GraphRunOf<DepthFirstRun> {
  public:
    // The vertex the search started from.
    int start = 0;
    TVertexStack s;
    VertexMarks c{};

    // Discards any earlier search; vertex is in 1..n of the graph that the steps will use.
    void Start(int vertex);
    // Pops the top vertex and pushes its unvisited neighbours in increasing order, so the
    // highest-numbered of them leaves next. Nothing happens once the stack is empty.
    std::optional<TraversalStep> Step(const TGraphData& graph);
    // Whether the stack is empty, so that a step does nothing.
    bool Ended() const { return s.IsEmpty(); }

    std::string ShowS() const;
    std::string ShowC(int n) const;

    // c, then the stack.
    std::vector<std::string> Labels(int n, char separator) const override;
    TraceStart TraceFrom(char separator) const override;
};
