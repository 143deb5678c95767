// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/GraphWarnings.h"

#include "algorithms/StateLabelText.h"
#include "graph/GraphLayout.h"
#include "text/CountedText.h"
#include "text/NumberText.h"

#include <algorithm>
#include <map>
#include <set>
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
    return CountedText(count, "раз", "раза", "раз");
}

// The defaulted comparison orders by x, then y, and supplies equality as well, so a Pixel can
// serve as a map key.
struct Pixel {
    int x;
    int y;
    friend auto operator<=>(const Pixel&, const Pixel&) = default;
};

// Whether point p lies inside the segment from a to b, away from both ends.
bool InsideSegment(Pixel p, Pixel a, Pixel b) {
    // A vertex drawn on the same pixel as an end is not inside the line. Equal ends must stop here
    // too, because the division below would be by zero.
    if (p == a || p == b || a == b)
        return false;
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    // The projection of p onto the line, as a fraction of the way from a to b. For a (0, 0), b
    // (100, 1) and p (50, 0) it is 5000 / 10001, about 0.5.
    const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
    if (t <= 0 || t >= 1)
        return false;
    // The cross product is the distance from the line times the segment's length, so comparing
    // squares needs no root. With the same a and b, p (50, 0) gives 50, and 2500 is below 10001:
    // inside. For p (50, 2) it gives -150, and 22500 is too much.
    const double cross = (p.x - a.x) * dy - (p.y - a.y) * dx;
    return cross * cross < OnLinePixels * OnLinePixels * (dx * dx + dy * dy);
}
} // namespace

