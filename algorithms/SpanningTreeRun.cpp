// SPDX-License-Identifier: GPL-3.0-or-later
#include "algorithms/SpanningTreeRun.h"

#include "algorithms/StateLabelText.h"
#include "text/NumberText.h"

// Grows a spanning tree one edge per step by merging colour classes, with JoinedCount deciding
// what a step may do. BeginLoad sets it to 0, so steps answer NoGraph; AcceptGraph sets it to 1
// and gives each vertex its own colour number. Step then adds edges until it equals n, and the
// label methods format what the last step stored.
void SpanningTreeRun::BeginLoad() {
    JoinedCount = 0;
}

void SpanningTreeRun::AcceptGraph(int n) {
    JoinedCount = 1;
    TreeLength = 0;
    for (int i = 1; i <= n; ++i)
        VertexColour[i] = i;
}

void SpanningTreeRun::SetDrawColour(int vertex, int red, int green, int blue) {
    VertexRed[vertex] = red;
    VertexGreen[vertex] = green;
    VertexBlue[vertex] = blue;
}

SpanningTreeStep SpanningTreeRun::Step(const TGraphData& graph) {
    const int n = graph.n;
    if (JoinedCount == 0)
        return {SpanningTreeOutcome::NoGraph};
    if (JoinedCount == n)
        return {SpanningTreeOutcome::Complete};
    ++JoinedCount;

    double best = NoEdgeValue;
    int r = 0;
    int c = 0;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            // Vertices of equal colour are already connected, so an edge between them would close
            // a cycle. The strict comparison also refuses a weight equal to NoEdgeValue.
            if (VertexColour[i] != VertexColour[j] && graph.a[i][j] < best) {
                best = graph.a[i][j];
                r = i;
                c = j;
            }
        }
    }
    if (r == 0) {
        // Without an edge to take the tree cannot grow; ending here keeps the run finite.
        JoinedCount = n;
        return {SpanningTreeOutcome::NoEdge};
    }

    // Copied first because the loop overwrites VertexColour[c] itself. With colours 1, 2, 1 and
    // the edge r = 2, c = 3, old is 1 and the colours become 2, 2, 2.
    const int old = VertexColour[c];
    for (int p = 1; p <= n; ++p) {
        if (VertexColour[p] == old) {
            VertexColour[p] = VertexColour[r];
            SetDrawColour(p, VertexRed[r], VertexGreen[r], VertexBlue[r]);
        }
    }
    EdgeA = c;
    EdgeB = r;
    TreeLength += graph.a[c][r];
    return {SpanningTreeOutcome::Joined, r, c};
}

EdgeLabels SpanningTreeRun::ShowAB() const {
    return {"a=" + IntToStr(EdgeA), "b=" + IntToStr(EdgeB)};
}

std::string SpanningTreeRun::ShowLength(char separator) const {
    return "l=" + LengthText(TreeLength, separator);
}

std::vector<std::string> SpanningTreeRun::Labels(int, char separator) const {
    const EdgeLabels ab = ShowAB();
    return {ab.a, ab.b, ShowLength(separator)};
}

TraceStart SpanningTreeRun::TraceFrom(char separator) const {
    return {.separator = separator, .lastEdgeA = EdgeA, .lastEdgeB = EdgeB};
}
