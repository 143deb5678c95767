// SPDX-License-Identifier: GPL-3.0-or-later
#include "algorithms/GraphAlgorithm.h"

#include <algorithm>

namespace {

// Holds the table of graph algorithms and the lookups over it. Rows builds the four built-in rows
// on its first call, and AddGraphAlgorithm appends further ones to the same table. A row's
// position equals its id, which lets AlgorithmOf index directly, while the searches by command
// name or window name scan the rows. References and pointers handed out stay valid because the
// table is a deque that grows at its end.
const char* const ChooseVertexHint = "Выберите начальную вершину, чтобы начать.";

// Line numbers count from 1 and are used as plain numbers by the code that builds the run traces:
// here 1–8 are the start, 9–10 the end test and 11–22 one step. Inserting or removing a line
// shifts the ones after it, so the numbers in the Dijkstra trace must be changed along with it.
const std::vector<std::string> DijkstraLines = {
    "k := 1",
    "for i := 1 to n do d[i] := a[s, i]",
    "d[s] := 0",
    "for i := 1 to n do f[i] := 0",
    "f[s] := 1",
    "for i := 1 to n do p[i] := s",
    "p[s] := 0",
    "все вершины синие, s — красная",
    "if k = n then",
    "  «Задача решена»; выход",
    "все вершины синие, взятые — чёрные",
    "u := 0",
    "for i := 1 to n do if f[i] = 0 then",
    "  if (u = 0) or (d[i] < d[u]) then",
    "    u := i",
    "f[u] := 1; вершина u красная",
    "for i := 1 to n do",
    "  if d[u] + a[u, i] < d[i] then",
    "    d[i] := d[u] + a[u, i]; p[i] := u",
    "    вершина i серая",
    "красная линия p[u]–u",
    "k := k + 1",
};

const std::vector<std::string> BreadthFirstLines = {
    "Head := 0; Tail := 0",
    "Enqueue(s)",
    "for i := 1 to 100 do c[i] := 0",
    "c[s] := 1",
    "все вершины синие, s — красная",
    "if Head = Tail then",
    "  «задача решена»; выход",
    "v := Dequeue",
    "for j := 1 to n do",
    "  if (a[v, j] = 1) and (c[j] = 0) then",
    "    Enqueue(j); c[j] := 1",
    "    линия v–j и вершина j красные",
};

const std::vector<std::string> DepthFirstLines = {
    "TopIndex := 0",
    "Push(s0)",
    "for i := 1 to 100 do c[i] := 0",
    "c[s0] := 1",
    "перекрасить вершины по c",
    "if TopIndex = 0 then",
    "  «задача решена»; выход",
    "v := Pop",
    "for j := 1 to n do",
    "  if (a[v, j] = 1) and (c[j] = 0) then",
    "    Push(j); c[j] := 1",
    "    красная линия v–j",
    "перекрасить вершины по c",
};

const std::vector<std::string> SpanningTreeLines = {
    "JoinedCount := 1; TreeLength := 0",
    "for i := 1 to n do col[i] := i",
    "вершинам — случайные цвета",
    "if JoinedCount = n then",
    "  «задача решена»; выход",
    "JoinedCount := JoinedCount + 1",
    "best := ∞ (32000)",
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
    "перекрасить вершины по col",
};

// The rows must be pushed in the order of their ids, since AlgorithmOf takes the id as a position.
// Swapping two of them would make a lookup by id return the other algorithm's row.
std::deque<GraphAlgorithm> BuiltIn() {
    std::deque<GraphAlgorithm> rows;
    // The labels stand in the order f, d, p, the same order in which DijkstraRun::Labels returns
    // their texts; a change to one needs the same change to the other.
    rows.push_back({
        .id = TraceAlgorithm::Dijkstra,
        .commandName = "dijkstra",
        .title = "Алгоритм Дейкстры",
        .windowName = "Form4",
        .menuButton = "Button3",
        .rule = WeightRule::EuclideanEdges,
        .start = StartVertex::Chosen,
        .notStartedMessage = "вы не выбрали вершину",
        .solvedMessage = "Задача решена",
        .idleHint = ChooseVertexHint,
        .labels = {{"f", "f — отметки взятых вершин: 1 — длина пути до вершины уже окончательная, "
                         "0 — ещё нет"},
                   {"d", "d — длины кратчайших путей от выбранной вершины, найденные до сих пор; "
                         "inf — путь ещё не найден"},
                   {"p", "p — родительский массив: p[i] — вершина, из которой пришли в i по "
                         "лучшему найденному пути; 0 у начальной"}},
        .pseudocode = DijkstraLines,
        .trace = TraceDijkstra,
    });
    // The unit-weight rule goes with BreadthFirstRun::Step, which accepts an edge only when its
    // matrix entry is exactly 1.
    rows.push_back({
        .id = TraceAlgorithm::BreadthFirst,
        .commandName = "bfs",
        .title = "Поиск в ширину",
        .windowName = "Form12",
        .menuButton = "Button1",
        .rule = WeightRule::UnitEdges,
        .start = StartVertex::Chosen,
        .notStartedMessage = "вы не ввели вершину",
        .solvedMessage = "задача решена",
        .idleHint = ChooseVertexHint,
        .labels = {{"c", "c — массив посещения: 1 — вершина уже достигнута (она в очереди или "
                         "вышла из неё), 0 — ещё нет"},
                   {"q", "q — очередь: слева её начало, эта вершина выйдет из очереди "
                         "следующей"}},
        .pseudocode = BreadthFirstLines,
        .trace = TraceBreadthFirst,
    });
    rows.push_back({
        .id = TraceAlgorithm::DepthFirst,
        .commandName = "dfs",
        .title = "Поиск в глубину",
        .windowName = "Form16",
        .menuButton = "Button5",
        .rule = WeightRule::UnitEdges,
        .start = StartVertex::Chosen,
        .notStartedMessage = "вы не ввели вершину",
        .solvedMessage = "задача решена",
        .idleHint = ChooseVertexHint,
        .labels = {{"c", "c — массив посещения: 1 — вершина уже достигнута (она в стеке или снята "
                         "с него), 0 — ещё нет"},
                   {"s", "s — стек: справа его верх, эта вершина будет снята следующей"}},
        .pseudocode = DepthFirstLines,
        .trace = TraceDepthFirst,
    });
    // With no start vertex, TakesStartVertex is false for this row, and its trace uses the last
    // edge held in TraceStart instead of the vertex.
    rows.push_back({
        .id = TraceAlgorithm::SpanningTree,
        .commandName = "kruskal",
        .title = "Алгоритм Краскала",
        .windowName = "Form14",
        .menuButton = "Button2",
        .rule = WeightRule::CompleteEuclidean,
        .start = StartVertex::None,
        .notStartedMessage = "вы не ввели матрицу",
        .solvedMessage = "задача решена",
        .idleHint = "Нажмите «ввести матрицу», чтобы начать.",
        .labels = {{"a", "a — конец последнего выбранного ребра, чей цветовой класс взял цвет "
                         "другого конца"},
                   {"b", "b — другой конец последнего выбранного ребра, чей цвет взяли"},
                   {"l", "l — длина построенной части минимального остовного дерева"}},
        .pseudocode = SpanningTreeLines,
        .trace = TraceSpanningTree,
    });
    return rows;
}

// The table is built on the first call and shared by all later ones. BuiltIn copies the pseudocode
// lists above, so that first call must come after they have been constructed.
std::deque<GraphAlgorithm>& Rows() {
    static std::deque<GraphAlgorithm> rows = BuiltIn();
    return rows;
}

// Returns the first row that matches, or null when none does. The pointer leads into the table
// itself, so it outlives later additions.
template <class Match> const GraphAlgorithm* Find(Match match) {
    const auto& rows = Rows();
    const auto found = std::find_if(rows.begin(), rows.end(), match);
    return found == rows.end() ? nullptr : &*found;
}

} // namespace