// Nothing sorts the whole result at the end: the order of kinds is the order of the blocks below,
// so a new check belongs at its kind's place in the enumeration.
std::vector<GraphWarning> FindGraphWarnings(const EditorGraph& graph) {
    std::vector<GraphWarning> warnings;
    const std::optional<TGraphData> data = WindowGraph(graph, WeightRule::UnitEdges);
    // The caller gets the same empty list here as for a graph that has nothing to warn of.
    if (!data)
        return warnings;
    const int n = data->n;
    GraphLayout layout;
    layout.Place(*data, PreviewWindowWidth, PreviewWindowHeight);
    // Shared places are judged by the mark positions, lines and axes by the plot positions.
    const auto mark = [&](int i) { return Pixel{layout.MarkX[i], layout.MarkY[i]}; };
    const auto plot = [&](int i) { return Pixel{layout.PlotX[i], layout.PlotY[i]}; };

    // The records between each pair of vertices, the smaller number first.
    std::map<std::pair<int, int>, int> pairs;
    // Records 1–3 and 3–1 both count under {1, 3}, giving 2. A self-loop keeps its vertex twice,
    // as {4, 4}.
    for (const GraphEdgeRecord& edge : graph.edges)
        ++pairs[{std::min(edge.from, edge.to), std::max(edge.from, edge.to)}];
    // Looked up n³ times below: a table, not the map.
    std::vector<std::vector<char>> adjacent(std::size_t(n + 1),
                                            std::vector<char>(std::size_t(n + 1)));
    // Set both ways round, so that joined() takes its vertices in any order. Row and column 0 stay
    // unused, as vertices count from 1.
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
    // The map yields the groups by pixel. Sorting puts them in order of their vertices; each group
    // is already ascending, and no vertex is in two groups.
    std::sort(shared.begin(), shared.end());
    for (const std::vector<int>& vertices : shared)
        warnings.push_back({GraphWarningKind::SamePlace, vertices,
                            "вершины " + ListText(vertices) + " в одной точке рисунка"});

    // The hidden vertex k is the outer loop, so the warnings come out ordered by it, then by i and
    // j. With i below j each pair is tried once.
    for (int k = 1; k <= n; ++k)
        for (int i = 1; i <= n; ++i)
            for (int j = i + 1; j <= n; ++j) {
                if (k == i || k == j)
                    continue;
                // Something must be drawn from i to j: the edge itself, or the two edges that meet
                // at k. With only 1–2 and 2–3 in the file, k = 2 passes for i = 1, j = 3. When
                // both forms are present, the text below speaks of the two edges.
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
        // Otherwise a loop at a vertex on an axis would pass the test below, both its ends being
        // that vertex.
        if (i == j)
            continue;
        // Both ends must lie on the same axis; an edge that merely crosses it, or runs from one
        // axis to the other, does not count.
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
        // The comparison is strict: an edge of exactly NoPathAbove gives no warning.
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

    // A loop recorded twice gets this warning besides its one loop warning.
    for (const auto& [ends, count] : pairs)
        if (count > 1)
            warnings.push_back(
                {GraphWarningKind::DuplicateEdge,
                 {ends.first, ends.second},
                 "ребро " + PairText(ends.first, ends.second) + " записано " + TimesText(count)});
    return warnings;
}

namespace {
// The vertices in their order along the line they lie on, as the file places them.
std::vector<int> AlongTheLine(const EditorGraph& graph, std::set<int> vertices) {
    std::vector<int> ordered(vertices.begin(), vertices.end());
    std::sort(ordered.begin(), ordered.end(), [&](int a, int b) {
        const EditorVertex& p = graph.Vertex(a);
        const EditorVertex& q = graph.Vertex(b);
        // Going by x follows any line that is not vertical; on a vertical one x ties and y
        // decides. The places (4, 2), (0, 0), (2, 1) come out as (0, 0), (2, 1), (4, 2).
        return p.x != q.x ? p.x < q.x : p.y < q.y;
    });
    return ordered;
}

std::string ChainText(const std::vector<int>& vertices) {
    std::string text;
    for (std::size_t k = 0; k < vertices.size(); ++k)
        text += (k == 0 ? "" : "–") + IntToStr(vertices[k]);
    return text;
}

// The lines of the vertex-on-edge warnings: sets of three that share two vertices lie on one
// line, and are merged until no two lines share two.
std::vector<std::set<int>> Lines(const std::vector<const GraphWarning*>& onEdge) {
    std::vector<std::set<int>> lines;
    for (const GraphWarning* warning : onEdge)
        lines.emplace_back(warning->vertices.begin(), warning->vertices.end());
    // The search restarts after each merge, since a grown line may now share two vertices with one
    // passed over before. With {1, 2, 3}, {3, 4, 5}, {2, 3, 4}, the first and third merge into {1,
    // 2, 3, 4}, which only then takes in the second. Each merge removes a set, so the loop ends.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t a = 0; a < lines.size() && !merged; ++a)
            for (std::size_t b = a + 1; b < lines.size() && !merged; ++b) {
                std::vector<int> shared;
                std::set_intersection(lines[a].begin(), lines[a].end(), lines[b].begin(),
                                      lines[b].end(), std::back_inserter(shared));
                // A single shared vertex may be just where two different lines cross.
                if (shared.size() >= 2) {
                    // Copy before erasing. As b is greater than a, the erase leaves lines[a] in
                    // place; the merged flag then ends both loops, whose bounds have changed.
                    lines[a].insert(lines[b].begin(), lines[b].end());
                    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(b));
                    merged = true;
                }
            }
    }
    return lines;
}

// The heading of a row that gathers several warnings of a kind, before the cases it names.
std::string GroupHeading(GraphWarningKind kind) {
    switch (kind) {
    case GraphWarningKind::SamePlace:
        return "в одной точке рисунка: вершины ";
    case GraphWarningKind::VertexOnEdge:
        return "на одной прямой, рёбра сольются в одну линию: ";
    case GraphWarningKind::EdgeOnAxis:
        return "на осях, рисунок скроет рёбра ";
    case GraphWarningKind::LongEdge:
        return "окно Дейкстры покажет inf для рёбер длиннее " +
               IntToStr(static_cast<long long>(NoPathAbove)) + ": ";
    case GraphWarningKind::SelfLoop:
        return "на рисунке не видны петли у вершин ";
    case GraphWarningKind::DuplicateEdge:
        return "записаны несколько раз рёбра ";
    }
    return {};
}

