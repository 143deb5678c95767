// SPDX-License-Identifier: GPL-3.0-or-later
// A new algorithm is one row of the table and one run: this file adds a trivial one (every vertex
// in turn, from the start vertex on) and finds it in the trace command, in the written trace that
// check compares, and in a companion window, with no other file knowing of it.
#include "algorithms/GraphAlgorithm.h"
#include "lab/AlgorithmTraceWindow.h"
#include "lab/TraceCommand.h"
#include "lab/TraceFormat.h"

#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <sstream>

namespace {

// Visits the vertices start, start + 1, ..., n, 1, ... one per step, marking each in v.
class InTurnRun : public GraphRunOf<InTurnRun> {
  public:
    int start = 0;
    int visited = 0;
    std::vector<int> v;

    void Start(int n, int vertex) {
        start = vertex;
        v.assign(static_cast<std::size_t>(n), 0);
        v[static_cast<std::size_t>(vertex - 1)] = 1;
        visited = 1;
    }
    // The vertex visited, or 0 once every vertex is.
    int Step() {
        if (visited == static_cast<int>(v.size()))
            return 0;
        const int next = (start - 1 + visited) % static_cast<int>(v.size()) + 1;
        v[static_cast<std::size_t>(next - 1)] = 1;
        ++visited;
        return next;
    }
    std::vector<std::string> Labels(int, char) const override {
        std::string text = "v=";
        for (const int mark : v)
            text += std::to_string(mark) + " ";
        return {text};
    }
    TraceStart TraceFrom(char separator) const override {
        return {.vertex = start, .separator = separator};
    }
};

RunTrace TraceInTurn(const TGraphData& graph, const TraceStart& start) {
    RunTrace trace{TraceAlgorithm{}, {"v"}, {}};
    InTurnRun run;
    run.Start(graph.n, start.vertex);
    trace.steps.push_back({run.Labels(graph.n, start.separator),
                           {1, 2},
                           "Начало с вершины " + std::to_string(start.vertex) + ".",
                           {},
                           {}});
    while (const int vertex = run.Step())
        trace.steps.push_back({run.Labels(graph.n, start.separator),
                               {3, 4},
                               "Взята вершина " + std::to_string(vertex) + ".",
                               {},
                               {}});
    trace.steps.push_back({run.Labels(graph.n, start.separator), {3}, "", "всё обойдено", {}});
    return trace;
}

const GraphAlgorithm& InTurn() {
    static const GraphAlgorithm& row = AddGraphAlgorithm({
        .commandName = "inturn",
        .title = "Обход по номерам",
        // No window of its own: the command line and the companion only.
        .windowName = {},
        .menuButton = {},
        .rule = WeightRule::UnitEdges,
        .start = StartVertex::Chosen,
        .notStartedMessage = "выберите вершину",
        .solvedMessage = "всё обойдено",
        .idleHint = "Выберите вершину.",
        .labels = {{"v", "v — отметки обойдённых вершин"}},
        .pseudocode = {"v[s] := 1", "k := 1", "while k < n do", "  k := k + 1; v[k] := 1"},
        .trace = TraceInTurn,
    });
    return row;
}

} // namespace

class NewAlgorithmTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        graph_ = dir_.filePath("three.txt").toStdString();
        std::ofstream(graph_) << "3 2\n0 0\n1 0\n0 1\n1 2\n1 3\n";
        QCOMPARE(InTurn().commandName, std::string("inturn"));
    }

    void theTableHasTheNewRowAfterTheFour() {
        QCOMPARE(GraphAlgorithms().size(), std::size_t(5));
        QCOMPARE(static_cast<int>(InTurn().id), 4);
        QCOMPARE(AlgorithmNamed("inturn"), &InTurn());
        QCOMPARE(AlgorithmOf(InTurn().id).title, std::string("Обход по номерам"));
        QVERIFY(TakesStartVertex(InTurn().id));
        // It has no window, so no window's name finds it.
        QCOMPARE(AlgorithmOfWindow(""), nullptr);
    }

    void theTraceCommandPrintsItsRun() {
        std::ostringstream out, err;
        const std::vector<std::string> args{"inturn", graph_, "--start", "2"};
        QCOMPARE(RunTraceCommand(args, '.', out, err), 0);
        QCOMPARE(err.str(), std::string());
        const auto parsed = ParseTraceText(out.str());
        QVERIFY(std::holds_alternative<WrittenTrace>(parsed));
        const WrittenTrace& written = std::get<WrittenTrace>(parsed);
        QCOMPARE(written.header.algorithm, InTurn().id);
        // The reader keeps the label lines without their trailing blanks.
        const std::vector<std::vector<std::string>> steps{
            {"v=0 1 0"}, {"v=0 1 1"}, {"v=1 1 1"}, {"v=1 1 1"}};
        QCOMPARE(written.steps, steps);
        QCOMPARE(written.message, std::string("всё обойдено"));
    }

    // The row says it starts from a chosen vertex: the command asks for one of the graph's.
    void aStartOutsideTheGraphIsRefused() {
        std::ostringstream out, err;
        const std::vector<std::string> args{"inturn", graph_, "--start", "9"};
        QVERIFY(RunTraceCommand(args, '.', out, err) != 0);
        QVERIFY(err.str().find("нужна начальная вершина: --start K, K от 1 до 3") !=
                std::string::npos);
    }

    void theCompanionWindowShowsItsCodeAndSteps() {
        const RunTrace trace = BuildRunTrace(InTurn().id, TGraphData{.n = 3}, {.vertex = 1});
        AlgorithmTraceWindow window(InTurn());
        window.ShowStep(trace.steps[1], 1, trace.StepCount());
        QCOMPARE(window.LitLines(), QList<int>({3, 4}));
        QCOMPARE(window.Heading(), QString("Шаг 1 из 3"));
        QCOMPARE(window.Sentence(), QString("Взята вершина 2."));
        window.ShowIdle(QString::fromStdString(InTurn().idleHint));
        QCOMPARE(window.LitLines(), QList<int>());
    }

  private:
    QTemporaryDir dir_;
    std::string graph_;
};

QTEST_MAIN(NewAlgorithmTest)
#include "NewAlgorithmTest.moc"
