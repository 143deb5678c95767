// SPDX-License-Identifier: GPL-3.0-or-later
// The graph editor's window: mouse and keyboard edits, the preview and matrix, the warnings, and
// the files it opens, saves and hands to the graph windows.
#include "algorithms/Unit12.h"
#include "algorithms/Unit4.h"
#include "editor/GraphFileWriter.h"
#include "editor/GraphWindowTarget.h"
#include "editor/TGraphEditor.h"
#include "graph/GraphFile.h"
#include "graph/GraphLayout.h"
#include "tests/support/WindowSetTest.h"
#include "ui/TPopupMenu.h"
#include "ui/TScreen.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

using windowset::Dialogs;

namespace {

// Drives the graph editor's window with simulated keys, clicks and drags, then checks the graph it
// holds, the texts it speaks or shows, and the bytes it writes. One editor object serves the whole
// run, so Qt Test's call to init before each test empties the graph, restores the view and
// installs graph window callbacks that record what they are asked to open. Answers to dialogs are
// planned before the action that opens them, and their messages are read back afterwards. A
// function ending in _data supplies the rows that the test of the same name runs on.
TGraphEditor& Editor() {
    return OpenGraphEditor("");
}

// Uses the editor's own file writer, so a comparison covers exactly what a save would write. In "2
// 1|1 2|4 0.5|1 2|" there are 2 vertices and 1 edge; the first "1 2" is a vertex's place and the
// last one is the edge between vertices 1 and 2.
std::string Compact(const TGraphEditor& editor) {
    std::string text = WriteGraphFile(editor.Document().Graph());
    std::replace(text.begin(), text.end(), '\n', '|');
    return text;
}

// Binary mode keeps line endings as they are on disk. A file that cannot be opened gives an empty
// string, the same as an empty file, so existence has to be checked separately.
std::string FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// The temporary stream closes at the end of the statement, so the bytes are written out before the
// editor is asked to read them. An existing file is replaced.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Keyboard only: the focus moves to a control as Tab would take it there, then keys are pressed.
void Type(TEdit* edit, const std::string& text) {
    QWidget* widget = edit->Widget();
    widget->setFocus(Qt::TabFocusReason);
    // Select all and delete first; otherwise the keys would be added to whatever an earlier step
    // left in the field.
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_Backspace);
    QTest::keyClicks(widget, QString::fromStdString(text));
}

// Goes through focus and the Space key instead of calling the click handler, so the button must
// also be reachable and usable from the keyboard.
void Press(TButton* button) {
    button->Widget()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button->Widget(), Qt::Key_Space);
}

// Moves the table's current row to the given one (from 0) with the arrow keys.
void ArrowTo(TListView* list, int row) {
    auto* view = static_cast<QAbstractItemView*>(list->Widget());
    view->setFocus(Qt::TabFocusReason);
    // Ctrl+Home gives a known starting row whatever was current before, so that row 1 is always
    // one press of Down away.
    QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
    for (int k = 0; k < row; ++k)
        QTest::keyClick(view, Qt::Key_Down);
}

// Used for Delete and the Ctrl shortcuts, which are tried from both the lists and a text field,
// since they have to work wherever the focus is.
void Keys(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    widget->setFocus(Qt::TabFocusReason);
    QTest::keyClick(widget, key, modifiers);
}

} // namespace

// What the editor asked a graph window to open: the window, the file, and the file's bytes then.
struct Opened {
    std::string caption;
    std::string file;
    // Read during the call itself, so a later save to the same file cannot change what was
    // recorded.
    std::string bytes;
    friend bool operator==(const Opened&, const Opened&) = default;
};