const std::deque<GraphAlgorithm>& GraphAlgorithms() {
    return Rows();
}

const GraphAlgorithm& AddGraphAlgorithm(GraphAlgorithm row) {
    // Whatever id the caller put in the row is overwritten. If the last row has id 3 it stands at
    // position 3, and the new row gets id 4 and position 4, which keeps ids and positions equal.
    row.id = static_cast<TraceAlgorithm>(static_cast<int>(Rows().back().id) + 1);
    return Rows().emplace_back(std::move(row));
}

const GraphAlgorithm& AlgorithmOf(TraceAlgorithm id) {
    // An id with no row makes at() throw std::out_of_range instead of returning a wrong row.
    return Rows().at(static_cast<std::size_t>(id));
}

const GraphAlgorithm* AlgorithmNamed(std::string_view commandName) {
    return Find(
        [commandName](const GraphAlgorithm& row) { return row.commandName == commandName; });
}

const GraphAlgorithm* AlgorithmOfWindow(std::string_view windowName) {
    // Rows without a window have an empty windowName and are passed over, so an empty argument
    // finds nothing instead of the first such row.
    return Find([windowName](const GraphAlgorithm& row) {
        return !row.windowName.empty() && row.windowName == windowName;
    });
}

std::string_view TraceAlgorithmName(TraceAlgorithm algorithm) {
    // The view points into the row's own string, which stays in the table, so callers need not
    // copy it.
    return AlgorithmOf(algorithm).commandName;
}

std::optional<TraceAlgorithm> TraceAlgorithmNamed(std::string_view name) {
    const GraphAlgorithm* row = AlgorithmNamed(name);
    return row ? std::optional(row->id) : std::nullopt;
}

bool TakesStartVertex(TraceAlgorithm algorithm) {
    return AlgorithmOf(algorithm).start == StartVertex::Chosen;
}

const std::vector<std::string>& Pseudocode(TraceAlgorithm algorithm) {
    return AlgorithmOf(algorithm).pseudocode;
}
