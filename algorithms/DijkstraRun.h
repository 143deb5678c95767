// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "algorithms/Visited.h"
#include "graph/GraphRun.h"
#include "graph/TGraphData.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// What one step of Dijkstra's algorithm did, in the order the window draws it: vertex u was taken
// (red; the vertices taken before it, those with f set other than u, are black), the vertices in
// improved got a shorter distance through u (grey, in increasing order), and u was reached by the
// edge from lineFrom (= p[u]) to lineTo (= u), drawn as a red line.
struct DijkstraStep {
    int u = 0;
    std::vector<int> improved;
    int lineFrom = 0;
    int lineTo = 0;
};

// Dijkstra's shortest distances from one start vertex, one vertex taken per step. The arrays are
// indexed 1..MaxVertices; entries 1..n are meaningful. A missing edge weighs NoEdgeValue, so a
// vertex that no path reaches keeps a distance of 32000 and is taken last, from the start vertex.
class DijkstraRun : public GraphRunOf<DijkstraRun> {
  public:
    int start = 0;
    // Vertices taken so far, the start vertex included; the run has ended when k equals n.
    int k = 0;
    VertexMarks f{};
    std::array<double, MaxVertices + 1> d{};
    std::array<int, MaxVertices + 1> p{};

    // Discards any earlier run; vertex is in 1..graph.n.
    void Start(const TGraphData& graph, int vertex);
    // Takes the untaken vertex of least distance, the lowest number among equals, and relaxes
    // the distances through it. Nothing happens once k equals n.
    std::optional<DijkstraStep> Step(const TGraphData& graph);

    std::string ShowF(int n) const;
    std::string ShowD(int n, char separator) const;
    std::string ShowP(int n) const;

    // f, d and p.
    std::vector<std::string> Labels(int n, char separator) const override;
    TraceStart TraceFrom(char separator) const override;
};
