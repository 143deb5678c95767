// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/GraphLoadBench.h"

#include "algorithms/Unit12.h"
#include "algorithms/Unit14.h"
#include "algorithms/Unit4.h"
#include "bench/BenchWindows.h"
#include "bench/PairedBenchmarks.h"
#include "graph/GraphFile.h"
#include "graph/MatrixCellText.h"
#include "graph/MatrixGrid.h"
#include "text/NumberText.h"
#include "ui/DecimalSeparator.h"

#include <QTableWidget>

#include <memory>
#include <variant>
#include <vector>

namespace {

// Pits the program's matrix grid against a plain QTableWidget, once per weight rule. The figure
// parses the file text and fills the grid of the rule's window; the anchor puts ready-made strings
// into the bare table. Those strings are worked out once, while the comparisons are added, so
// their making is in neither time. Both bodies reset their table with the clock stopped and let
// the windows settle before it runs again, and both count the settling after the fill.
constexpr double GraphLoadGoal = 1.5;

struct RuleCase {
    const char* name;
    WeightRule rule;
    // The window comes from a function, so the form pointer is read when the benchmark body runs,
    // not when the case is set up.
    TGraphWindow* (*window)();
};

// What the grid shows for the graph, row by row, the empty corner included.
std::vector<QString> GridTexts(const TGraphData& graph) {
    // One more than the vertex count, for the row and column of vertex numbers: 100 vertices give
    // 101 x 101 = 10201 texts.
    const int size = graph.n + 1;
    const char separator = DecimalSeparator();
    std::vector<QString> texts;
    // The order is row by row, which the anchor relies on when it looks up a cell at row * size +
    // col.
    for (int row = 0; row < size; ++row)
        for (int col = 0; col < size; ++col) {
            std::string text;
            if (row == 0 && col > 0)
                text = IntToStr(col);
            else if (col == 0 && row > 0)
                text = IntToStr(row);
            else if (row > 0)
                text = MatrixCellText(graph.a[col][row], separator);
            texts.push_back(QString::fromStdString(text));
        }
    return texts;
}

void LoadIntoWindow(benchmark::State& state, const RuleCase& c, const std::string& fileText) {
    TGraphWindow* window = c.window();
    ShowOnly(window);
    TStringGrid& grid = *window->StringGrid1;
    TGraphData initial;
    for (auto _ : state) {
        state.PauseTiming();
        // The reset and its settling stay outside the time, so that work left over from emptying
        // the grid is not charged to the load.
        InitMatrixGrid(grid, initial);
        SettleWindows();
        state.ResumeTiming();
        const GraphReadResult result = ReadGraphFile(fileText, c.rule);
        // std::get throws std::bad_variant_access if the read gave anything but a graph, so the
        // text must be valid under the rule.
        FillMatrixGrid(grid, std::get<TGraphData>(result));
        SettleWindows();
    }
}

void FillBareTable(benchmark::State& state, const std::vector<QString>& texts, int size) {
    QWidget window;
    window.setGeometry(100, 100, 800, 600);
    auto* table = new QTableWidget(&window);
    table->setGeometry(30, 130, 360, 220);
    window.show();
    SettleWindows();
    for (auto _ : state) {
        state.PauseTiming();
        // Dropping the rows deletes the items of the last iteration, which the table owns.
        table->setRowCount(0);
        table->setColumnCount(0);
        SettleWindows();
        state.ResumeTiming();
        table->setColumnCount(size);
        table->setRowCount(size);
        for (int row = 0; row < size; ++row)
            for (int col = 0; col < size; ++col)
                table->setItem(row, col, new QTableWidgetItem(texts[row * size + col]));
        SettleWindows();
    }
}

} // namespace

void AddGraphLoadComparisons(PairedBenchmarks& bench, const std::string& fileText) {
    const RuleCase cases[] = {
        {"graph load, Dijkstra", WeightRule::EuclideanEdges,
         []() -> TGraphWindow* { return Form4; }},
        {"graph load, breadth-first", WeightRule::UnitEdges,
         []() -> TGraphWindow* { return Form12; }},
        {"graph load, spanning tree", WeightRule::CompleteEuclidean,
         []() -> TGraphWindow* { return Form14; }},
    };
    for (const RuleCase& c : cases) {
        const GraphReadResult result = ReadGraphFile(fileText, c.rule);
        const TGraphData& graph = std::get<TGraphData>(result);
        // Shared, because the anchor runs after this function has returned and its std::function
        // may be copied; a copy then costs a pointer, not thousands of strings.
        auto texts = std::make_shared<const std::vector<QString>>(GridTexts(graph));
        const int size = graph.n + 1;
        // The bodies capture by value, since the cases and the graph are gone by the time they
        // run.
        bench.Add({c.name,
                   [c, fileText](benchmark::State& state) { LoadIntoWindow(state, c, fileText); },
                   [texts, size](benchmark::State& state) { FillBareTable(state, *texts, size); },
                   GraphLoadGoal, std::nullopt});
    }
}
