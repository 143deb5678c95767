// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/GraphWarnings.h"

#include "algorithms/StateLabelText.h"
#include "graph/GraphLayout.h"
#include "text/NumberText.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {
// How near the middle of a drawn line a vertex must come, in pixels, to be hidden by it: the
// picture's edges are two pixels wide.
constexpr double OnLinePixels = 1.0;

std::string PairText(int i, int j) {
    return IntToStr(i) + "–" + IntToStr(j);
}

std::string ListText(const std::vector<int>& vertices) {
    std::string text;
    for (std::size_t k = 0; k < vertices.size(); ++k)
        text += (k == 0 ? "" : ", ") + IntToStr(vertices[k]);
    return text;
}

// "2 раза", "5 раз", "22 раза", "12 раз".
std::string TimesText(int count) {
    const int last = count % 10;
    const int lastTwo = count % 100;
    const bool few = last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14);
    return IntToStr(count) + (few ? " раза" : " раз");
}

struct Pixel {
    int x;
    int y;
    friend auto operator<=>(const Pixel&, const Pixel&) = default;
};

// Whether point p lies inside the segment from a to b, away from both ends.
bool InsideSegment(Pixel p, Pixel a, Pixel b) {
    if (p == a || p == b || a == b)
        return false;
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
    if (t <= 0 || t >= 1)
        return false;
    const double cross = (p.x - a.x) * dy - (p.y - a.y) * dx;
    return cross * cross < OnLinePixels * OnLinePixels * (dx * dx + dy * dy);
}
} // namespace

std::vector<GraphWarning> FindGraphWarnings(const EditorGraph& graph) {
    std::vector<GraphWarning> warnings;
    const std::optional<TGraphData> data = WindowGraph(graph, WeightRule::UnitEdges);
    if (!data)
        return warnings;
    const int n = data->n;
    GraphLayout layout;
    layout.Place(*data, PreviewWindowWidth, PreviewWindowHeight);
    const auto mark = [&](int i) { return Pixel{layout.MarkX[i], layout.MarkY[i]}; };
    const auto plot = [&](int i) { return Pixel{layout.PlotX[i], layout.PlotY[i]}; };

    // The records between each pair of vertices, the smaller number first.
    std::map<std::pair<int, int>, int> pairs;
    for (const GraphEdgeRecord& edge : graph.edges)
        ++pairs[{std::min(edge.from, edge.to), std::max(edge.from, edge.to)}];
    // Looked up n³ times below: a table, not the map.
    std::vector<std::vector<char>> adjacent(std::size_t(n + 1),
                                            std::vector<char>(std::size_t(n + 1)));
    for (const auto& [ends, count] : pairs)
        adjacent[std::size_t(ends.first)][std::size_t(ends.second)] =
            adjacent[std::size_t(ends.second)][std::size_t(ends.first)] = 1;
    const auto joined = [&](int i, int j) { return adjacent[std::size_t(i)][std::size_t(j)] != 0; };

    std::map<Pixel, std::vector<int>> places;
    for (int i = 1; i <= n; ++i)
        places[mark(i)].push_back(i);
    std::vector<std::vector<int>> shared;
    for (auto& [pixel, vertices] : places)
        if (vertices.size() > 1)
            shared.push_back(vertices);
    std::sort(shared.begin(), shared.end());
    for (const std::vector<int>& vertices : shared)
        warnings.push_back({GraphWarningKind::SamePlace, vertices,
                            "вершины " + ListText(vertices) + " в одной точке рисунка"});

    for (int k = 1; k <= n; ++k)
        for (int i = 1; i <= n; ++i)
            for (int j = i + 1; j <= n; ++j) {
                if (k == i || k == j)
                    continue;
                if (!joined(i, j) && !(joined(i, k) && joined(k, j)))
                    continue;
                if (!InsideSegment(plot(k), plot(i), plot(j)))
                    continue;
                // Said as the student will see it: which lines run together.
                const std::string line = "вершины " + ListText({i, k, j}) + " на одной прямой: ";
                warnings.push_back(
                    {GraphWarningKind::VertexOnEdge,
                     {k, i, j},
                     line + (joined(i, k) && joined(k, j)
                                 ? "рёбра " + PairText(i, k) + " и " + PairText(k, j) +
                                       " сольются в одну линию"
                                 : "ребро " + PairText(i, j) + " пройдёт через вершину " +
                                       IntToStr(k) + ", как будто соединяет и её")});
            }

    for (const auto& [ends, count] : pairs) {
        const auto [i, j] = ends;
        if (i == j)
            continue;
        const bool vertical = layout.PlotX[i] == layout.OX && layout.PlotX[j] == layout.OX;
        const bool horizontal = layout.PlotY[i] == layout.OY && layout.PlotY[j] == layout.OY;
        if (vertical || horizontal)
            warnings.push_back({GraphWarningKind::EdgeOnAxis,
                                {i, j},
                                "ребро " + PairText(i, j) + " на оси " + (vertical ? "y" : "x") +
                                    ": рисунок его скрывает"});
    }

    for (const auto& [ends, count] : pairs) {
        const auto [i, j] = ends;
        if (VertexDistance(*data, i, j) > NoPathAbove)
            warnings.push_back({GraphWarningKind::LongEdge,
                                {i, j},
                                "ребро " + PairText(i, j) + " длиннее " +
                                    IntToStr(static_cast<long long>(NoPathAbove)) +
                                    ": окно Дейкстры покажет inf"});
    }

    for (const auto& [ends, count] : pairs)
        if (ends.first == ends.second)
            warnings.push_back(
                {GraphWarningKind::SelfLoop,
                 {ends.first},
                 "петля у вершины " + IntToStr(ends.first) + ": на рисунке не видна"});

    for (const auto& [ends, count] : pairs)
        if (count > 1)
            warnings.push_back(
                {GraphWarningKind::DuplicateEdge,
                 {ends.first, ends.second},
                 "ребро " + PairText(ends.first, ends.second) + " записано " + TimesText(count)});
    return warnings;
}
