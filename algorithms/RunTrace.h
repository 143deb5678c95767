// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "algorithms/TraceAlgorithm.h"
#include "graph/GraphRun.h"
#include "graph/TGraphData.h"

#include <string>
#include <vector>

// One pseudo-code line as a press ran it, with the values it used:
// "18: d[4] + a[4, 6] = 5 + 10 = 15 < d[6] = 17 — да". line is the theory page's number.
struct TraceLine {
    int line = 0;
    std::string text;

    bool operator==(const TraceLine&) const = default;
};

// What one press did, as the lab explains it: the texts of the window's state labels afterwards,
// top to bottom and exactly as the window shows them (trailing blanks included), the pseudo-code
// lines it ran, and one sentence with its own numbers. The press after the end changes nothing
// and carries the window's message as well.
struct TraceStep {
    std::vector<std::string> labels;
    std::vector<int> lines;
    std::string sentence;
    std::string message;
    // The lines in the order the press ran them, each time it ran them; empty where the
    // algorithm does not give them.
    std::vector<TraceLine> walk;
};

// A whole run from its start, computed by the algorithms the windows run: steps[0] is the state
// right after the start (a choice of vertex, or the spanning tree's load), steps[k] after the
// k-th press, and the last entry the press that only shows the final message: a step of its own,
// counted like the others.
struct RunTrace {
    TraceAlgorithm algorithm = TraceAlgorithm::Dijkstra;
    std::vector<std::string> labelNames;
    std::vector<TraceStep> steps;

    // The presses since the start, the last one that only shows the final message included.
    int StepCount() const { return static_cast<int>(steps.size()) - 1; }
};

// The run of the algorithm over the graph (its row's trace, named after its row); start.vertex must
// be one of 1..graph.n where the algorithm takes one.
RunTrace BuildRunTrace(TraceAlgorithm algorithm, const TGraphData& graph, const TraceStart& start);

// The traces of the four graph windows' algorithms, as their rows give them.
RunTrace TraceDijkstra(const TGraphData& graph, const TraceStart& start);
RunTrace TraceBreadthFirst(const TGraphData& graph, const TraceStart& start);
RunTrace TraceDepthFirst(const TGraphData& graph, const TraceStart& start);
RunTrace TraceSpanningTree(const TGraphData& graph, const TraceStart& start);
