// SPDX-License-Identifier: GPL-3.0-or-later
#include "algorithms/RunTrace.h"

#include "algorithms/BreadthFirstRun.h"
#include "algorithms/DepthFirstRun.h"
#include "algorithms/DijkstraRun.h"
#include "algorithms/GraphAlgorithm.h"
#include "algorithms/SpanningTreeRun.h"
#include "algorithms/StateLabelText.h"
#include "text/CountedText.h"
#include "text/NumberText.h"

#include <algorithm>
#include <numeric>

namespace {

// Russian lists: "1", "1 и 2", "1, 2 и 3".
std::string JoinAnd(const std::vector<std::string>& items) {
    // Plays a graph algorithm from start to end and records it as a RunTrace: a step for the
    // start, one for each press that works on the graph, and one for the closing message. The
    // builders drive the real run classes, so the labels come from the run's own state, while
    // sentences and walks explain the change that a step made. Line numbers refer to the
    // pseudocode lists in the table of algorithms and must change together with them.
    // BuildRunTrace reaches a builder through the algorithm's row, whose trace function for the
    // built-in rows is one of those at the end.
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The separator goes in front of an item, so the first gets none and the last gets the
        // conjunction. With three items, i = 1 adds a comma and i = 2 adds " и "; an empty list
        // gives an empty string.
        if (i > 0)
            text += i + 1 == items.size() ? " и " : ", ";
        text += items[i];
    }
    return text;
}

std::string Vertex(int v) {
    return IntToStr(v);
}

std::string Edge(int from, int to) {
    return IntToStr(from) + "–" + IntToStr(to);
}

// Both ends are included: Range(11, 18) gives eight numbers. last must not be less than first - 1,
// or the size would wrap to a huge value.
std::vector<int> Range(int first, int last) {
    std::vector<int> lines(static_cast<std::size_t>(last - first + 1));
    std::iota(lines.begin(), lines.end(), first);
    return lines;
}

// A distance as the d= label shows it, without its blanks.
std::string DistanceText(double distance, char separator) {
    // The item must hold at least one character that is not a blank; otherwise first would be npos
    // and substr would throw.
    std::string item = DistanceItem(distance, separator);
    const auto first = item.find_first_not_of(' ');
    const auto last = item.find_last_not_of(' ');
    return item.substr(first, last - first + 1);
}

// Leaves the closing message and the walk empty. Ordinary steps get their walk assigned
// afterwards, while the final step of a trace is built directly because it has a message too.
TraceStep Step(std::vector<std::string> labels, std::vector<int> lines, std::string sentence) {
    return {std::move(labels), std::move(lines), std::move(sentence), {}, {}};
}

// Adds "N: text" to a walk.
void Ran(std::vector<TraceLine>& walk, int line, const std::string& text) {
    // The number is kept both as a field and inside the text, so Ran(walk, 12, "u := 0") stores 12
    // and "12: u := 0".
    walk.push_back({line, IntToStr(line) + ": " + text});
}

const char* YesNo(bool yes) {
    return yes ? " — да" : " — нет";
}

// --- Dijkstra -----------------------------------------------------------------------------

std::vector<std::string> DijkstraLabels(const DijkstraRun& run, int n, char separator) {
    // The order must match the label names f, d, p that DijkstraTrace puts in the trace.
    return {run.ShowF(n), run.ShowD(n, separator), run.ShowP(n)};
}

// Describes the state just after Start, when d still holds the start vertex's row, so a value up
// to NoPathAbove means a direct edge.
std::string DijkstraStartSentence(const DijkstraRun& run, int n, char separator) {
    const int s = run.start;
    std::string text = "Выбрана вершина " + Vertex(s) + ": d[" + Vertex(s) + "] = 0";
    if (n == 1)
        return text + "; p[" + Vertex(s) + "] = 0.";
    std::vector<std::string> neighbours;
    std::vector<std::string> lengths;
    for (int i = 1; i <= n; ++i) {
        if (i != s && run.d[i] <= NoPathAbove) {
            neighbours.push_back(Vertex(i));
            lengths.push_back(DistanceText(run.d[i], separator));
        }
    }
    // Counts the vertices left at inf. With n = 5 and two neighbours it is 5 - 1 - 2 = 2, so the
    // sentence also mentions the rest; with no neighbours the first branch has already said that
    // all the others are inf.
    const int others = n - 1 - static_cast<int>(neighbours.size());
    if (neighbours.empty())
        text += ", соседей у неё нет, все остальные — inf";
    else if (neighbours.size() == 1)
        text += ", сосед " + neighbours[0] + " получил длину своего ребра (" + lengths[0] + ")";
    else
        text += ", соседи " + JoinAnd(neighbours) + " получили длины своих рёбер (" +
                JoinAnd(lengths) + ")";
    if (!neighbours.empty() && others > 0)
        text += ", остальные — inf";
    return text + "; у всех вершин p = " + Vertex(s) + ", кроме p[" + Vertex(s) + "] = 0.";
}

