// SPDX-License-Identifier: GPL-3.0-or-later
// The worked examples of the four theory pages, run in the real windows on the shipped sample
// files. Each page holds a grid with one group of rows per step: every cell (one per vertex for
// the per-vertex arrays, one for the queue, the stack and the spanning tree's a, b and l) and the
// colour each cell gives its vertex must be what the window shows after that step.
#include "tests/graph/GraphWindowDriver.h"
#include "tests/support/TheoryPage.h"

#include <QMap>
#include <QStringList>

using namespace graphwindows;

namespace {

// Replays each theory page in its window and compares the two step by step. The page is parsed
// into steps, its sample file is loaded, and a start vertex is chosen where the algorithm has one.
// Step 0 is compared before any click; each later step follows one click of Button2. Differences
// reads the labels, the canvas record and, for the spanning tree, the colour numbers, and returns
// the mismatches as text. The kind string ties the parts together: it picks the window, the labels
// and the colour rule.
QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

QString Shown(const TLabel* label) {
    return QString::fromStdString(label->Caption());
}

// The label that shows an array, with the prefix the label starts with.
TLabel* LabelOf(TGraphWindow* window, const QString& kind, const QString& array) {
    // The numbers are those of the window's Label fields. An unknown kind or array yields 0 from
    // the map and so a null label, which the caller reports as a difference.
    static const QMap<QString, QMap<QString, int>> labels{
        {"dijkstra", {{"f", 2}, {"d", 3}, {"p", 5}}},
        {"bfs", {{"c", 2}, {"q", 3}}},
        {"dfs", {{"c", 2}, {"s", 3}}},
        {"kruskal", {{"a", 3}, {"b", 4}, {"l", 5}}}};
    switch (labels.value(kind).value(array)) {
    case 2:
        return window->Label2;
    case 3:
        return window->Label3;
    case 4:
        return window->Label4;
    case 5:
        return window->Label5;
    default:
        return nullptr;
    }
}

// The colour the window last drew vertex v's square in, from the canvas record.
std::optional<TColor> SquareColour(TGraphWindow* window, int vertex) {
    // Only the corners of this operation are used, to recognise the vertex's square; its colour
    // plays no part.
    const TCanvasOp square = Square(window, clBlack, 3, vertex);
    const std::vector<TCanvasOp>& ops = window->Canvas()->Ops();
    // A square is drawn again at the same corners when its colour changes, so the search runs from
    // the newest operation back. From the front it would find the colour of an earlier step.
    for (auto op = ops.rbegin(); op != ops.rend(); ++op)
        if (op->kind == TCanvasOp::Kind::Rectangle && op->x1 == square.x1 && op->y1 == square.y1 &&
            op->x2 == square.x2 && op->y2 == square.y2)
            return op->color;
    return std::nullopt;
}

std::optional<TColor> NamedColour(const QString& name) {
    static const QMap<QString, TColor> colours{
        {"red", clRed}, {"blue", clBlue}, {"gray", clGray}, {"black", clBlack}};
    // An unknown or empty name must not fall back to a default colour, which could match the
    // window by chance.
    if (!colours.contains(name))
        return std::nullopt;
    return colours.value(name);
}

// Compares one step's cells with the window; returns what differs, empty when all agree.
QStringList Differences(TGraphWindow* window, const QString& kind, const TheoryStep& step) {
    // Mismatches are collected instead of stopping at the first, so one failure message describes
    // the whole step.
    QStringList differences;
    const int n = window->Graph().n;
    QMap<QString, QStringList> perVertex; // array -> cell texts in vertex order
    QMap<int, QString> vertexColour;
    for (const TheoryCell& cell : step.cells) {
        const QString array = Q(cell.array), text = Q(cell.text), colour = Q(cell.colour);
        // Vertex 0 marks a cell that holds one value for the whole window. Its label is trimmed
        // because a queue label such as "q=2 4 " ends with a space, while the page's cell gives "2
        // 4".
        if (cell.vertex == 0) {
            TLabel* label = LabelOf(window, kind, array);
            const QString shown = label ? Shown(label).trimmed() : QString();
            const QString expected = array + "=" + text;
            if (shown != expected)
                differences
                    << QString("%1: window \"%2\", page \"%3\"").arg(array, shown, expected);
            continue;
        }
        // The list for an array starts empty, so its first cell must be vertex 1, the next vertex
        // 2 and so on. A gap or a repeated vertex is reported here; the lookups by v - 1 below
        // rely on this order.
        if (cell.vertex != perVertex[array].size() + 1)
            differences
                << QString("%1: cell of vertex %2 out of order").arg(array).arg(cell.vertex);
        perVertex[array] << text;
        if (colour.isEmpty())
            differences << QString("%1[%2]: no colour").arg(array).arg(cell.vertex);
        else if (vertexColour.contains(cell.vertex) && vertexColour[cell.vertex] != colour)
            differences << QString("vertex %1: cells of one step in two colours").arg(cell.vertex);
        vertexColour[cell.vertex] = colour;
    }
    for (auto array = perVertex.cbegin(); array != perVertex.cend(); ++array) {
        QStringList shown;
        // The colour numbers have no label to read, so they come from the spanning tree window's
        // run, whose entry 0 belongs to no vertex.
        if (array.key() == "colour") {
            for (int v = 1; v <= n; ++v)
                shown << QString::number(Form14->Tree().VertexColour[static_cast<std::size_t>(v)]);
        } else {
            TLabel* label = LabelOf(window, kind, array.key());
            const QString text = label ? Shown(label) : QString();
            if (!text.startsWith(array.key() + "="))
                differences << QString("%1: label reads \"%2\"").arg(array.key(), text);
            // A label such as "c=1 0 0 " ends with a space; without skipping empty parts the list
            // would hold a fourth, empty item and never equal the page's three.
            shown = text.mid(array.key().size() + 1).split(' ', Qt::SkipEmptyParts);
        }
        if (shown != array.value())
            differences << QString("%1: window %2, page %3")
                               .arg(array.key(), shown.join(' '), array.value().join(' '));
    }
    // Catches vertices the page leaves out as well as cells for vertices beyond n.
    if (vertexColour.size() != n)
        differences
            << QString("%1 vertices coloured, the graph has %2").arg(vertexColour.size()).arg(n);
    QMap<int, TColor> drawn;
    for (int v = 1; v <= n; ++v) {
        const std::optional<TColor> colour = SquareColour(window, v);
        if (!colour) {
            differences << QString("vertex %1: no square drawn").arg(v);
            continue;
        }
        drawn[v] = *colour;
        // Fixed colour names mean nothing for this window, so its squares are only recorded here
        // and compared in pairs below.
        if (kind == "kruskal")
            continue;
        const std::optional<TColor> expected = NamedColour(vertexColour.value(v));
        if (!expected || *expected != *colour)
            differences << QString("vertex %1: square #%2, page %3")
                               .arg(v)
                               .arg(*colour, 6, 16, QChar('0'))
                               .arg(vertexColour.value(v));
    }
    // The spanning tree window draws each colour class in a random colour: the page's classes
    // must be the window's, and a class's number is the colour number its vertices hold.
    if (kind == "kruskal") {
        for (int v = 1; v <= n; ++v) {
            // A vertex whose colour number is 2 must stand in class "c2" on the page. If the page
            // has no colour row, the number reads as empty text and the check fails.
            if (vertexColour.value(v) != "c" + perVertex.value("colour").value(v - 1))
                differences << QString("vertex %1: class %2, colour number %3")
                                   .arg(v)
                                   .arg(vertexColour.value(v),
                                        perVertex.value("colour").value(v - 1));
            for (int w = v + 1; w <= n; ++w)
                if ((vertexColour.value(v) == vertexColour.value(w)) !=
                    (drawn.value(v) == drawn.value(w)))
                    differences << QString("vertices %1 and %2: the page and the window disagree "
                                           "on whether they share a colour")
                                       .arg(v)
                                       .arg(w);
        }
    }
    return differences;
}

} // namespace

class TheoryExamplesTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this before each data row, so a page does not start with windows left open by
    // the one before.
    void init() { windowset::ResetToMainMenu(); }

    // Qt Test finds this table by the _data suffix, and the column names must match those fetched
    // in workedExamples.
    void workedExamples_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("kind");
        QTest::newRow("Dijkstra") << "Алгоритм ДейкстрыТ.html"
                                  << "dijkstra";
        QTest::newRow("breadth-first") << "Поиск в ширинуТ.html"
                                       << "bfs";
        QTest::newRow("depth-first") << "Поиск в глубинуТ.html"
                                     << "dfs";
        QTest::newRow("Kruskal") << "Алгоритм КраскалаТ.html"
                                 << "kruskal";
    }

    void workedExamples() {
        QFETCH(QString, page);
        QFETCH(QString, kind);
        const TheoryPage grid = ParseTheoryPage(ReadTheoryPageSource(page.toStdString()));
        QCOMPARE(Q(grid.window), kind);
        QCOMPARE(Q(grid.algorithm), kind);
        // This also guarantees that the last step read on the next line exists.
        QVERIFY(grid.steps.size() >= 3);
        // The page must follow the run to its end, where the window answers with a message.
        QVERIFY(!grid.steps.back().message.empty());
        const QMap<QString, TGraphWindow*> windows{
            {"dijkstra", Form4}, {"bfs", Form12}, {"dfs", Form16}, {"kruskal", Form14}};
        TGraphWindow* window = windows.value(kind);
        Open(window);
        Load(window, std::string(DSTUTOR_SAMPLES) + "/" + grid.file);
        // A message at this point would mean that the load did not go through quietly.
        QVERIFY(windowset::MessageTexts().empty());
        // The spanning tree grows from the whole graph and has no start vertex to choose.
        if (kind != "kruskal")
            Choose(window, grid.start);
        const int codeLines = static_cast<int>(grid.pseudocode.size());
        QMap<QString, QString> previous; // "array/vertex" -> the cell's text after the last step
        for (int index = 0; index < static_cast<int>(grid.steps.size()); ++index) {
            const TheoryStep& step = grid.steps[static_cast<std::size_t>(index)];
            const QString where = QString("step %1: ").arg(step.number);
            // Steps count from 0, and step 0 is the state before the first click.
            QVERIFY2(step.number == index, qPrintable(where + "steps out of order"));
            QVERIFY2(!step.explanation.empty(), qPrintable(where + "no explanation"));
            QVERIFY2(!step.lines.empty(), qPrintable(where + "no pseudo-code lines"));
            for (int line : step.lines)
                QVERIFY2(line >= 1 && line <= codeLines,
                         qPrintable(where + QString("no pseudo-code line %1").arg(line)));
            if (index > 0) {
                // Cleared before the click, so that the messages read below belong to this step
                // alone.
                windowset::Dialogs().Clear();
                window->Button2->Click();
            }
            if (!step.message.empty()) {
                QVERIFY2(step.cells.empty(), qPrintable(where + "a message step shows cells"));
                QCOMPARE(windowset::MessageTexts(), std::vector<std::string>{step.message});
                // Such a step has no cells to compare, and the remembered cell texts stay as they
                // were.
                continue;
            }
            QVERIFY2(windowset::MessageTexts().empty(),
                     qPrintable(where + "the window showed a message"));
            const QStringList differences = Differences(window, kind, step);
            QVERIFY2(differences.isEmpty(), qPrintable(where + differences.join("; ")));
            // A cell is bold exactly when the step changed it.
            for (const TheoryCell& cell : step.cells) {
                const QString key = Q(cell.array) + "/" + QString::number(cell.vertex);
                // If d of vertex 3 goes from inf to 7, its cell must be bold in that step and
                // plain in the next if it stays 7. Cells of step 0, or seen for the first time,
                // have nothing to differ from and must be plain.
                const bool changed =
                    index > 0 && previous.contains(key) && previous[key] != Q(cell.text);
                QVERIFY2(cell.bold == changed, qPrintable(where + key +
                                                          (changed ? " changed but is not bold"
                                                                   : " is bold but unchanged")));
                previous[key] = Q(cell.text);
            }
        }
        // A failed check returns before this line; the window is then left to init, which runs
        // before the next row.
        window->Close();
    }
};

int main(int argc, char** argv) {
    TheoryExamplesTest test;
    // The result of the run becomes the exit status of the program.
    return windowset::Run(test, argc, argv);
}

#include "TheoryExamplesTest.moc"
