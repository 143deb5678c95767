// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/EditorGraph.h"

#include "editor/GraphFileWriter.h"

std::variant<EditorGraph, GraphReadError> ReadEditorGraph(std::string_view bytes) {
    // Under UnitEdges the reader reads every record a file can hold: n, m, the points and the
    // edges.
    std::vector<GraphEdgeRecord> edges;
    GraphReadResult result = ReadGraphFile(bytes, WeightRule::UnitEdges, edges);
    if (auto* error = std::get_if<GraphReadError>(&result))
        return *error;
    const TGraphData& data = std::get<TGraphData>(result);
    EditorGraph graph;
    for (int i = 1; i <= data.n; ++i)
        graph.vertices.push_back({data.x[i], data.y[i]});
    graph.edges = std::move(edges);
    return graph;
}

std::optional<TGraphData> WindowGraph(const EditorGraph& graph, WeightRule rule) {
    if (graph.vertices.empty() || graph.VertexCount() > MaxVertices)
        return std::nullopt;
    GraphReadResult result = ReadGraphFile(WriteGraphFile(graph), rule);
    if (auto* data = std::get_if<TGraphData>(&result))
        return *data;
    return std::nullopt;
}