// Needs the run both before and after the step: the choice of u is explained by the old f and d,
// while the improvements are told as a change from old to new values.
std::string DijkstraStepSentence(const DijkstraRun& before, const DijkstraRun& after,
                                 const DijkstraStep& step, int n, char separator) {
    const int u = step.u;
    std::string text = "Взята вершина " + Vertex(u) + ": ";
    bool tie = false;
    // Looks for another untaken vertex at the same distance. Step scans upwards and replaces its
    // choice only for a strictly smaller d, so among equals u has the lowest number, which is what
    // the sentence then says.
    for (int i = 1; i <= n; ++i)
        if (i != u && before.f[i] == Visited::No && before.d[i] == before.d[u])
            tie = true;
    // u has the least d of the untaken vertices, so when even that is above NoPathAbove, no
    // untaken vertex has a path.
    if (before.d[u] > NoPathAbove)
        text +=
            "путь до неё не найден (d = inf), а меньших d среди ещё не взятых вершин не осталось";
    else
        text += "у неё наименьшее d = " + DistanceText(before.d[u], separator) +
                " среди ещё не взятых вершин";
    if (tie)
        text += ", а из равных у неё наименьший номер";
    text += "; рёбра из " + Vertex(u) + " ";
    if (step.improved.empty()) {
        text += "ничего не улучшили, p не меняется";
    } else {
        std::vector<std::string> changes;
        std::vector<std::string> parents;
        // before and after are read at the same index, giving for example "d[4] с 9 до 7" when a
        // path through u shortened 9 to 7. The parents are collected alongside so that the verb
        // can agree with their number.
        for (const int i : step.improved) {
            changes.push_back("d[" + Vertex(i) + "] с " + DistanceText(before.d[i], separator) +
                              " до " + DistanceText(after.d[i], separator));
            parents.push_back("p[" + Vertex(i) + "]");
        }
        text += "улучшили " + JoinAnd(changes) + ", поэтому " + JoinAnd(parents) +
                (parents.size() == 1 ? " стало " : " стали ") + Vertex(u);
    }
    text += "; красная линия " + Edge(step.lineFrom, step.lineTo);
    // The line to a vertex taken at d = inf joins it to the start, along no edge.
    if (before.d[u] > NoPathAbove)
        text += " — не путь: вершина недостижима";
    return text + ".";
}

