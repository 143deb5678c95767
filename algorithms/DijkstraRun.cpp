// SPDX-License-Identifier: GPL-3.0-or-later
#include "algorithms/DijkstraRun.h"

#include "algorithms/StateLabelText.h"

#include <span>

// Computes shortest distances one vertex per step: Start fills d, f and p from the start vertex's
// row of the matrix, and Step then takes the nearest untaken vertex and relaxes the others through
// it. The label methods read these arrays as the last step left them. Start and the steps after it
// must be given the same graph.
void DijkstraRun::Start(const TGraphData& graph, int vertex) {
    start = vertex;
    k = 1;
    for (int i = 1; i <= graph.n; ++i)
        d[i] = graph.a[start][i];
    d[start] = 0;
    for (int i = 1; i <= graph.n; ++i)
        f[i] = Visited::No;
    f[start] = Visited::Yes;
    for (int i = 1; i <= graph.n; ++i)
        p[i] = start;
    p[start] = 0;
}

std::optional<DijkstraStep> DijkstraRun::Step(const TGraphData& graph) {
    if (k >= graph.n)
        return std::nullopt;

    // Fewer than n vertices are taken, so one of 1..n is still untaken.
    int u = 0;
    for (int i = 1; i <= graph.n; ++i)
        if (f[i] == Visited::No && (u == 0 || d[i] < d[u]))
            u = i;

    DijkstraStep step;
    step.u = u;
    f[u] = Visited::Yes;
    for (int i = 1; i <= graph.n; ++i) {
        // The sum is compared in extended precision and rounded to a double only when stored.
        const long double through = static_cast<long double>(d[u]) + graph.a[u][i];
        // Taken vertices are not skipped: while weights are not negative, their d is at most d[u],
        // so the sum cannot be less. The strict comparison keeps the earlier parent on a tie: with
        // d[u] = 3, a weight of 4 and d[i] = 7, p[i] stays.
        if (through < d[i]) {
            p[i] = u;
            d[i] = static_cast<double>(through);
            step.improved.push_back(i);
        }
    }
    step.lineFrom = p[u];
    step.lineTo = u;
    ++k;
    return step;
}

std::string DijkstraRun::ShowF(int n) const {
    return MarksLabel("f", f, n);
}

std::string DijkstraRun::ShowD(int n, char separator) const {
    std::string text = "d=";
    for (int i = 1; i <= n; ++i)
        text += DistanceItem(d[i], separator);
    return text;
}

std::string DijkstraRun::ShowP(int n) const {
    return NumbersLabel("p", std::span(p).subspan(1, static_cast<std::size_t>(n)));
}

std::vector<std::string> DijkstraRun::Labels(int n, char separator) const {
    return {ShowF(n), ShowD(n, separator), ShowP(n)};
}

TraceStart DijkstraRun::TraceFrom(char separator) const {
    return {.vertex = start, .separator = separator};
}
