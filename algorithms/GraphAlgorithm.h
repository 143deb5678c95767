// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "algorithms/RunTrace.h"
#include "graph/WeightRule.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whether a run begins from a vertex that the student chooses, or from the load of its graph.
enum class StartVertex { Chosen, None };

// One state label of an algorithm: its array's name ("d") and what the tooltip says it holds.
struct StateLabelInfo {
    std::string name;
    std::string hint;
};

// Everything the program knows of one graph algorithm, in one row: the windows' designs, the
// command line, the lab, the editor's window chooser and the trainer all read it from here. A new
// algorithm is one row (AddGraphAlgorithm), one run (a GraphRunOf) and, if it has a window, one
// window that finds its row by its name.
struct GraphAlgorithm {
    TraceAlgorithm id = TraceAlgorithm::Dijkstra;
    // The command line's and the theory pages' name: "dijkstra".
    std::string commandName;
    // The window's caption, the graph topic menu's text and the editor's choice: "Алгоритм
    // Дейкстры".
    std::string title;
    // The designer names of its window ("Form4") and of the graph topic menu's button that opens
    // it ("Button3"); empty for an algorithm without a window.
    std::string windowName{};
    std::string menuButton{};
    // How the window turns a graph file into its matrix.
    WeightRule rule = WeightRule::EuclideanEdges;
    StartVertex start = StartVertex::Chosen;
    // What the step and run buttons say before a run has begun, and once it has ended.
    std::string notStartedMessage;
    std::string solvedMessage;
    // What the companion window says while there is no run.
    std::string idleHint;
    // The state labels, top to bottom as the window shows them.
    std::vector<StateLabelInfo> labels;
    // The pseudo-code as the theory page prints it, one entry per numbered line (line 1 first);
    // leading blanks give the indentation.
    std::vector<std::string> pseudocode;
    // The whole run from its start, with the explanation of every step.
    std::function<RunTrace(const TGraphData&, const TraceStart&)> trace;
};

// Every algorithm, the four of the graph windows first in the order of their ids.
const std::deque<GraphAlgorithm>& GraphAlgorithms();
// Adds a row; its id is the next number after the last row's. The row stays where it is for the
// rest of the program.
const GraphAlgorithm& AddGraphAlgorithm(GraphAlgorithm row);

const GraphAlgorithm& AlgorithmOf(TraceAlgorithm id);
const GraphAlgorithm* AlgorithmNamed(std::string_view commandName);
const GraphAlgorithm* AlgorithmOfWindow(std::string_view windowName);

// "dijkstra", "bfs", "dfs", "kruskal": the names of the command line and of the theory pages.
std::string_view TraceAlgorithmName(TraceAlgorithm algorithm);
std::optional<TraceAlgorithm> TraceAlgorithmNamed(std::string_view name);
// Whether the algorithm starts from a chosen vertex (all but the spanning tree).
bool TakesStartVertex(TraceAlgorithm algorithm);
// The algorithm's pseudo-code (the row's).
const std::vector<std::string>& Pseudocode(TraceAlgorithm algorithm);