// The lines 9 and 11–22 of one press, replayed from the state before it with its values.
std::vector<TraceLine> DijkstraWalk(const DijkstraRun& before, const DijkstraRun& after,
                                    const DijkstraStep& step, const TGraphData& graph,
                                    char separator) {
    const int n = graph.n;
    const auto d = [separator](double value) { return DistanceText(value, separator); };
    std::vector<TraceLine> walk;
    // The answer is fixed at no, because a walk is built only after Step returned a value, and it
    // does so only while k is less than n.
    Ran(walk, 9, "k = " + IntToStr(before.k) + ", n = " + IntToStr(n) + ": k = n" + YesNo(false));
    std::vector<std::string> taken;
    for (int i = 1; i <= n; ++i)
        if (before.f[i] != Visited::No)
            taken.push_back(Vertex(i));
    Ran(walk, 11, "все вершины синие, взятые (" + JoinAnd(taken) + ") — чёрные");
    Ran(walk, 12, "u := 0");
    // The choice of u is repeated with the same scan and the same strict comparison as
    // DijkstraRun::Step, over the state before the step. The two must stay alike, or the walk
    // would end at a vertex other than step.u.
    int u = 0;
    for (int i = 1; i <= n; ++i) {
        const std::string fi = "f[" + Vertex(i) + "]";
        if (before.f[i] != Visited::No) {
            Ran(walk, 13, fi + " = 1 — вершина уже взята");
            continue;
        }
        Ran(walk, 13, fi + " = 0 — вершина ещё не взята");
        const bool better = u == 0 || before.d[i] < before.d[u];
        if (u == 0)
            Ran(walk, 14, "u = 0" + std::string(YesNo(true)));
        else
            Ran(walk, 14,
                "d[" + Vertex(i) + "] = " + d(before.d[i]) + " < d[" + Vertex(u) +
                    "] = " + d(before.d[u]) + YesNo(better));
        if (better) {
            u = i;
            Ran(walk, 15, "u := " + Vertex(i));
        }
    }
    Ran(walk, 16, "f[" + Vertex(u) + "] := 1; вершина " + Vertex(u) + " красная");
    for (int i = 1; i <= n; ++i) {
        const long double through = static_cast<long double>(before.d[u]) + graph.a[u][i];
        // Whether i improved is taken from the step's own list, not decided again, so the printed
        // answer agrees with what the run did even where the displayed numbers look equal after
        // formatting.
        const bool improved =
            std::find(step.improved.begin(), step.improved.end(), i) != step.improved.end();
        Ran(walk, 18,
            "d[" + Vertex(u) + "] + a[" + Vertex(u) + ", " + Vertex(i) + "] = " + d(before.d[u]) +
                " + " + d(graph.a[u][i]) + " = " + d(static_cast<double>(through)) + " < d[" +
                Vertex(i) + "] = " + d(before.d[i]) + YesNo(improved));
        if (improved) {
            Ran(walk, 19,
                "d[" + Vertex(i) + "] := " + d(after.d[i]) + "; p[" + Vertex(i) +
                    "] := " + Vertex(u));
            Ran(walk, 20, "вершина " + Vertex(i) + " серая");
        }
    }
    std::string line = "красная линия " + Edge(step.lineFrom, step.lineTo);
    if (before.d[u] > NoPathAbove)
        line += " — не путь: вершина недостижима";
    Ran(walk, 21, line);
    Ran(walk, 22, "k := " + IntToStr(after.k));
    return walk;
}

RunTrace DijkstraTrace(const TGraphData& graph, const TraceStart& start) {
    const int n = graph.n;
    const char sep = start.separator;
    RunTrace trace{TraceAlgorithm::Dijkstra, {"f", "d", "p"}, {}};
    DijkstraRun run;
    run.Start(graph, start.vertex);
    trace.steps.push_back(
        Step(DijkstraLabels(run, n, sep), Range(1, 8), DijkstraStartSentence(run, n, sep)));
    for (;;) {
        // The copy must be taken before Step changes the run, since the sentence and the walk
        // compare the two states.
        const DijkstraRun before = run;
        const std::optional<DijkstraStep> step = run.Step(graph);
        if (!step)
            break;
        std::vector<int> lines = Range(11, 18);
        lines.insert(lines.begin(), 9);
        if (!step->improved.empty())
            lines.insert(lines.end(), {19, 20});
        lines.insert(lines.end(), {21, 22});
        trace.steps.push_back(Step(DijkstraLabels(run, n, sep), std::move(lines),
                                   DijkstraStepSentence(before, run, *step, n, sep)));
        trace.steps.back().walk = DijkstraWalk(before, run, *step, graph, sep);
    }
    // The loop stops once all n vertices are taken. As Start takes the first, there are n - 1
    // steps between the opening and the closing one; with n = 1 there are none, and the wording
    // turns singular.
    const std::string all = n == 1 ? "единственная вершина взята"
                                   : "все " + IntToStr(n) + " " +
                                         CountForm(n, "вершина", "вершины", "вершин") + " взяты";
    std::vector<TraceLine> end;
    Ran(end, 9, "k = " + IntToStr(run.k) + ", n = " + IntToStr(n) + ": k = n" + YesNo(true));
    Ran(end, 10, "«Задача решена»; выход");
    trace.steps.push_back({DijkstraLabels(run, n, sep),
                           {9, 10},
                           "k = n: " + all + ", окно сообщает «Задача решена» и ничего не меняет.",
                           "Задача решена",
                           std::move(end)});
    return trace;
}

// --- The two searches ---------------------------------------------------------------------

