// SPDX-License-Identifier: GPL-3.0-or-later
#include "algorithms/DepthFirstRun.h"

#include "algorithms/StateLabelText.h"

#include <span>

// Runs a stack-based search one vertex at a time: Start seeds the stack and the marks and must
// come before Step, which takes the graph anew on each call, while the label methods read the same
// s and c.
void DepthFirstRun::Start(int vertex) {
    start = vertex;
    s.MakeEmpty();
    s.Push(vertex);
    c.fill(Visited::No);
    c[vertex] = Visited::Yes;
}

std::optional<TraversalStep> DepthFirstRun::Step(const TGraphData& graph) {
    if (s.IsEmpty())
        return std::nullopt;
    TraversalStep step;
    step.v = s.Pop();
    for (int j = 1; j <= graph.n; ++j) {
        if (graph.a[step.v][j] == 1 && c[j] == Visited::No) {
            s.Push(j);
            c[j] = Visited::Yes;
            step.reached.push_back(j);
        }
    }
    return step;
}

std::string DepthFirstRun::ShowS() const {
    // The stacked vertices lie at BottomIndex + 1 to TopIndex, so the top is listed last; when
    // both indices are equal the list is empty.
    return NumbersLabel("s", std::span(s.Vertices)
                                 .subspan(static_cast<std::size_t>(s.BottomIndex) + 1,
                                          static_cast<std::size_t>(s.TopIndex - s.BottomIndex)));
}

std::string DepthFirstRun::ShowC(int n) const {
    return MarksLabel("c", c, n);
}

std::vector<std::string> DepthFirstRun::Labels(int n, char) const {
    return {ShowC(n), ShowS()};
}

TraceStart DepthFirstRun::TraceFrom(char separator) const {
    return {.vertex = start, .separator = separator};
}
