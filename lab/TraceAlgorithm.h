// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The four algorithms of the graph windows, as the lab and the command line name them.
enum class TraceAlgorithm { Dijkstra, BreadthFirst, DepthFirst, SpanningTree };

// "dijkstra", "bfs", "dfs", "kruskal": the names of the command line and of the theory pages.
std::string_view TraceAlgorithmName(TraceAlgorithm algorithm);
std::optional<TraceAlgorithm> TraceAlgorithmNamed(std::string_view name);

// Whether the algorithm starts from a chosen vertex (all but the spanning tree).
bool TakesStartVertex(TraceAlgorithm algorithm);