// The wording that differs between the queue and the stack.
struct SearchWords {
    const char* startSentence; // "В очереди только "
    const char* taken;         // "Из очереди вышла "
    const char* addedMany; // " встают в конец очереди и отмечаются"
    const char* addedOne;  // " встаёт в конец очереди и отмечается"
    const char* nobody;    // ", в очередь никто не встаёт"
    const char* empty;     // "Очередь пуста"
};

// Both tables are filled by position, so their strings must follow the order of the fields in
// SearchWords.
constexpr SearchWords QueueWords = {
    "В очереди только ",
    "Из очереди вышла ",
    " встают в конец очереди и отмечаются",
    " встаёт в конец очереди и отмечается",
    ", в очередь никто не встаёт",
    "Очередь пуста",
};

constexpr SearchWords StackWords = {
    "В стеке только ",
    "С верха стека снята ",
    " положены в стек по возрастанию номера и отмечены",
    " положен в стек и отмечен",
    ", в стек никто не попадает",
    "Стек пуст",
};

// Returns the sentence without its full stop, because TraceSearch may add a remark about the top
// of the stack before closing it.
std::string SearchStepSentence(const SearchWords& words, const TGraphData& graph,
                               const TraversalStep& step) {
    const int v = step.v;
    std::string text = words.taken + Vertex(v) + "; ";
    if (step.reached.empty()) {
        // When nothing was reached, the row of v is scanned again to tell a vertex with no
        // neighbours from one whose neighbours were all marked earlier.
        bool neighbours = false;
        for (int j = 1; j <= graph.n; ++j)
            neighbours = neighbours || graph.a[v][j] == 1;
        text += neighbours ? "все её соседи уже отмечены" : "у неё нет соседей";
        return text + words.nobody;
    }
    std::vector<std::string> reached;
    std::vector<std::string> edges;
    for (const int j : step.reached) {
        reached.push_back(Vertex(j));
        edges.push_back(Edge(v, j));
    }
    if (reached.size() == 1)
        return text + "её непосещённый сосед " + reached[0] + words.addedOne + ", ребро " +
               edges[0] + " красное";
    return text + "её непосещённые соседи " + JoinAnd(reached) + words.addedMany + ", рёбра " +
           JoinAnd(edges) + " красные";
}

// The lines 6 and 8–13 of one press of a search, replayed from the state before it.
template <bool queue>
std::vector<TraceLine> SearchWalk(const TGraphData& graph, const TraversalStep& step) {
    const int v = step.v;
    std::vector<TraceLine> walk;
    // The answer is fixed at no: a step exists only if the queue or stack held a vertex.
    Ran(walk, 6,
        queue ? "Head = Tail — нет: очередь не пуста" : "TopIndex = 0 — нет: стек не пуст");
    Ran(walk, 8, (queue ? "v := Dequeue = " : "v := Pop = ") + Vertex(v));
    for (int j = 1; j <= graph.n; ++j) {
        const std::string a = "a[" + Vertex(v) + ", " + Vertex(j) + "] = ";
        if (graph.a[v][j] != 1) {
            Ran(walk, 10, a + "0 — нет");
            continue;
        }
        // The marks before the step are not passed in, but they follow from the step: a neighbour
        // in reached had c = 0, and a neighbour missing from it was already marked.
        const bool reached =
            std::find(step.reached.begin(), step.reached.end(), j) != step.reached.end();
        const std::string c = "c[" + Vertex(j) + "] = ";
        if (!reached) {
            Ran(walk, 10, a + "1, " + c + "1 — нет: вершина уже отмечена");
            continue;
        }
        Ran(walk, 10, a + "1, " + c + "0 — да");
        Ran(walk, 11, (queue ? "Enqueue(" : "Push(") + Vertex(j) + "); c[" + Vertex(j) + "] := 1");
        Ran(walk, 12,
            queue ? "линия " + Edge(v, j) + " и вершина " + Vertex(j) + " красные"
                  : "красная линия " + Edge(v, j));
    }
    if constexpr (!queue)
        Ran(walk, 13, "перекрасить вершины по c");
    return walk;
}

