// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "algorithms/TVertexQueue.h"
#include "algorithms/TraversalStep.h"
#include "algorithms/Visited.h"
#include "graph/GraphRun.h"
#include "graph/TGraphData.h"

#include <optional>
#include <string>
#include <vector>

// Breadth-first search over the unit-weight matrix: u and w are neighbours when a[u][w] is 1.
// A vertex is marked in c as it enters the queue q, so it enters at most once.
class BreadthFirstRun : public GraphRunOf<BreadthFirstRun> {
  public:
    // The vertex the search started from.
    int start = 0;
    TVertexQueue q;
    VertexMarks c{};

    // Discards any earlier search; vertex is in 1..n of the graph that the steps will use.
    void Start(int vertex);
    // Takes the front vertex out and puts in its unvisited neighbours in increasing order.
    // Nothing happens once the queue is empty.
    std::optional<TraversalStep> Step(const TGraphData& graph);
    // Whether the queue is empty, so that a step does nothing.
    bool Ended() const { return q.IsEmpty(); }

    std::string ShowQ() const;
    std::string ShowC(int n) const;

    // c, then the queue.
    std::vector<std::string> Labels(int n, char separator) const override;
    TraceStart TraceFrom(char separator) const override;
};
