// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/GraphFile.h"
#include "graph/TGraphData.h"
#include "graph/WeightRule.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

// The size the graph topic menu gives every graph window, in which the editor shows the picture.
inline constexpr int PreviewWindowWidth = 800;
inline constexpr int PreviewWindowHeight = 600;

// A vertex of the graph being edited, in the units of the graph file.
struct EditorVertex {
    double x = 0;
    double y = 0;
    friend bool operator==(const EditorVertex&, const EditorVertex&) = default;
};

// The graph as the editor holds it: what a graph file says, record by record. Vertices are
// numbered from 1 in the order of the list; the edges keep their order and direction, and may
// repeat or join a vertex to itself, as a file may.
struct EditorGraph {
    std::vector<EditorVertex> vertices;
    std::vector<GraphEdgeRecord> edges;

    int VertexCount() const { return static_cast<int>(vertices.size()); }
    int EdgeCount() const { return static_cast<int>(edges.size()); }
    const EditorVertex& Vertex(int number) const { return vertices[std::size_t(number - 1)]; }

    friend bool operator==(const EditorGraph&, const EditorGraph&) = default;
};

// The graph read from a graph file's bytes, or the reader's refusal.
std::variant<EditorGraph, GraphReadError> ReadEditorGraph(std::string_view bytes);

// What a graph window holds once it has read this graph's file under its weight rule: the same
// reader on the text that a save writes. No value for a graph without vertices.
std::optional<TGraphData> WindowGraph(const EditorGraph& graph, WeightRule rule);