// Traces either search. The run class decides at compile time between queue and stack wording, and
// the algorithm id passed in must belong to that same class.
template <class Run>
RunTrace TraceSearch(TraceAlgorithm algorithm, const TGraphData& graph, const TraceStart& start) {
    const int n = graph.n;
    constexpr bool queue = std::is_same_v<Run, BreadthFirstRun>;
    const SearchWords& words = queue ? QueueWords : StackWords;
    const auto labels = [n](const Run& run) -> std::vector<std::string> {
        // This has to be if constexpr: BreadthFirstRun has no ShowS and DepthFirstRun has no
        // ShowQ, so with a plain if neither version would compile.
        if constexpr (queue)
            return {run.ShowC(n), run.ShowQ()};
        else
            return {run.ShowC(n), run.ShowS()};
    };
    RunTrace trace{algorithm, {"c", queue ? "q" : "s"}, {}};
    Run run;
    run.Start(start.vertex);
    const std::string s = Vertex(start.vertex);
    trace.steps.push_back(
        Step(labels(run), Range(1, 5),
             words.startSentence + s + ", и отмечена только она: c[" + s + "] = 1."));
    // Each vertex reachable from the start, the start included, gives one step, because it enters
    // the queue or stack once and leaves it once.
    for (;;) {
        const std::optional<TraversalStep> step = run.Step(graph);
        if (!step)
            break;
        std::vector<int> lines = {6, 8, 9, 10};
        if (!step->reached.empty())
            lines.insert(lines.end(), {11, 12});
        std::string sentence = SearchStepSentence(words, graph, *step);
        if constexpr (!queue) {
            lines.push_back(13);
            // Reads the stack after the step. If 1 was popped and 2 and 4 were pushed, the remark
            // names 4; the emptiness test comes first because an empty stack has no top entry.
            sentence += run.s.IsEmpty()
                            ? "; стек пуст"
                            : "; верх стека теперь " + Vertex(run.s.Vertices[run.s.TopIndex]);
        }
        trace.steps.push_back(Step(labels(run), std::move(lines), sentence + "."));
        trace.steps.back().walk = SearchWalk<queue>(graph, *step);
    }
    std::vector<TraceLine> end;
    Ran(end, 6, queue ? "Head = Tail — да: очередь пуста" : "TopIndex = 0 — да: стек пуст");
    Ran(end, 7, "«задача решена»; выход");
    trace.steps.push_back(
        {labels(run),
         {6, 7},
         std::string(words.empty) + ": окно сообщает «задача решена» и ничего не меняет.",
         "задача решена",
         std::move(end)});
    return trace;
}

// --- The spanning tree --------------------------------------------------------------------

std::vector<std::string> TreeLabels(const SpanningTreeRun& run, char separator) {
    // The order must match the names a, b, l that SpanningTreeTrace gives the trace.
    const EdgeLabels ab = run.ShowAB();
    return {ab.a, ab.b, run.ShowLength(separator)};
}

std::string TreeStepSentence(const SpanningTreeRun& before, const SpanningTreeRun& after,
                             const TGraphData& graph, const SpanningTreeStep& step,
                             char separator) {
    const int n = graph.n;
    const int r = step.r;
    const int c = step.c;
    const double best = graph.a[r][c];
    bool tie = false;
    // Every pair is named as the labels would name it, the column's end first, and listed in
    // that order.
    std::vector<std::string> skipped;
    // Visiting i < j names each pair once. This relies on a symmetric matrix and on r < c, which a
    // row-by-row search with a strict comparison gives; otherwise the chosen pair would be counted
    // as its own tie.
    for (int j = 1; j <= n; ++j) {
        for (int i = 1; i < j; ++i) {
            const bool sameClass = before.VertexColour[i] == before.VertexColour[j];
            // A shorter pair inside one colour class is already connected, so joining it would
            // close a cycle; it is listed to explain why the chosen pair is not the shortest
            // overall.
            if (sameClass && graph.a[i][j] < best)
                skipped.push_back(Edge(j, i));
            if (!sameClass && graph.a[i][j] == best && (i != r || j != c))
                tie = true;
        }
    }
    // Collects the colour class of c as it was before the step, since these are the vertices that
    // take the colour of r. After the step the two classes can no longer be told apart.
    std::vector<std::string> members;
    for (int p = 1; p <= n; ++p)
        if (before.VertexColour[p] == before.VertexColour[c])
            members.push_back(Vertex(p));
    std::string klass;
    for (std::size_t i = 0; i < members.size(); ++i)
        klass += (i > 0 ? ", " : "") + members[i];

    // Named as the labels show it: a is c, b is r.
    std::string text = "Выбрана пара " + Edge(c, r) + " длины " + LengthText(best, separator) +
                       ": самая короткая пара вершин разных цветов";
    if (tie)
        text += " (из равных — первая по строкам матрицы)";
    text += "; вершины {" + klass + "} перекрашены в цвет " + IntToStr(before.VertexColour[r]) +
            " (цвет вершины " + Vertex(r) +
            "), длина дерева l = " + LengthText(after.TreeLength, separator);
    if (skipped.size() == 1)
        text += "; более короткая пара " + skipped[0] + " пропущена: её концы уже одного цвета";
    else if (skipped.size() > 1)
        text +=
            "; более короткие пары " + JoinAnd(skipped) + " пропущены: их концы уже одного цвета";
    return text + ".";
}