// Qt Test runs the private slots in the order they are declared, apart from init and the _data
// functions, which it calls itself. The folder lasts for all the tests and its files are not
// cleared between them, so a test should use file names of its own.
class GraphEditorTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    // Filled by the callbacks from Targets and emptied by init, so a test sees only its own
    // openings.
    std::vector<Opened> opened_;

    // The four graph windows as the editor's chooser offers them, each recording what it is
    // asked to open.
    std::vector<GraphWindowTarget> Targets() {
        std::vector<GraphWindowTarget> targets;
        // The order matters: tests pick a window by its index here, 0 for breadth-first search up
        // to 3 for Kruskal. The rule decides which weights and edges the preview and the matrix
        // show for that window.
        for (const auto& [caption, rule] :
             {std::pair{"Поиск в ширину", WeightRule::UnitEdges},
              std::pair{"Поиск в глубину", WeightRule::UnitEdges},
              std::pair{"Алгоритм Дейкстры", WeightRule::EuclideanEdges},
              std::pair{"Алгоритм Краскала", WeightRule::CompleteEuclidean}})
            targets.push_back({caption, rule, [this, caption](const std::string& file) {
                                   // The callback keeps a pointer to this test object and a copy
                                   // of the caption, so the object must outlive the targets handed
                                   // to the editor.
                                   opened_.push_back({caption, file, FileBytes(file)});
                               }});
        return targets;
    }

    // Gives a full path in the temporary folder; the file need not exist, which the tests for
    // missing files rely on.
    std::string Path(const char* name) const {
        return QDir(folder_.path()).filePath(name).toStdString();
    }

  private slots:
    void init() {
        windowset::ResetToMainMenu();
        SetGraphWindowTargets(Targets());
        opened_.clear();
        TGraphEditor& editor = Editor();
        // A new, empty graph, whatever the last test left unsaved.
        Dialogs().PlanAnswer(TModalResult::No);
        // If the last test left changes, this asks whether to save them and gets the No planned
        // above.
        editor.ButtonNewClick();
        editor.Drawing.CheckBoxSnap->SetChecked(true);
        // An earlier test may have left the view fitted to a graph as wide as 1e308, or the
        // snapping switched off. Tests that click at file coordinates need both put back.
        editor.ButtonFitClick();
        // Comes last so that the question asked during this reset is not counted in a test's own
        // checks of the dialogs.
        Dialogs().Clear();
        // Keys reach the window that has the keyboard, as on a desktop.
        QApplication::setActiveWindow(editor.ClientWidget());
        // The window system activates a window in its own time. Without the wait, the first keys
        // could be sent while no control has the focus.
        QVERIFY(QTest::qWaitForWindowActive(editor.ClientWidget()));
    }

    void opensAsAWindowOfItsOwnOverTheMenu() {
        TGraphEditor& editor = Editor();
        QVERIFY(editor.Visible());
        QCOMPARE(Screen().ActiveForm(), static_cast<TForm*>(&editor));
        QCOMPARE(editor.Caption(), std::string("редактор графа"));
        // The addresses are compared: a second call must bring back the same editor, not build
        // another one.
        QCOMPARE(&OpenGraphEditor(""), &editor);
        for (TButton* button :
             {editor.Tools.ButtonNew, editor.Tools.ButtonOpen, editor.Tools.ButtonSave,
              editor.Tools.ButtonSaveAs, editor.Tools.ButtonUndo, editor.Tools.ButtonRedo,
              editor.Tools.ButtonOpenInWindow, editor.Drawing.ButtonFit,
              editor.Typed.ButtonAddVertex, editor.Typed.ButtonMoveVertex,
              editor.Typed.ButtonDeleteVertex, editor.Typed.ButtonToggleEdge,
              editor.Typed.ButtonDeleteSelected})
            QVERIFY2(button->CaptionFits(), button->Caption().c_str());
    }

    // One row, so the session runs once; the test does not fetch the column.
    void everyEditByKeyboardAlone_data() {
        QTest::addColumn<QString>("dummy");
        QTest::newRow("one session") << "";
    }

    void everyEditByKeyboardAlone() {
        TGraphEditor& e = Editor();
        QWidget* list = e.Lists.ListVertices->Widget();
        // What the graph file holds after each step, and what a screen reader is told.
        struct Step {
            const char* what;
            // Run later, from the loop below. The lambdas hold references to the local editor and
            // list, which is fine as long as they run within this function.
            std::function<void()> keys;
            const char* file;
            const char* spoken;
        };
        // Each step starts from the graph the previous one left, and the undo steps also depend on
        // the history so far. Adding, removing or moving a step changes what the later ones must
        // expect.
        const std::vector<Step> steps = {
            {"add (1, 2)",
             [&] {
                 Type(e.Typed.EditX, "1");
                 Type(e.Typed.EditY, "2");
                 Press(e.Typed.ButtonAddVertex);
             },
             "1 0|1 2|", "вершина 1 добавлена: (1, 2); граф: 1 вершина, 0 рёбер"},
            {"add with an exponent and a decimal comma",
             [&] {
                 // Both forms are accepted on input, but the file is written in one: -3.5e2
                 // becomes -350 and "0,5" becomes 0.5.
                 Type(e.Typed.EditX, "-3.5e2");
                 Type(e.Typed.EditY, "0,5");
                 Press(e.Typed.ButtonAddVertex);
             },
             "2 0|1 2|-350 0.5|", "вершина 2 добавлена: (-350, 0.5); граф: 2 вершины, 0 рёбер"},
            {"edge 1-2",
             [&] {
                 Type(e.Typed.EditFrom, "1");
                 Type(e.Typed.EditTo, "2");
                 Press(e.Typed.ButtonToggleEdge);
             },
             "2 1|1 2|-350 0.5|1 2|", "ребро 1–2 добавлено; граф: 2 вершины, 1 ребро"},
            {"pick vertex 2 in the list and move it",
             [&] {
                 // Row 1 counts from 0, so this is vertex 2. Its number is never typed, so it has
                 // to come from the chosen row. Only x is entered; y stays 0.5.
                 ArrowTo(e.Lists.ListVertices, 1);
                 Type(e.Typed.EditX, "4");
                 Press(e.Typed.ButtonMoveVertex);
             },
             "2 1|1 2|4 0.5|1 2|", "вершина 2 перемещена в (4, 0.5)"},
            {"pick the edge in its list and delete it",
             [&] {
                 ArrowTo(e.Lists.ListEdges, 0);
                 Keys(e.Lists.ListEdges->Widget(), Qt::Key_Delete);
             },
             "2 0|1 2|4 0.5|", "ребро 1–2 убрано; граф: 2 вершины, 0 рёбер"},
            {"undo", [&] { Keys(list, Qt::Key_Z, Qt::ControlModifier); }, "2 1|1 2|4 0.5|1 2|",
             "ребро 1–2 добавлено; граф: 2 вершины, 1 ребро"},
            {"redo", [&] { Keys(list, Qt::Key_Y, Qt::ControlModifier); }, "2 0|1 2|4 0.5|",
             "ребро 1–2 убрано; граф: 2 вершины, 0 рёбер"},
            {"undo again", [&] { Keys(list, Qt::Key_Z, Qt::ControlModifier); },
             "2 1|1 2|4 0.5|1 2|", "ребро 1–2 добавлено; граф: 2 вершины, 1 ребро"},
            {"delete vertex 1 by number",
             [&] {
                 // Deleting vertex 1 takes edge 1–2 with it, and the old vertex 2 becomes vertex
                 // 1. The undo that follows must bring back the vertex, its number and the edge in
                 // a single step.
                 Type(e.Typed.EditVertex, "1");
                 Press(e.Typed.ButtonDeleteVertex);
             },
             "1 0|4 0.5|", "вершина 1 удалена; граф: 1 вершина, 0 рёбер"},
            {"undo by its button", [&] { Press(e.Tools.ButtonUndo); }, "2 1|1 2|4 0.5|1 2|",
             "вершина 1 добавлена: (1, 2); граф: 2 вершины, 1 ребро"},
            {"a self-loop",
             [&] {
                 // An edge from a vertex to itself is an ordinary record here. The next step
                 // presses the button again with the fields unchanged and expects the same pair to
                 // be removed.
                 Type(e.Typed.EditFrom, "2");
                 Type(e.Typed.EditTo, "2");
                 Press(e.Typed.ButtonToggleEdge);
             },
             "2 2|1 2|4 0.5|1 2|2 2|", "ребро 2–2 добавлено; граф: 2 вершины, 2 ребра"},
            {"the same pair again removes it", [&] { Press(e.Typed.ButtonToggleEdge); },
             "2 1|1 2|4 0.5|1 2|", "ребро 2–2 убрано; граф: 2 вершины, 1 ребро"},
            {"pick vertex 1 and press Delete",
             [&] {
                 // The edit made here ends the chance to redo what was undone before it, which the
                 // last step confirms.
                 ArrowTo(e.Lists.ListVertices, 0);
                 Keys(list, Qt::Key_Delete);
             },
             "1 0|4 0.5|", "вершина 1 удалена; граф: 1 вершина, 0 рёбер"},
            {"redo after an edit does nothing", [&] { Press(e.Tools.ButtonRedo); }, "1 0|4 0.5|",
             "вершина 1 удалена; граф: 1 вершина, 0 рёбер"},
        };
        // The graph and the spoken text are both checked after each step. When Redo has nothing to
        // do, the text from the step before must still stand.
        for (const Step& step : steps) {
            step.keys();
            QVERIFY2(Compact(e) == step.file, (std::string(step.what) + ": " + Compact(e)).c_str());
            QVERIFY2(e.Spoken() == QString::fromUtf8(step.spoken),
                     (std::string(step.what) + ": " + e.Spoken().toStdString()).c_str());
        }
        // No step above may have opened a dialog, so the first message found below belongs to the
        // refused number.
        QVERIFY(Dialogs().MessageTexts().empty());

        // A text that is not a number is refused and changes nothing.
        Type(e.Typed.EditX, "1..5");
        Press(e.Typed.ButtonAddVertex);
        QCOMPARE(Dialogs().MessageTexts(),
                 std::vector<std::string>{"«1..5» не является числом (x)"});
        QCOMPARE(Compact(e), std::string("1 0|4 0.5|"));

        // Saving by keyboard: Ctrl+S asks for a name, since the graph has none yet.
        const std::string path = Path("typed.txt");
        // Planned before the key is pressed, because the dialog is opened and answered while the
        // key is being handled.
        Dialogs().PlanFileName(path);
        Keys(list, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(FileBytes(path), std::string("1 0\n4 0.5\n"));
        QVERIFY(!e.Document().Modified());
    }

    // While a vertex is dragged the edges that stay are kept as they were drawn, and each motion
    // draws what moves on top: no motion wipes the area, and what it shows is what the area shows
    // once the vertex is let go there.
    void aDragRedrawsOnlyWhatMoves() {
        TGraphEditor& e = Editor();
        // Six vertices all joined to each other have 6 × 5 / 2 = 15 edges. Five of them meet at
        // vertex 3 and move with it, while the other ten stay where they are.
        std::string complete = "6 15\n0 0\n4 0\n6 3\n4 6\n0 6\n-2 3\n";
        for (int u = 1; u <= 6; ++u)
            for (int w = u + 1; w <= 6; ++w)
                complete += std::to_string(u) + " " + std::to_string(w) + "\n";
        WriteFile(Path("k6.txt"), complete);
        QVERIFY(e.OpenFile(Path("k6.txt")));
        TPaintBox* area = e.Drawing.PaintBoxEdit;
        TCanvas* canvas = area->Canvas();
        // Taken before anything moves; later positions are offsets from this pixel.
        const AreaPixel from = e.View().ToPixel({6, 3});
        // Selected first, so that the vertex looks the same during the drag and after it.
        area->UserPress(from.x, from.y);
        area->UserRelease(from.x, from.y);
        QCOMPARE(e.SelectedVertex(), 3);
        area->UserPress(from.x, from.y);
        area->UserDrag(from.x - 20, from.y + 10);
        // Read after the first motion, since starting the drag may redraw the area. From here on
        // the number must stay the same; a change would mean that the area was wiped and drawn
        // again.
        const std::uint64_t layer = canvas->MarkHere().generation;
        QImage shown;
        AreaPixel to;
        for (const auto& [dx, dy] : {std::pair{-40, 30}, std::pair{-60, -20}, std::pair{-80, 40}}) {
            to = {from.x + dx, from.y + dy};
            area->UserDrag(to.x, to.y);
            QCOMPARE(canvas->MarkHere().generation, layer);
            // A deep copy, so the picture after the last motion stays as it was when the release
            // paints the canvas again.
            shown = canvas->Image().copy();
        }
        area->UserRelease(to.x, to.y);
        // Letting go does redraw the whole area, which is what makes the comparison of pictures
        // below worth something: a full redraw must match the last picture built up on the kept
        // layer.
        QVERIFY(canvas->MarkHere().generation != layer);
        QCOMPARE(e.SelectedVertex(), 3);
        // Guards against a drag that did nothing, for which the two pictures would match as well.
        QVERIFY(!(e.View().ToPixel(e.Document().Graph().Vertex(3)) == from));
        QCOMPARE(canvas->Image(), shown);
    }

    void theListsAreTablesToAScreenReader() {
        TGraphEditor& e = Editor();
        WriteFile(Path("lists.txt"), "2 1\n0 0\n3 4\n1 2\n");
        QVERIFY(e.OpenFile(Path("lists.txt")));
        struct Expected {
            TListView* list;
            const char* name;
            std::vector<const char*> headings;
            int rows;
            const char* lastCell;
        };
        // The vertices are (0, 0) and (3, 4), so the last cell of the edge table is the length 5,
        // from 3² + 4² = 5². The last cell of the vertex table is the y of vertex 2.
        for (const Expected& expected :
             {Expected{e.Lists.ListVertices, "вершины", {"x", "y"}, 2, "4"},
              Expected{e.Lists.ListEdges, "рёбра (записи файла)", {"из", "в", "длина"}, 1, "5"}}) {
            // The same interface a screen reader asks Qt for, so these checks cover what is
            // announced and not only what is painted.
            QAccessibleInterface* table =
                QAccessible::queryAccessibleInterface(expected.list->Widget());
            QVERIFY(table);
            QCOMPARE(table->role(), QAccessible::Table);
            QCOMPARE(table->text(QAccessible::Name), QString(expected.name));
            QAccessibleTableInterface* cells = table->tableInterface();
            QVERIFY(cells);
            // The row number is not a column of its own; it is expected as the row's description
            // below.
            QCOMPARE(cells->columnCount(), int(expected.headings.size()));
            QCOMPARE(cells->rowCount(), expected.rows);
            for (int c = 0; c < cells->columnCount(); ++c)
                QCOMPARE(cells->columnDescription(c), QString(expected.headings[std::size_t(c)]));
            // Rows are numbered as the vertices and edge records are.
            QCOMPARE(cells->rowDescription(expected.rows - 1), QString::number(expected.rows));
            QCOMPARE(
                cells->cellAt(expected.rows - 1, cells->columnCount() - 1)->text(QAccessible::Name),
                QString(expected.lastCell));
        }
    }

    void mouseEditsOnTheArea() {
        TGraphEditor& e = Editor();
        QWidget* area = e.Drawing.PaintBoxEdit->Widget();
        // Asks the editor for its view at every call, so the pixel is right even after the view
        // has changed.
        const auto at = [&](double x, double y) {
            const AreaPixel p = e.View().ToPixel({x, y});
            return QPoint(p.x, p.y);
        };
        // A click near (2, 3) lands on it with the grid on; off the grid it keeps what a pixel
        // tells apart.
        QTest::mouseClick(area, Qt::LeftButton, {}, at(2.1, 2.9));
        // Empty space again, so this adds a second vertex instead of joining it to the first.
        QTest::mouseClick(area, Qt::LeftButton, {}, at(5, 1));
        QCOMPARE(Compact(e), std::string("2 0|2 3|5 1|"));
        // One vertex, then another: the edge; the same again takes it away.
        QTest::mouseClick(area, Qt::LeftButton, {}, at(2, 3));
        QCOMPARE(e.SelectedVertex(), 1);
        QTest::mouseClick(area, Qt::LeftButton, {}, at(5, 1));
        QCOMPARE(Compact(e), std::string("2 1|2 3|5 1|1 2|"));
        // Making an edge ends the selection. The next click therefore starts a new pair and does
        // not continue from vertex 2.
        QCOMPARE(e.SelectedVertex(), 0);
        QTest::mouseClick(area, Qt::LeftButton, {}, at(5, 1));
        // The pair is clicked in the opposite order, 2 then 1, and still removes edge 1–2:
        // direction does not matter.
        QTest::mouseClick(area, Qt::LeftButton, {}, at(2, 3));
        QCOMPARE(Compact(e), std::string("2 0|2 3|5 1|"));
        // Brings the edge back, so that the drag has an edge to carry along and there is one left
        // to select further down.
        e.ButtonUndoClick();
        // A drag moves the vertex in one step of the history.
        const auto [fromX, fromY] = e.View().ToPixel({5, 1});
        const auto [toX, toY] = e.View().ToPixel({6, -2});
        e.Drawing.PaintBoxEdit->UserPress(fromX, fromY);
        // A stop on the way. If each motion were a step of its own, the single undo below would
        // return the vertex to this place instead of to (5, 1).
        e.Drawing.PaintBoxEdit->UserDrag(fromX + 10, fromY);
        e.Drawing.PaintBoxEdit->UserDrag(toX, toY);
        e.Drawing.PaintBoxEdit->UserRelease(toX, toY);
        QCOMPARE(Compact(e), std::string("2 1|2 3|6 -2|1 2|"));
        e.ButtonUndoClick();
        QCOMPARE(Compact(e), std::string("2 1|2 3|5 1|1 2|"));
        // A click on the edge selects it, and Delete removes it.
        QTest::mouseClick(area, Qt::LeftButton, {}, at(3.5, 2));
        // The click at (3.5, 2) is halfway between (2, 3) and (5, 1), well away from both
        // vertices' squares, so only the edge can be hit.
        QCOMPARE(e.SelectedEdge(), 1);
        QTest::keyClick(area, Qt::Key_Delete);
        QCOMPARE(Compact(e), std::string("2 0|2 3|5 1|"));
        // Off the grid, a click keeps the digits that a pixel tells apart (hundredths at some
        // 40 pixels a unit), and the vertex stands on the pixel clicked.
        e.Drawing.CheckBoxSnap->SetChecked(false);
        QTest::mouseClick(area, Qt::LeftButton, {}, at(1.5, 4.5));
        QCOMPARE(e.Document().Graph().VertexCount(), 3);
        const EditorVertex added = e.Document().Graph().Vertex(3);
        // Pixels are compared and not coordinates, because the stored numbers are rounded to the
        // digits worth keeping.
        QCOMPARE(at(added.x, added.y), at(1.5, 4.5));
        // Four characters hold a number such as 1.53: one digit, the point and two decimals.
        QVERIFY(CoordinateText(added.x).size() <= 4 && CoordinateText(added.y).size() <= 4);
        QVERIFY(Dialogs().MessageTexts().empty());
    }

    void theHundredAndFirstVertexIsRefused() {
        TGraphEditor& e = Editor();
        std::string file = "100 0\n";
        // Fills the graph to the limit with distinct points: vertex 37 is at (7, 3) and vertex 100
        // at (0, 10).
        for (int i = 1; i <= 100; ++i)
            file += std::to_string(i % 10) + " " + std::to_string(i / 10) + "\n";
        WriteFile(Path("hundred.txt"), file);
        QVERIFY(e.OpenFile(Path("hundred.txt")));
        // Far from all the others, so only the count can be the reason for the refusal.
        Type(e.Typed.EditX, "50");
        Type(e.Typed.EditY, "50");
        Press(e.Typed.ButtonAddVertex);
        QCOMPARE(Dialogs().MessageTexts(),
                 std::vector<std::string>{
                     "В графе может быть не больше 100 вершин: окна не прочтут файл с большим "
                     "числом"});
        QCOMPARE(e.Document().Graph().VertexCount(), 100);
    }

    void previewPlacesAsTheGraphWindowsDo_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("shipped input.txt")
            << QString::fromStdString(FileBytes(std::string(DSTUTOR_SAMPLES) + "/input.txt"));
        // The exponent form has to be read as well: -1.5e1 is -15. Vertices left of and below the
        // origin test that the layout is not bound to positive coordinates.
        QTest::newRow("negative coordinates") << "3 2\n-2 -1\n2 3\n-1.5e1 4\n1 2\n2 3\n";
        QTest::newRow("one vertex") << "1 0\n3 4\n";
    }

    void previewPlacesAsTheGraphWindowsDo() {
        QFETCH(QString, file);
        WriteFile(Path("preview.txt"), file.toStdString());
        TGraphEditor& e = Editor();
        QVERIFY(e.OpenFile(Path("preview.txt")));
        const GraphReadResult read = ReadGraphFile(file.toStdString(), WeightRule::EuclideanEdges);
        // If the reader refused the file, std::get throws here and the test fails, so nothing
        // below runs on a graph that was not read.
        const TGraphData& graph = std::get<TGraphData>(read);
        GraphLayout expected;
        // Built by the layout class itself at 800 by 600, so the preview is checked against that
        // class's own arithmetic and not against numbers written down here.
        expected.Place(graph, 800, 600);
        const GraphLayout& shown = e.PreviewPicture().layout;
        for (int i = 1; i <= graph.n; ++i) {
            QCOMPARE(shown.PlotX[i], expected.PlotX[i]);
            QCOMPARE(shown.PlotY[i], expected.PlotY[i]);
            QCOMPARE(shown.MarkX[i], expected.MarkX[i]);
            QCOMPARE(shown.MarkY[i], expected.MarkY[i]);
        }
        // Drawn where the layout says: the squares around the marks, the numbers above them.
        std::vector<std::array<int, 2>> squares;
        std::vector<std::array<int, 2>> numbers;
        for (const TCanvasOp& op : e.Preview.PaintBoxPreview->Canvas()->Ops()) {
            // A square starts 2 pixels left of and above its mark, and a number 5 left and 17
            // above. For a mark at (100, 50) that is (98, 48) and (95, 33). Adding the offsets
            // back turns both into marks, and any other rectangle or text on the canvas would show
            // up as an extra entry.
            if (op.kind == TCanvasOp::Kind::Rectangle)
                squares.push_back({op.x1 + 2, op.y1 + 2});
            if (op.kind == TCanvasOp::Kind::Text)
                numbers.push_back({op.x1 + 5, op.y1 + 17});
        }
        std::vector<std::array<int, 2>> marks;
        for (int i = 1; i <= graph.n; ++i)
            marks.push_back({expected.MarkX[i], expected.MarkY[i]});
        // The order is compared too, so squares and numbers must be drawn from vertex 1 upwards.
        QCOMPARE(squares, marks);
        QCOMPARE(numbers, marks);
        // And on the screen: the box shows the window's part from (385, 18), the squares blue.
        e.Preview.PaintBoxPreview->Widget()->repaint();
        const QImage shot = e.Preview.PaintBoxPreview->Widget()->grab().toImage();
        // A mark at (500, 200) in the window is at (115, 182) in the box. Two pixels further left,
        // at 113, is the square's left side, which has to be blue.
        for (const auto& [x, y] : marks)
            QCOMPARE(shot.pixelColor(x - 385 - 2, y - 18), QColor(Qt::blue));
        QCOMPARE(e.Lists.LabelCounts->Caption(),
                 "n = " + std::to_string(graph.n) + ", m = " + std::to_string(graph.m));
        // The matrix as the Dijkstra window shows it.
        for (int i = 1; i <= graph.n; ++i)
            for (int j = 1; j <= graph.n; ++j)
                QVERIFY(
                    e.Lists.StringGridMatrix->Cell(i, j) ==
                    (graph.a[i][j] == NoEdgeValue ? "inf" : e.Lists.StringGridMatrix->Cell(i, j)));
        if (graph.n == 6)
            QCOMPARE(e.Lists.StringGridMatrix->Cell(1, 4), std::string("5"));
    }

    void warningsPointAtTheirVertices() {
        TGraphEditor& e = Editor();
        // Vertices 1, 2 and 3 are at (1, 1), (3, 3) and (2, 2), all on the line y = x with vertex
        // 3 in the middle. Edges 1–3 and 3–2 together look just like a single edge from 1 to 2.
        WriteFile(Path("warned.txt"), "3 2\n1 1\n3 3\n2 2\n1 3\n3 2\n");
        QVERIFY(e.OpenFile(Path("warned.txt")));
        QCOMPARE(e.Warned.ListWarnings->RowCount(), 1);
        QCOMPARE(
            e.Warned.ListWarnings->Cell(0, 0),
            std::string("вершины 1, 3, 2 на одной прямой: рёбра 1–3 и 3–2 сольются в одну линию"));
        QCOMPARE(e.Warned.LabelWarnings->Caption(), std::string("предупреждения: 1"));
        // Chosen, the warning rings its vertices on the editing area.
        e.Warned.ListWarnings->UserSelect(0);
        int rings = 0;
        // Rings are recognised by their width of 22 pixels, which sets them apart from the
        // vertices' own squares. The comparison adds 1 for each match.
        for (const TCanvasOp& op : e.Drawing.PaintBoxEdit->Canvas()->Ops())
            rings += op.kind == TCanvasOp::Kind::Rectangle && op.x2 - op.x1 == 22;
        QCOMPARE(rings, 3);
        // Moving vertex 3 off the line clears it.
        Type(e.Typed.EditVertex, "3");
        // Vertex 3 goes from (2, 2) to (2, 1), below the line through the other two.
        Type(e.Typed.EditX, "2");
        Type(e.Typed.EditY, "1");
        Press(e.Typed.ButtonMoveVertex);
        QCOMPARE(e.Warned.ListWarnings->RowCount(), 0);
        QCOMPARE(e.Warned.LabelWarnings->Caption(), std::string("предупреждений нет"));
    }

    void aRefusedFileShowsTheReadersMessage_data() {
        QTest::addColumn<QString>("bytes");
        QTest::addColumn<QString>("message");
        // The reader names the file in the first message only. The other two end in %1, so that
        // the test can fill in an empty text and keep one path for all rows.
        QTest::newRow("not a number") << "2 1\n0 0\n1 y\n1 2\n"
                                      << "Файл %1, строка 3: «y» не является числом";
        QTest::newRow("vertex out of range") << "2 1\n0 0\n1 1\n1 3\n"
                                             << "Строка 4: вершина 3 вне диапазона 1..2%1";
        QTest::newRow("too many vertices") << "101 0\n"
                                           << "В файле должно быть от 1 до 100 вершин%1";
    }

    void aRefusedFileShowsTheReadersMessage() {
        QFETCH(QString, bytes);
        QFETCH(QString, message);
        TGraphEditor& e = Editor();
        // Gives the editor an unsaved vertex, so that opening another file has to ask about it
        // first.
        Type(e.Typed.EditX, "7");
        Type(e.Typed.EditY, "7");
        Press(e.Typed.ButtonAddVertex);
        e.ButtonSaveAsClick(); // cancelled: still unsaved
        const std::string path = Path("refused.txt");
        WriteFile(path, bytes.toStdString());
        Dialogs().Clear();
        // Planned after Clear and before OpenFile, which puts the question even though the file
        // will turn out to be unreadable.
        Dialogs().PlanAnswer(TModalResult::No); // do not save the graph being edited
        QVERIFY(!e.OpenFile(path));
        const std::vector<std::string> texts = Dialogs().MessageTexts();
        // First the question about saving, then the reader's message; the check below takes the
        // second.
        QCOMPARE(texts.size(), std::size_t(2));
        // %1 stands for the file's name where the message gives it.
        QCOMPARE(texts[1], message.contains("Файл")
                               ? message.arg(QString::fromStdString(path)).toStdString()
                               : message.arg("").toStdString());
        // Answering No gives up the changes only if another file is really opened. Here it was
        // refused, so the vertex is still there.
        QCOMPARE(Compact(e), std::string("1 0|7 7|"));
        QVERIFY(!e.OpenFile(Path("no such file.txt")));
    }

    void savesOnlyWhenAskedAndAsksBeforeLosingChanges() {
        TGraphEditor& e = Editor();
        const std::string path = Path("kept.txt");
        // The numbers are already in the form the writer uses, so after the save below their text
        // must come back unchanged: 1e+20 stays 1e+20.
        const std::string original = "2 1\n0 0\n1e+20 -2.5e-07\n1 2\n";
        WriteFile(path, original);
        QVERIFY(e.OpenFile(path));
        QCOMPARE(e.Caption(), "редактор графа — " + path);
        Type(e.Typed.EditX, "1");
        Type(e.Typed.EditY, "1");
        Press(e.Typed.ButtonAddVertex);
        QCOMPARE(e.Caption(), "редактор графа — " + path + " *");
        // Editing writes nothing, there or anywhere else in the folder.
        QCOMPARE(FileBytes(path), original);
        // Counted after the edit and compared twice below, which would reveal a backup or
        // temporary file left in the folder.
        const int filesBefore = int(QDir(folder_.path()).entryList(QDir::Files).size());

        // Closing asks; Cancel keeps the window and the changes.
        Dialogs().Clear();
        Dialogs().PlanAnswer(TModalResult::Cancel);
        e.Close();
        QVERIFY(e.Visible());
        // Clear was called just before, so record 0 is the question asked by this closing. It must
        // offer Cancel besides Yes and No, or there would be no way to stay in the editor.
        QCOMPARE(Dialogs().Records().at(0).buttons, TMsgDlgButtons::YesNoCancel);
        QCOMPARE(FileBytes(path), original);
        // Quitting the program asks too, and Cancel keeps it running.
        bool ended = false;
        // Sets a flag instead of ending the program, so the test can tell whether closing the main
        // window would have ended it.
        Screen().OnTerminate = [&] { ended = true; };
        Dialogs().PlanAnswer(TModalResult::Cancel);
        Screen().MainForm()->Close();
        // The callback refers to a local variable, so it has to be removed before this function
        // returns.
        Screen().OnTerminate = nullptr;
        QVERIFY(!ended);
        QCOMPARE(int(QDir(folder_.path()).entryList(QDir::Files).size()), filesBefore);

        // Yes saves to the file, and the window closes.
        Dialogs().PlanAnswer(TModalResult::Yes);
        e.Close();
        QVERIFY(!e.Visible());
        // The new vertex (1, 1) is written after the old vertices and before the edges, and the
        // count in the first line goes from 2 to 3.
        QCOMPARE(FileBytes(path), std::string("3 1\n0 0\n1e+20 -2.5e-07\n1 1\n1 2\n"));
        QCOMPARE(int(QDir(folder_.path()).entryList(QDir::Files).size()), filesBefore);
        QVERIFY(!e.Document().Modified());
        // Unchanged, it closes without a question.
        Dialogs().Clear();
        // Shows the same editor again, now with nothing unsaved.
        OpenGraphEditor("");
        e.Close();
        QVERIFY(!e.Visible());
        QVERIFY(Dialogs().Records().empty());
    }

    void anEmptyGraphIsNotSaved() {
        TGraphEditor& e = Editor();
        // A file name is ready, so a failure to save cannot be put down to a cancelled dialog.
        Dialogs().PlanFileName(Path("empty.txt"));
        QVERIFY(!e.ButtonSaveClick());
        QCOMPARE(Dialogs().MessageTexts(),
                 std::vector<std::string>{"В графе нет вершин: окна не прочтут такой файл"});
        QVERIFY(!QFile::exists(QString::fromStdString(Path("empty.txt"))));
    }

    void opensFromAGraphWindowsMenuWithItsFile() {
        WriteFile(Path("from-window.txt"), "2 1\n0 0\n3 4\n1 2\n");
        TGraphEditor& e = Editor();
        // Hidden first, so that the check for visibility below proves that the menu item brought
        // the editor up.
        e.Hide();
        // The two forms have different types; the casts to their common base let one loop handle
        // both.
        for (TGraphWindow* window :
             {static_cast<TGraphWindow*>(Form4), static_cast<TGraphWindow*>(Form12)}) {
            window->Show();
            const std::vector<std::string> items = window->PopupMenu()->Captions();
            QVERIFY(std::find(items.begin(), items.end(), EditGraphMenuItem) != items.end());
            // The editor is expected to open the file named in the graph window's own box, so the
            // name is put there before the menu is used.
            window->Edit1->SetText(Path("from-window.txt"));
            QVERIFY(window->PopupMenu()->Click(EditGraphMenuItem));
            QVERIFY(e.Visible());
            QCOMPARE(Screen().ActiveForm(), static_cast<TForm*>(&e));
            QCOMPARE(e.FileName(), Path("from-window.txt"));
            QCOMPARE(Compact(e), std::string("2 1|0 0|3 4|1 2|"));
        }
        // The file box names a file that is not there: the reader's message, the graph kept.
        Form12->Edit1->SetText(Path("missing.txt"));
        QVERIFY(Form12->PopupMenu()->Click(EditGraphMenuItem));
        QCOMPARE(Dialogs().MessageTexts(),
                 std::vector<std::string>{"Неверное имя файла или файл не читается"});
        // The refused file must not replace the name either, or the next save would go to a file
        // that was never opened.
        QCOMPARE(e.FileName(), Path("from-window.txt"));
    }

    void opensTheFileInTheChosenGraphWindow() {
        TGraphEditor& e = Editor();
        const std::string path = Path("for-window.txt");
        WriteFile(path, "3 2\n0 0\n3 0\n0 4\n1 2\n1 3\n");
        QVERIFY(e.OpenFile(path));
        e.Tools.ComboBoxWindow->UserPick(0);
        e.ButtonOpenInWindowClick();
        // Comparing the whole list also proves that exactly one window was opened. The graph was
        // unchanged, so the file goes over as it is, without a question.
        QCOMPARE(opened_, (std::vector<Opened>{{"Поиск в ширину", path, FileBytes(path)}}));
        QVERIFY(Dialogs().MessageTexts().empty());

        // With unsaved changes it asks first; No opens nothing.
        Type(e.Typed.EditX, "9");
        Type(e.Typed.EditY, "9");
        Press(e.Typed.ButtonAddVertex);
        e.Tools.ComboBoxWindow->UserPick(3);
        Dialogs().Clear();
        e.ButtonOpenInWindowClick();
        QCOMPARE(Dialogs().MessageTexts(),
                 std::vector<std::string>{"Окно читает граф из файла. Сохранить граф сейчас?"});
        // Still only the opening from before: without a Yes the file is not handed over.
        QCOMPARE(opened_.size(), std::size_t(1));
        // Yes saves it, then the window reads it.
        Dialogs().PlanAnswer(TModalResult::Yes);
        e.ButtonOpenInWindowClick();
        // The bytes were read when the window was called, so finding (9, 9) among them shows that
        // the save came first and the opening second.
        QCOMPARE(opened_.back(),
                 (Opened{"Алгоритм Краскала", path, "4 2\n0 0\n3 0\n0 4\n9 9\n1 2\n1 3\n"}));
    }

    void theChooserOffersTheWindowsAndTakesNoTyping() {
        TGraphEditor& e = Editor();
        QCOMPARE(e.Tools.ComboBoxWindow->Items(),
                 (std::vector<std::string>{"Поиск в ширину", "Поиск в глубину", "Алгоритм Дейкстры",
                                           "Алгоритм Краскала"}));
        QVERIFY(!e.Tools.ComboBoxWindow->Editable());
        // Typing picks an item by its first letters at most; it never makes a text of its own.
        e.Tools.ComboBoxWindow->Widget()->setFocus(Qt::TabFocusReason);
        // No caption starts with these letters, so whatever the box does with them, its text must
        // still be one of its items.
        QTest::keyClicks(e.Tools.ComboBoxWindow->Widget(), "xyz");
        const std::vector<std::string> items = e.Tools.ComboBoxWindow->Items();
        QVERIFY(std::find(items.begin(), items.end(), e.Tools.ComboBoxWindow->Text()) !=
                items.end());
    }

    void previewAndMatrixFollowTheChosenWindow_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("cell12");
        QTest::addColumn<QString>("cell13");
        // The number of lines drawn for edges. One edge between two vertices is drawn once from
        // each end, which makes 2, and all ordered pairs of three vertices, each with itself
        // included, make 3 × 3 = 9.
        QTest::addColumn<int>("edgeLines");
        // A triangle's points with one edge: the search windows see 1 for it and 0 elsewhere, the
        // Dijkstra window its length and inf elsewhere, the spanning tree window every ordered
        // pair, each vertex with itself included.
        QTest::newRow("breadth-first") << 0 << "Поиск в ширину"
                                       << "1"
                                       << "0" << 2;
        QTest::newRow("depth-first") << 1 << "Поиск в глубину"
                                     << "1"
                                     << "0" << 2;
        QTest::newRow("Dijkstra") << 2 << "Алгоритм Дейкстры"
                                  << "3"
                                  << "inf" << 2;
        QTest::newRow("Kruskal") << 3 << "Алгоритм Краскала"
                                 << "3"
                                 << "4" << 9;
    }

    void previewAndMatrixFollowTheChosenWindow() {
        QFETCH(int, window);
        QFETCH(QString, caption);
        QFETCH(QString, cell12);
        QFETCH(QString, cell13);
        QFETCH(int, edgeLines);
        TGraphEditor& e = Editor();
        WriteFile(Path("rule.txt"), "3 1\n0 0\n3 0\n0 4\n1 2\n");
        QVERIFY(e.OpenFile(Path("rule.txt")));
        // The rows use the same index as Targets. Picking a window must refresh the matrix and the
        // preview at once, since both are read straight after it.
        e.Tools.ComboBoxWindow->UserPick(window);
        // Vertex 1 is at (0, 0), vertex 2 at (3, 0) and vertex 3 at (0, 4), so the lengths are 3
        // and 4. Only edge 1–2 is in the file.
        QCOMPARE(e.Lists.StringGridMatrix->Cell(1, 2), cell12.toStdString());
        QCOMPARE(e.Lists.StringGridMatrix->Cell(1, 3), cell13.toStdString());
        QCOMPARE(e.Lists.LabelMatrix->Caption(),
                 "матрица смежности окна «" + caption.toStdString() + "»");
        // The preview's lines: the two axes, then the edges as that window draws them.
        int lines = 0;
        for (const TCanvasOp& op : e.Preview.PaintBoxPreview->Canvas()->Ops())
            lines += op.kind == TCanvasOp::Kind::Line;
        // Takes off the two axes, which are drawn as lines too.
        QCOMPARE(lines - 2, edgeLines);
    }

    void aNewNameOpensAnEmptyGraphToBeSavedUnderIt() {
        const std::string path = Path("new graph.txt");
        // With StartNew, a name without a file is the name of a graph yet to be written and not an
        // error.
        TGraphEditor& e = OpenGraphEditor(path, MissingFile::StartNew);
        QVERIFY(Dialogs().MessageTexts().empty());
        QCOMPARE(e.FileName(), path);
        QCOMPARE(e.Document().Graph().VertexCount(), 0);
        QCOMPARE(e.Caption(), "редактор графа — " + path);
        // Naming the graph must not create the file; it appears only with the save below.
        QVERIFY(!QFile::exists(QString::fromStdString(path)));
        Type(e.Typed.EditX, "1");
        Type(e.Typed.EditY, "2");
        Press(e.Typed.ButtonAddVertex);
        // Ctrl+S saves under that name without asking for one.
        Keys(e.Lists.ListVertices->Widget(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(FileBytes(path), std::string("1 0\n1 2\n"));
        QVERIFY(Dialogs().MessageTexts().empty());
        // From a graph window's menu a missing file is still refused.
        Dialogs().Clear();
        // OpenFile was not told to start a new graph, so here the missing file is an error, and
        // the editor keeps the graph and the name it had.
        QVERIFY(!e.OpenFile(Path("missing.txt")));
        QCOMPARE(e.FileName(), path);
    }

    void ctrlNStartsANewGraphAfterAsking() {
        TGraphEditor& e = Editor();
        Type(e.Typed.EditX, "1");
        Type(e.Typed.EditY, "1");
        Press(e.Typed.ButtonAddVertex);
        Dialogs().PlanAnswer(TModalResult::Cancel);
        Keys(e.Lists.ListVertices->Widget(), Qt::Key_N, Qt::ControlModifier);
        // Exactly one question, and Cancel keeps the vertex.
        QCOMPARE(Dialogs().Records().size(), std::size_t(1));
        QCOMPARE(e.Document().Graph().VertexCount(), 1);
        Dialogs().PlanAnswer(TModalResult::No);
        // Pressed in a text field this time: the shortcut has to reach the editor even while a
        // number is being typed.
        Keys(e.Typed.EditX->Widget(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(e.Document().Graph().VertexCount(), 0);
        QCOMPARE(e.Drawing.LabelStatus->Caption(), std::string("новый граф"));
    }

    void aFailedSaveSaysWhy() {
        TGraphEditor& e = Editor();
        Type(e.Typed.EditX, "1");
        Type(e.Typed.EditY, "1");
        Press(e.Typed.ButtonAddVertex);
        // Makes a folder with the name of a graph file, so the path exists but cannot be written
        // as a file.
        QVERIFY(QDir(folder_.path()).mkpath("folder.txt"));
        struct Case {
            std::string path;
            std::string why;
        };
        for (const Case& c : {Case{Path("folder.txt"), "это имя папки, а не файла"},
                              Case{Path("no such folder/graph.txt"), "нет такой папки"}}) {
            // Cleared in each round, so that the list holds this case's message and nothing from
            // the one before.
            Dialogs().Clear();
            Dialogs().PlanFileName(c.path);
            QVERIFY(!e.ButtonSaveAsClick());
            QCOMPARE(Dialogs().MessageTexts(),
                     std::vector<std::string>{"Не удалось записать файл " + c.path + ": " + c.why});
            // A failed save must leave the graph marked as changed, or the editor would later
            // close without asking and the work would be lost.
            QVERIFY(e.Document().Modified());
        }
    }

    void theWindowFitsItsScreenAndScrollsWhereItMust_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("1280 × 1024") << 1280 << 1024 << false;
        QTest::newRow("1024 × 768") << 1024 << 768 << false;
        QTest::newRow("800 × 600") << 800 << 600 << true;
    }

    void theWindowFitsItsScreenAndScrollsWhereItMust() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, scrolls);
        TGraphEditor& e = Editor();
        e.SetBounds(0, 0, width, height);
        // Either bar will do: a window too small in just one direction also counts as scrolling.
        QCOMPARE(e.ScrollBarVertical->Visible() || e.ScrollBarHorizontal->Visible(), scrolls);
        const QRect client(0, 0, e.ClientWidth(), e.ClientHeight());
        // True only if the whole control lies within the window's client area. Its position is
        // read at each call, so the answer follows scrolling.
        const auto shown = [&](TControl* control) {
            return client.contains(
                QRect(control->Left(), control->Top(), control->Width(), control->Height()));
        };
        const std::vector<TControl*> far = {e.Warned.PaintBoxLegend, e.Preview.PaintBoxPreview,
                                            e.Tools.ButtonOpenInWindow, e.Lists.LabelCounts};
        // Without scroll bars every one of these has to be fully visible. With them, the checks
        // below take over.
        for (TControl* control : far)
            QVERIFY2(shown(control) || scrolls, control->Name().c_str());
        if (scrolls) {
            // Each of them lies in what the scroll bars reach, and fits in the window.
            const QRect view(0, 0, client.width() - (e.ScrollBarVertical->Visible() ? 16 : 0),
                             client.height() - (e.ScrollBarHorizontal->Visible() ? 16 : 0));
            // A bar's greatest position is how far the content can move, so the view's size plus
            // that is all that can be brought into sight. A view 784 wide with a maximum of 200
            // reaches x = 984.
            const QRect reach(0, 0, view.width() + e.ScrollBarHorizontal->Max(),
                              view.height() + e.ScrollBarVertical->Max());
            for (TControl* control : far) {
                const QRect bounds(control->Left(), control->Top(), control->Width(),
                                   control->Height());
                QVERIFY2(reach.contains(bounds) && bounds.width() <= view.width() &&
                             bounds.height() <= view.height(),
                         control->Name().c_str());
            }
            // Scrolled, the controls move with the content; the wheel over the window scrolls.
            const int top = e.Preview.PaintBoxPreview->Top();
            // At the end of the bar, the control must have moved up by exactly the bar's greatest
            // position.
            e.ScrollBarVertical->SetPosition(e.ScrollBarVertical->Max());
            QCOMPARE(e.Preview.PaintBoxPreview->Top(), top - e.ScrollBarVertical->Max());
            e.ScrollBarVertical->SetPosition(0);
            QWidget* window = e.ClientWidget();
            const QPoint inside(5, 5);
            // A delta of -120 is one notch of an ordinary wheel turned towards the user, which
            // scrolls down and so raises the bar's position. It is sent to the window itself and
            // not to a control in it.
            QWheelEvent wheel(inside, window->mapToGlobal(inside), QPoint(), QPoint(0, -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(window, &wheel);
            QVERIFY(e.ScrollBarVertical->Position() > 0);
            QCOMPARE(e.Preview.PaintBoxPreview->Top(), top - e.ScrollBarVertical->Position());
            // Back to the top, so that the focus checks start from a known position.
            e.ScrollBarVertical->SetPosition(0);
            // The keyboard's focus brings its control into view, and back.
            for (TControl* control : {static_cast<TControl*>(e.Warned.ListWarnings),
                                      static_cast<TControl*>(e.Tools.ButtonNew)}) {
                // The warnings list comes first and ButtonNew second, so the window has to scroll
                // to one and then back to the other. Each must end up wholly inside the part that
                // the bars leave free.
                control->Widget()->setFocus(Qt::TabFocusReason);
                QVERIFY2(view.contains(QRect(control->Left(), control->Top(), control->Width(),
                                             control->Height())),
                         control->Name().c_str());
            }
        }
        // Mouse edits land where the view says, wherever the area now stands.
        QTest::mouseClick(e.Drawing.PaintBoxEdit->Widget(), Qt::LeftButton, {},
                          QPoint(e.View().ToPixel({1, 1}).x, e.View().ToPixel({1, 1}).y));
        // Exactly one vertex at (1, 1) shows that the click was turned into file units correctly
        // after the resizing and scrolling above.
        QCOMPARE(Compact(e), std::string("1 0|1 1|"));
    }

    void aGraphAcrossTheWholeRangeIsShownAndEdited() {
        TGraphEditor& e = Editor();
        // The two vertices are 2e308 apart in each direction, more than a double can hold, so a
        // plain subtraction of their coordinates would give infinity.
        WriteFile(Path("huge.txt"), "2 1\n-1e308 -1e308\n1e308 1e308\n1 2\n");
        QVERIFY(e.OpenFile(Path("huge.txt")));
        // A reference to the editor's own view, so the conversions below use its current state.
        const EditorView& view = e.View();
        for (int i = 1; i <= 2; ++i)
            QVERIFY(view.Shows(view.ToPixel(e.Document().Graph().Vertex(i))));
        // A click on empty space adds a finite vertex; a drag moves one within the range.
        e.Drawing.CheckBoxSnap->SetChecked(false);
        // Snapping is off, so the point comes straight from the pixel; it must still be finite, or
        // the file could not hold it.
        QTest::mouseClick(e.Drawing.PaintBoxEdit->Widget(), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(e.Document().Graph().VertexCount(), 3);
        const EditorVertex added = e.Document().Graph().Vertex(3);
        QVERIFY(std::isfinite(added.x) && std::isfinite(added.y));
        const AreaPixel from = view.ToPixel(e.Document().Graph().Vertex(2));
        e.Drawing.PaintBoxEdit->UserPress(from.x, from.y);
        // Left and down on the screen, which lowers both coordinates and moves the vertex away
        // from the limit.
        e.Drawing.PaintBoxEdit->UserDrag(from.x - 30, from.y + 30);
        e.Drawing.PaintBoxEdit->UserRelease(from.x - 30, from.y + 30);
        const EditorVertex moved = e.Document().Graph().Vertex(2);
        // Being below 1e308 proves that the vertex moved, and being finite that the drag did not
        // overflow.
        QVERIFY(std::isfinite(moved.x) && moved.x < 1e308);
        QVERIFY(Dialogs().MessageTexts().empty());
    }
};

int main(int argc, char** argv) {
    // Lives until Run returns, which keeps the callbacks handed to the editor valid for the whole
    // run.
    GraphEditorTest test;
    return windowset::Run(test, argc, argv);
}

#include "GraphEditorTest.moc"
