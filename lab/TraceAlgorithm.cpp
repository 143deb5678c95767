// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/TraceAlgorithm.h"

#include <array>
#include <utility>

namespace {
// Ties each algorithm to its command-line name in one table that both lookups scan, so the two
// directions cannot disagree; a name must match exactly, case included.
constexpr std::array<std::pair<TraceAlgorithm, std::string_view>, 4> Names = {{
    {TraceAlgorithm::Dijkstra, "dijkstra"},
    {TraceAlgorithm::BreadthFirst, "bfs"},
    {TraceAlgorithm::DepthFirst, "dfs"},
    {TraceAlgorithm::SpanningTree, "kruskal"},
}};
} // namespace

std::string_view TraceAlgorithmName(TraceAlgorithm algorithm) {
    for (const auto& [a, name] : Names)
        if (a == algorithm)
            return name;
    // Reached only by a value that has no row in the table.
    return {};
}

std::optional<TraceAlgorithm> TraceAlgorithmNamed(std::string_view name) {
    for (const auto& [a, n] : Names)
        if (n == name)
            return a;
    return std::nullopt;
}

bool TakesStartVertex(TraceAlgorithm algorithm) {
    return algorithm != TraceAlgorithm::SpanningTree;
}