// The lines of one press of the spanning tree, replayed from the state before it. Of the n²
// comparisons of lines 10–11 it names those that lowered best (line 12 ran): the rest would bury
// them.
std::vector<TraceLine> SpanningTreeWalk(const SpanningTreeRun& before, const SpanningTreeRun& after,
                                        const TGraphData& graph, char separator) {
    const int n = graph.n;
    const auto length = [separator](double value) { return LengthText(value, separator); };
    std::vector<TraceLine> walk;
    Ran(walk, 4,
        "JoinedCount = " + IntToStr(before.JoinedCount) + ", n = " + IntToStr(n) +
            ": JoinedCount = n" + YesNo(false));
    Ran(walk, 6, "JoinedCount := " + IntToStr(before.JoinedCount + 1));
    Ran(walk, 7, "best := ∞ (32000)");
    double best = NoEdgeValue;
    int r = 0;
    int c = 0;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            const int ci = before.VertexColour[i];
            const int cj = before.VertexColour[j];
            // With entries 5, 7 and 3 met in that order between different colours, 5 and 3 are
            // recorded and 7 is passed over, as it does not lower best.
            if (ci == cj || !(graph.a[i][j] < best))
                continue;
            Ran(walk, 10,
                "col[" + Vertex(i) + "] = " + IntToStr(ci) + " <> col[" + Vertex(j) +
                    "] = " + IntToStr(cj) + " — да");
            Ran(walk, 11,
                "a[" + Vertex(i) + ", " + Vertex(j) + "] = " + length(graph.a[i][j]) +
                    " < best = " + (r == 0 ? std::string("∞") : length(best)) + " — да");
            best = graph.a[i][j];
            r = i;
            c = j;
            Ran(walk, 12,
                "best := " + length(best) + "; r := " + Vertex(r) + "; c := " + Vertex(c));
        }
    }
    // With no pair there is nothing to recolour or draw, so the walk ends here; going on would
    // read the colours and the matrix at index 0.
    if (r == 0) {
        Ran(walk, 10, "пар вершин разных цветов ближе 32000 нет: best = ∞");
        return walk;
    }
    const int old = before.VertexColour[c];
    Ran(walk, 13, "old := col[" + Vertex(c) + "] = " + IntToStr(old));
    // Colours are read from the state before the step throughout, so the printed old colour stays
    // right for each member of the class.
    for (int p = 1; p <= n; ++p)
        if (before.VertexColour[p] == old)
            Ran(walk, 15,
                "col[" + Vertex(p) + "] = " + IntToStr(old) + " = old — col[" + Vertex(p) +
                    "] := col[" + Vertex(r) + "] = " + IntToStr(before.VertexColour[r]));
    Ran(walk, 16, "красная линия " + Edge(c, r));
    Ran(walk, 17, "EdgeA := " + Vertex(c) + "; EdgeB := " + Vertex(r));
    Ran(walk, 18,
        "TreeLength := " + length(before.TreeLength) + " + " + length(graph.a[c][r]) + " = " +
            length(after.TreeLength));
    Ran(walk, 19, "перекрасить вершины по col");
    return walk;
}

