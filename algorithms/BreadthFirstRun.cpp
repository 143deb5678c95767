// SPDX-License-Identifier: GPL-3.0-or-later
#include "algorithms/BreadthFirstRun.h"

#include "algorithms/StateLabelText.h"

#include <span>

// Runs a breadth-first search one vertex at a time: Start seeds the queue and the marks and must
// come before Step, which takes the graph anew on each call, while the label methods read the same
// q and c.
void BreadthFirstRun::Start(int vertex) {
    start = vertex;
    q.MakeEmpty();
    q.Enqueue(vertex);
    c.fill(Visited::No);
    c[vertex] = Visited::Yes;
}

std::optional<TraversalStep> BreadthFirstRun::Step(const TGraphData& graph) {
    if (q.IsEmpty())
        return std::nullopt;
    TraversalStep step;
    step.v = q.Dequeue();
    for (int j = 1; j <= graph.n; ++j) {
        if (graph.a[step.v][j] == 1 && c[j] == Visited::No) {
            q.Enqueue(j);
            c[j] = Visited::Yes;
            step.reached.push_back(j);
        }
    }
    return step;
}

std::string BreadthFirstRun::ShowQ() const {
    // The waiting vertices lie at Head + 1 to Tail, front first: with Head = 1 and Tail = 3 the
    // label lists entries 2 and 3.
    return NumbersLabel("q", std::span(q.Vertices)
                                 .subspan(static_cast<std::size_t>(q.Head) + 1,
                                          static_cast<std::size_t>(q.Tail - q.Head)));
}

std::string BreadthFirstRun::ShowC(int n) const {
    return MarksLabel("c", c, n);
}

std::vector<std::string> BreadthFirstRun::Labels(int n, char) const {
    return {ShowC(n), ShowQ()};
}

TraceStart BreadthFirstRun::TraceFrom(char separator) const {
    return {.vertex = start, .separator = separator};
}