// How one case of a kind is named in a row that gathers them.
std::string CaseText(const EditorGraph& graph, const GraphWarning& warning) {
    const std::vector<int>& v = warning.vertices;
    switch (warning.kind) {
    case GraphWarningKind::SamePlace:
        return ListText(v);
    case GraphWarningKind::SelfLoop:
        return IntToStr(v.front());
    case GraphWarningKind::EdgeOnAxis:
    case GraphWarningKind::LongEdge:
        return PairText(v[0], v[1]);
    case GraphWarningKind::DuplicateEdge: {
        // The warning holds the number of records only inside its text, so it is counted again, in
        // both directions. For a loop both halves of the test are the same, and a record still
        // counts once.
        const auto records = std::count_if(graph.edges.begin(), graph.edges.end(), [&](auto e) {
            return (e.from == v[0] && e.to == v[1]) || (e.from == v[1] && e.to == v[0]);
        });
        return PairText(v[0], v[1]) + " (" + TimesText(static_cast<int>(records)) + ")";
    }
    case GraphWarningKind::VertexOnEdge:
        break;
    }
    // Only lines ordered by AlongTheLine get here: a lone vertex-on-edge warning, whose vertices
    // start with the hidden one, is never grouped.
    return ChainText(v);
}
} // namespace

// The warnings must have been found for this same graph: their vertex numbers index it, and its
// edges are counted again.
std::vector<GraphWarning> GroupGraphWarnings(const EditorGraph& graph,
                                             const std::vector<GraphWarning>& warnings) {
    // The pointers lead into the caller's list, which stays unchanged throughout. The map's key
    // order gives the rows the order of the enumeration.
    std::map<GraphWarningKind, std::vector<const GraphWarning*>> kinds;
    for (const GraphWarning& warning : warnings)
        kinds[warning.kind].push_back(&warning);
    std::vector<GraphWarning> grouped;
    for (const auto& [kind, found] : kinds) {
        std::vector<GraphWarning> cases;
        if (kind == GraphWarningKind::VertexOnEdge) {
            std::vector<std::vector<int>> lines;
            for (const std::set<int>& line : Lines(found))
                lines.push_back(AlongTheLine(graph, line));
            // By their first vertices, as the lists number them.
            std::sort(lines.begin(), lines.end());
            for (const std::vector<int>& along : lines) {
                // A lone warning keeps its own text, which says whether two edges run together or
                // one passes through the vertex.
                if (along.size() == 3 && found.size() == 1) {
                    cases.push_back(*found.front());
                    continue;
                }
                // Edges 1–2, 2–3 and 3–4 along one line give two warnings, {2, 1, 3} and {3, 2,
                // 4}; they become the one case 1–2–3–4.
                cases.push_back({kind, along,
                                 "вершины " + ListText(along) +
                                     " на одной прямой: их рёбра сольются в одну линию " +
                                     ChainText(along)});
            }
        } else {
            for (const GraphWarning* warning : found)
                cases.push_back(*warning);
        }
        // There is at least one case, as a kind enters the map only with a warning. Several
        // warnings that merged into one line also end here, with a full sentence instead of a
        // heading.
        if (cases.size() == 1) {
            grouped.push_back(cases.front());
            continue;
        }
        GraphWarning group{kind, {}, GroupHeading(kind)};
        // A set, since cases may share vertices: repeated edges 1–2 and 2–3 give 1, 2, 3.
        std::set<int> vertices;
        for (std::size_t k = 0; k < cases.size(); ++k) {
            group.text += (k == 0 ? "" : "; ") + CaseText(graph, cases[k]);
            vertices.insert(cases[k].vertices.begin(), cases[k].vertices.end());
        }
        group.vertices.assign(vertices.begin(), vertices.end());
        grouped.push_back(std::move(group));
    }
    return grouped;
}