RunTrace SpanningTreeTrace(const TGraphData& graph, const TraceStart& start) {
    const int n = graph.n;
    const char sep = start.separator;
    RunTrace trace{TraceAlgorithm::SpanningTree, {"a", "b", "l"}, {}};
    SpanningTreeRun run;
    // The edge from before the load is put into the run first, so the opening labels can show it
    // as a and b.
    run.EdgeA = start.lastEdgeA;
    run.EdgeB = start.lastEdgeB;
    run.BeginLoad();
    run.AcceptGraph(n);
    std::string first = "У каждой вершины свой цвет (цвет i у вершины i), l = 0; ";
    // Tested on the run itself after the load, so the sentence agrees with the labels taken from
    // the same run a few lines later.
    if (run.EdgeA == 0 && run.EdgeB == 0)
        first += "a и b в только что запущенной программе равны 0.";
    else
        first += "a и b ещё показывают ребро, выбранное последним до этой загрузки.";
    trace.steps.push_back(Step(TreeLabels(run, sep), Range(1, 3), first));
    int joined = 0;
    bool stuck = false;
    for (;;) {
        const SpanningTreeRun before = run;
        const SpanningTreeStep step = run.Step(graph);
        if (step.outcome == SpanningTreeOutcome::Complete)
            break;
        std::vector<int> lines = Range(6, 19);
        lines.insert(lines.begin(), 4);
        if (step.outcome == SpanningTreeOutcome::NoEdge) {
            stuck = true;
            trace.steps.push_back(Step(TreeLabels(run, sep), {4, 6, 7, 8, 9, 10, 11},
                                       "Нет пары вершин разных цветов ближе 32000: дерево "
                                       "не растёт, построение закончено."));
            trace.steps.back().walk = SpanningTreeWalk(before, run, graph, sep);
            // Goes back to Step instead of leaving the loop, so the trace still ends through
            // Complete; the loop depends on a later Step returning that outcome.
            continue;
        }
        // Counts the edges chosen. Unless the run got stuck this reaches n - 1, so n = 4 gives 3
        // in the closing sentence.
        ++joined;
        trace.steps.push_back(Step(TreeLabels(run, sep), std::move(lines),
                                   TreeStepSentence(before, run, graph, step, sep)));
        trace.steps.back().walk = SpanningTreeWalk(before, run, graph, sep);
    }
    std::string last;
    // Three endings are told apart: a single vertex is complete before any step, a stuck run has
    // not joined all the vertices, and otherwise the tree has its n - 1 edges.
    if (n == 1)
        last = "Вершина одна: дерево готово сразу, окно сообщает «задача решена».";
    else if (stuck)
        last = "Дерево дальше не растёт: окно сообщает «задача решена».";
    else
        last = "Выбрано n − 1 = " + IntToStr(joined) + " " +
               CountForm(joined, "ребро", "ребра", "рёбер") +
               ", все вершины одного цвета: окно сообщает «задача решена».";
    std::vector<TraceLine> end;
    Ran(end, 4,
        "JoinedCount = " + IntToStr(run.JoinedCount) + ", n = " + IntToStr(n) +
            ": JoinedCount = n" + YesNo(true));
    Ran(end, 5, "«задача решена»; выход");
    trace.steps.push_back({TreeLabels(run, sep), {4, 5}, last, "задача решена", std::move(end)});
    return trace;
}

} // namespace

RunTrace BuildRunTrace(TraceAlgorithm algorithm, const TGraphData& graph, const TraceStart& start) {
    // An id without a row throws from AlgorithmOf, and a row whose trace function was left empty
    // throws std::bad_function_call here.
    RunTrace trace = AlgorithmOf(algorithm).trace(graph, start);
    // Set again after the call, so that an added row may reuse another algorithm's trace function
    // and still get a trace under its own id.
    trace.algorithm = algorithm;
    return trace;
}

RunTrace TraceDijkstra(const TGraphData& graph, const TraceStart& start) {
    return DijkstraTrace(graph, start);
}

RunTrace TraceBreadthFirst(const TGraphData& graph, const TraceStart& start) {
    return TraceSearch<BreadthFirstRun>(TraceAlgorithm::BreadthFirst, graph, start);
}

RunTrace TraceDepthFirst(const TGraphData& graph, const TraceStart& start) {
    return TraceSearch<DepthFirstRun>(TraceAlgorithm::DepthFirst, graph, start);
}

// The start vertex in start is not read here; the separator and the last edge are.
RunTrace TraceSpanningTree(const TGraphData& graph, const TraceStart& start) {
    return SpanningTreeTrace(graph, start);
}
