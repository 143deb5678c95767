// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up names every window once and hands the graph windows, each with its row of the table
// of algorithms, to the lab and the editor: the editor's targets open a window as the graph topic
// menu does and load the file in it, and each window has its lab.
#include "app/WindowSet.h"
#include "algorithms/GraphAlgorithm.h"
#include "algorithms/Unit14.h"
#include "editor/GraphWindowTarget.h"
#include "graph/TGraphWindow.h"
#include "lab/GraphLab.h"
#include "tests/support/WindowSetTest.h"

#include <QTest>

using windowset::MessageTexts;
using windowset::ResetToMainMenu;

class WindowSetTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { ResetToMainMenu(); }

    void graphWindowsComeWithTheirRows() {
        const WindowSet& set = Windows();
        QCOMPARE(set.all.size(), std::size_t(16));
        QCOMPARE(set.graphWindows.size(), std::size_t(4));
        for (const GraphWindowEntry& entry : set.graphWindows) {
            QCOMPARE(entry.window->Name(), entry.algorithm->windowName);
            QVERIFY(LabOf(entry.window) != nullptr);
            QCOMPARE(&LabOf(entry.window)->Algorithm(), entry.algorithm);
        }
    }

    void editorTargetsOpenAndLoadTheWindow() {
        const std::vector<GraphWindowTarget>& targets = GraphWindowTargets();
        QCOMPARE(targets.size(), std::size_t(4));
        const GraphWindowTarget* kruskal = nullptr;
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const GraphAlgorithm& row = *Windows().graphWindows[i].algorithm;
            QCOMPARE(targets[i].caption, row.title);
            QVERIFY(targets[i].rule == row.rule);
            if (row.id == TraceAlgorithm::SpanningTree)
                kruskal = &targets[i];
        }
        QVERIFY(kruskal != nullptr);
        kruskal->open(std::string(DSTUTOR_SAMPLES) + "/prima.txt");
        QVERIFY(Form14->Visible());
        QCOMPARE(Form14->Caption(), std::string("Алгоритм Краскала"));
        QCOMPARE(Form14->Bounds(), QRect(100, 100, 800, 600));
        QVERIFY(Form14->Graph().n > 0);
        QVERIFY(Form14->HasRun());
        QVERIFY(MessageTexts().empty());
    }
};

int main(int argc, char** argv) {
    WindowSetTest test;
    return windowset::Run(test, argc, argv);
}

#include "WindowSetTest.moc"
