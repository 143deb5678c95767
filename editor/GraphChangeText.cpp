// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/GraphChangeText.h"

#include "editor/GraphFileWriter.h"
#include "text/CountedText.h"
#include "text/NumberText.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace {

std::string Point(const EditorVertex& v) {
    return "(" + CoordinateText(v.x) + ", " + CoordinateText(v.y) + ")";
}

std::string Edge(const GraphEdgeRecord& e) {
    return IntToStr(e.from) + "–" + IntToStr(e.to);
}

// The edges of one list that the other lacks, each record counted as often as it stands.
std::vector<GraphEdgeRecord> Missing(std::vector<GraphEdgeRecord> from,
                                     std::vector<GraphEdgeRecord> other) {
    const auto less = [](const GraphEdgeRecord& a, const GraphEdgeRecord& b) {
        return std::pair(a.from, a.to) < std::pair(b.from, b.to);
    };
    std::sort(from.begin(), from.end(), less);
    std::sort(other.begin(), other.end(), less);
    std::vector<GraphEdgeRecord> missing;
    std::set_difference(from.begin(), from.end(), other.begin(), other.end(),
                        std::back_inserter(missing), less);
    return missing;
}

} // namespace

std::string GraphChangeText(const EditorGraph& before, const EditorGraph& after) {
    if (before == after)
        return {};
    std::vector<std::string> parts;
    const int n0 = before.VertexCount();
    const int n1 = after.VertexCount();
    // A vertex added or removed is the first place where the lists part (an undo puts a removed
    // vertex back where it stood).
    const auto firstDifference = [&](int shorter) {
        for (int i = 1; i <= shorter; ++i)
            if (!(before.Vertex(i) == after.Vertex(i)))
                return i;
        return shorter + 1;
    };
    if (n1 == n0 + 1) {
        const int added = firstDifference(n0);
        parts.push_back("вершина " + IntToStr(added) + " добавлена: " + Point(after.Vertex(added)));
    } else if (n1 == n0 - 1) {
        parts.push_back("вершина " + IntToStr(firstDifference(n1)) + " удалена");
    } else if (n1 == n0) {
        for (int i = 1; i <= n1; ++i)
            if (!(before.Vertex(i) == after.Vertex(i)))
                parts.push_back("вершина " + IntToStr(i) + " перемещена в " +
                                Point(after.Vertex(i)));
    }
    // Adding or removing a vertex renumbers the edges after it: the counts say enough then.
    if (n1 == n0) {
        for (const GraphEdgeRecord& e : Missing(after.edges, before.edges))
            parts.push_back("ребро " + Edge(e) + " добавлено");
        for (const GraphEdgeRecord& e : Missing(before.edges, after.edges))
            parts.push_back("ребро " + Edge(e) + " убрано");
    }
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : "; ") + part;
    const int m1 = after.EdgeCount();
    if (n1 != n0 || m1 != before.EdgeCount() || parts.empty())
        text += std::string(text.empty() ? "" : "; ") +
                "граф: " + CountedText(n1, "вершина", "вершины", "вершин") + ", " +
                CountedText(m1, "ребро", "ребра", "рёбер");
    return text;
}
