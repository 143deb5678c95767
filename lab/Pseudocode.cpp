// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/Pseudocode.h"

namespace {

// Holds the pseudo-code of the four algorithms as fixed lists of lines and hands out the list that
// belongs to an algorithm. Trace steps refer to these lines by number, so inserting, removing or
// moving a line shifts what the numbers after it mean.
const std::vector<std::string> DijkstraLines = {
    "k := 1",
    "for i := 1 to n do d[i] := a[s, i]",
    "d[s] := 0",
    "for i := 1 to n do f[i] := 0",
    "f[s] := 1",
    "for i := 1 to n do p[i] := s",
    "p[s] := 0",
    "квадратики синие, квадратик s красный",
    "if k = n then",
    "  «Задача решена»; выход",
    "квадратики синие, взятые — чёрные",
    "u := 0",
    "for i := 1 to n do if f[i] = 0 then",
    "  if (u = 0) or (d[i] < d[u]) then",
    "    u := i",
    "f[u] := 1; квадратик u красный",
    "for i := 1 to n do",
    "  if d[u] + a[u, i] < d[i] then",
    "    d[i] := d[u] + a[u, i]; p[i] := u",
    "    квадратик i серый",
    "красная линия p[u]–u",
    "k := k + 1",
};

// A vertex is marked when it enters the queue, not when it leaves, so it cannot be queued twice.
const std::vector<std::string> BreadthFirstLines = {
    "Head := 0; Tail := 0",
    "Enqueue(s)",
    "for i := 1 to 100 do c[i] := 0",
    "c[s] := 1",
    "квадратики синие, квадратик s красный",
    "if Head = Tail then",
    "  «задача решена»; выход",
    "v := Dequeue",
    "for j := 1 to n do",
    "  if (a[v, j] = 1) and (c[j] = 0) then",
    "    Enqueue(j); c[j] := 1",
    "    линия v–j и квадратик j красные",
};

// Differs from the breadth-first list mainly in the stack: after pushing neighbours 2 and 3,
// vertex 3 is taken first, where a queue would give 2.
const std::vector<std::string> DepthFirstLines = {
    "TopIndex := 0",
    "Push(s0)",
    "for i := 1 to 100 do c[i] := 0",
    "c[s0] := 1",
    "перекрасить квадратики по c",
    "if TopIndex = 0 then",
    "  «задача решена»; выход",
    "v := Pop",
    "for j := 1 to n do",
    "  if (a[v, j] = 1) and (c[j] = 0) then",
    "    Push(j); c[j] := 1",
    "    красная линия v–j",
    "перекрасить квадратики по c",
};

// JoinedCount starts at 1 and grows with each edge, so n = 4 ends after three edges. The strict
// comparison keeps the first of equally short edges.
const std::vector<std::string> SpanningTreeLines = {
    "JoinedCount := 1; TreeLength := 0",
    "for i := 1 to n do col[i] := i",
    "квадратикам — случайные цвета",
    "if JoinedCount = n then",
    "  «задача решена»; выход",
    "JoinedCount := JoinedCount + 1",
    "best := 32000",
    "for i := 1 to n do",
    "  for j := 1 to n do",
    "    if (col[i] <> col[j]) and",
    "       (a[i, j] < best) then",
    "      best := a[i, j]; r := i; c := j",
    "old := col[c]",
    "for p := 1 to n do",
    "  if col[p] = old then col[p] := col[r]",
    "красная линия c–r",
    "EdgeA := c; EdgeB := r",
    "TreeLength := TreeLength + a[c, r]",
    "перекрасить квадратики по col",
};

} // namespace

// Returns a reference to a list that lives as long as the program, so callers need no copy.
const std::vector<std::string>& Pseudocode(TraceAlgorithm algorithm) {
    switch (algorithm) {
    case TraceAlgorithm::Dijkstra:
        return DijkstraLines;
    case TraceAlgorithm::BreadthFirst:
        return BreadthFirstLines;
    case TraceAlgorithm::DepthFirst:
        return DepthFirstLines;
    case TraceAlgorithm::SpanningTree:
        break;
    }
    return SpanningTreeLines;
}
