// SPDX-License-Identifier: GPL-3.0-or-later
// The frame of the four graph windows: their controls, texts and layouts, the load of a graph
// file with its refusals, the matrix grid, the picture as the canvas records and shows it, and the
// page window they share.
#include "app/main.h"
#include "graph/ColourGenerator.h"
#include "graph/MatrixGrid.h"
#include "graph/TGraphData.h"
#include "graph/Unit11.h"
#include "tests/graph/GraphWindowDriver.h"
#include "ui/DecimalSeparator.h"
#include "ui/TForm.h"
#include "ui/TScreen.h"
#include "ui/TStringGrid.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <map>
#include <memory>
#include <set>

using namespace graphwindows;
using windowset::MessageTexts;
using windowset::ResetToMainMenu;

namespace {

// One rectangle lets a single comparison check position and size together, and a failure prints
// all four numbers.
QRect BoundsOf(const TControl* c) {
    return QRect(c->Left(), c->Top(), c->Width(), c->Height());
}

// For controls whose corner is fixed but whose size is not part of the check, such as the labels,
// or is compared separately, as with the grid.
QPoint PlaceOf(const TControl* c) {
    return QPoint(c->Left(), c->Top());
}

// Expected cell texts are built with the separator in force, so "1" + Sep() + "414" matches under
// a comma as well as under a point.
std::string Sep() {
    return std::string(1, DecimalSeparator());
}

// Every cell of the grid, headers included.
std::vector<std::vector<std::string>> Cells(const TStringGrid* grid) {
    // The outer index is the row, although Cell takes the column first. The result is a copy,
    // which refusedFiles keeps to compare the grid before and after a refused load.
    std::vector<std::vector<std::string>> cells(static_cast<std::size_t>(grid->RowCount()));
    for (int row = 0; row < grid->RowCount(); ++row)
        for (int col = 0; col < grid->ColCount(); ++col)
            cells[static_cast<std::size_t>(row)].push_back(grid->Cell(col, row));
    return cells;
}

// Writes a graph of n points on a line, without edges, for the grid's sizes.
std::string WritePointsFile(const QTemporaryDir& dir, int n) {
    // The count is part of the name, so files of different sizes can share one directory.
    const QString path = dir.filePath(QString("points-%1.txt").arg(n));
    QFile file(path);
    // An empty path is itself a name the windows refuse, so a failure here shows up as a failed
    // size check in the calling test.
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // The first line holds the number of vertices and the number of edges, then one point follows
    // per line. For n = 2 the text is "2 0", "1 0", "2 0".
    QByteArray text = QByteArray::number(n) + " 0\n";
    for (int i = 1; i <= n; ++i)
        text += QByteArray::number(i) + " 0\n";
    // The destructor of file closes it on return, so the text is on disk before a window reads it.
    file.write(text);
    return path.toStdString();
}

// A message box that looks at the windows at the moment it opens, then answers as the scripted
// service does.
class ProbeDialogs : public TDialogService {
  public:
    // May stay empty, in which case a message is just passed on. It runs before the message is
    // recorded and answered, so it sees the windows as they are while the load is still in
    // progress.
    std::function<void()> OnMessage;
    TModalResult ShowMessage(const std::string& text, TMsgDlgType type,
                             TMsgDlgButtons buttons) override {
        if (OnMessage)
            OnMessage();
        // Passing the call on keeps the record of messages complete, so MessageTexts() can be
        // checked as usual after the probe has been removed.
        return windowset::Dialogs().ShowMessage(text, type, buttons);
    }
    std::optional<std::string> AskText(const std::string& caption, const std::string& prompt,
                                       const std::string& defaultText) override {
        // Text questions are not probed and go straight to the scripted service.
        return windowset::Dialogs().AskText(caption, prompt, defaultText);
    }
};

// What the step and run buttons answer while no algorithm has been started, by form name. Form14
// has no vertex to choose, so its message asks for the matrix instead. Lookups use at(), which
// throws for a form that has no entry.
const std::map<QString, std::string> NotStartedMessage{{"Form4", "вы не выбрали вершину"},
                                                       {"Form12", "вы не ввели вершину"},
                                                       {"Form14", "вы не ввели матрицу"},
                                                       {"Form16", "вы не ввели вершину"}};

// For tests that need nothing but the window. The column name must match the QFETCH in the test,
// and the form name doubles as the row's tag.
void AddWindowRows() {
    QTest::addColumn<QString>("form");
    for (const char* form : {"Form4", "Form12", "Form14", "Form16"})
        QTest::newRow(form) << QString(form);
}

} // namespace

// Qt Test runs the private slots in the order they are declared and fills each table from the slot
// with the same name and the ending _data. The order matters: the windows live on between tests,
// and the first three tests look at initial contents, positions and captions that later loads and
// algorithm starts change. A new test that loads a file or starts an algorithm belongs after
// textsAndLegends.
class GraphWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this before each data row, not just once per test. Rows that compare the whole
    // list of messages count on nothing being left over from the row before.
    void init() { ResetToMainMenu(); }

    // Runs first: nothing has been loaded into any window yet.
    void beforeAnyLoad_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("Dijkstra") << "Form4"
                                  << "input.txt";
        QTest::newRow("breadth-first") << "Form12"
                                       << "shirina.txt";
        QTest::newRow("spanning tree") << "Form14"
                                       << "prima.txt";
        QTest::newRow("depth-first") << "Form16"
                                     << "shirina.txt";
    }

    void beforeAnyLoad() {
        QFETCH(QString, form);
        QFETCH(QString, fileName);
        TGraphWindow* window = Window(form);
        Open(window);
        QCOMPARE(window->Edit1->Text(), fileName.toStdString());
        // An unloaded window already counts five vertices, and its grid has one more row and
        // column for the headings: 5 + 1 = 6.
        QCOMPARE(window->Graph().n, 5);
        QCOMPARE(window->StringGrid1->ColCount(), 6);
        QCOMPARE(window->StringGrid1->RowCount(), 6);
        for (int i = 1; i <= 5; ++i) {
            QCOMPARE(window->StringGrid1->Cell(0, i), std::to_string(i));
            QCOMPARE(window->StringGrid1->Cell(i, 0), std::to_string(i));
            // The diagonal is blank here. After a load the same cells hold a number or "inf".
            QCOMPARE(window->StringGrid1->Cell(i, i), std::string());
        }
        const std::string expected = NotStartedMessage.at(form);
        // Chooser() is null in the spanning tree window, which has no start vertex to pick.
        if (TComboBox* chooser = window->Chooser()) {
            // The text "0" is only the initial text: the list is empty, and a load clears the
            // text.
            QCOMPARE(chooser->Text(), std::string("0"));
            QVERIFY(chooser->Items().empty());
            const std::string label2 = window->Label2->Caption();
            // The five empty vertices are no graph to start from.
            const std::size_t ops = OpCount(window);
            // 1 lies within the count of five, so a comparison with n alone would let it start.
            // Neither the canvas nor the label may change.
            Choose(window, "1");
            QCOMPARE(OpCount(window), ops);
            QCOMPARE(window->Label2->Caption(), label2);
        }
        // The step button and the run button each give the message once, so two equal texts are
        // expected.
        window->Button2->Click();
        window->Button4->Click();
        QCOMPARE(MessageTexts(), (std::vector<std::string>{expected, expected}));
    }

    void initialLayout_data() { AddWindowRows(); }

    // Positions are read after Open and before any load, with the grid still at its initial 220 by
    // 220. Form14 is checked in a branch of its own, because it has no chooser and its state
    // labels stand to the right of the controls.
    void initialLayout() {
        QFETCH(QString, form);
        TGraphWindow* window = Window(form);
        Open(window);
        QCOMPARE(PlaceOf(window->Label1), QPoint(30, 30));
        QCOMPARE(BoundsOf(window->Edit1), QRect(120, 28, 57, 21));
        QCOMPARE(BoundsOf(window->Button1), QRect(30, 60, 113, 17));
        QCOMPARE(BoundsOf(window->StringGrid1).size(), QSize(220, 220));
        if (window == Form14) {
            QCOMPARE(BoundsOf(window->Button3), QRect(30, 92, 97, 30));
            QCOMPARE(BoundsOf(window->Button5), QRect(137, 92, 97, 30));
            // The later rows follow from the grid: 137 + 220 + 15 gives the step button's top of
            // 372, and 372 + 30 + 15 gives the memo's 417. The same gaps return with a smaller
            // grid in pagesAndLayoutAtTheNextActivation.
            QCOMPARE(PlaceOf(window->StringGrid1), QPoint(30, 137));
            QCOMPARE(BoundsOf(window->Button2), QRect(30, 372, 97, 30));
            QCOMPARE(BoundsOf(window->Button4), QRect(137, 372, 97, 30));
            QCOMPARE(BoundsOf(window->Memo1), QRect(30, 417, 297, 97));
            QCOMPARE(PlaceOf(window->Label3), QPoint(696, 24));
            QCOMPARE(PlaceOf(window->Label4), QPoint(696, 48));
            QCOMPARE(PlaceOf(window->Label5), QPoint(696, 72));
            // The frame around the three labels is drawn on the canvas, with light left and top
            // sides and dark right and bottom ones. This window therefore never starts with an
            // empty canvas, and other tests must count its operations from after Open.
            QCOMPARE(window->Canvas()->Ops(),
                     (std::vector<TCanvasOp>{Line(clBtnHighlight, 1, 688, 96, 688, 16),
                                             Line(clBtnHighlight, 1, 688, 16, 758, 16),
                                             Line(clBtnShadow, 1, 758, 16, 758, 96),
                                             Line(clBtnShadow, 1, 758, 96, 688, 96)}));
            return;
        }
        // Form4 differs in two sizes: its task and theory buttons are 97 by 30, and its step
        // button is 97 wide. Its run button has the same 89 by 33 as in the other two windows.
        const bool dijkstra = window == Form4;
        const QSize taskSize = dijkstra ? QSize(97, 30) : QSize(89, 33);
        const QSize stepSize = dijkstra ? QSize(97, 33) : QSize(89, 33);
        QCOMPARE(PlaceOf(window->Label4), QPoint(192, 30));
        QCOMPARE(BoundsOf(window->Chooser()), QRect(296, 28, 33, 21));
        QCOMPARE(BoundsOf(window->Button3), QRect(QPoint(30, 85), taskSize));
        QCOMPARE(BoundsOf(window->Button5), QRect(QPoint(150, 85), taskSize));
        QCOMPARE(PlaceOf(window->StringGrid1), QPoint(30, 130));
        QCOMPARE(BoundsOf(window->Button2), QRect(QPoint(30, 360), stepSize));
        QCOMPARE(BoundsOf(window->Button4), QRect(150, 360, 89, 33));
        // Form4 has a third state label for p, so its memo starts lower, at 472. The map holds
        // pointers to the live labels and is built anew for each row.
        const std::map<QString, std::vector<std::pair<TLabel*, int>>> labelTops{
            {"Form4", {{Form4->Label2, 400}, {Form4->Label3, 424}, {Form4->Label5, 448}}},
            {"Form12", {{Form12->Label2, 400}, {Form12->Label3, 424}}},
            {"Form16", {{Form16->Label2, 408}, {Form16->Label3, 432}}}};
        for (const auto& [label, top] : labelTops.at(form))
            QCOMPARE(PlaceOf(label), QPoint(30, top));
        const std::map<QString, QRect> memo{{"Form4", QRect(30, 472, 305, 89)},
                                            {"Form12", QRect(30, 445, 297, 89)},
                                            {"Form16", QRect(30, 454, 297, 89)}};
        QCOMPARE(BoundsOf(window->Memo1), memo.at(form));
        // The windows with a chooser draw nothing until a vertex is chosen.
        QVERIFY(window->Canvas()->Ops().empty());
    }

    // The texts are compared character by character with what the windows show, including
    // spelling, trailing blanks and the empty last line of the depth-first legend. A change to one
    // of them has to be made in the window and here together.
    void textsAndLegends_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("run");
        QTest::addColumn<QStringList>("labels");
        // The scroll style travels as an int, and the test casts the memo's value the same way
        // before comparing.
        QTest::addColumn<int>("scrollBars");
        QTest::addColumn<QStringList>("legend");
        QTest::newRow("Dijkstra") << "Form4"
                                  << "Алгоритм Дейкстры"
                                  << "пошаговое выполненние"
                                  << "выполненние программы" << QStringList{"f=", "d=", "p="}
                                  << int(TScrollStyle::Vertical)
                                  << QStringList{
                                         "красная точка - выбранная вершина",
                                         "чёрная точка - посещённая вершина",
                                         "синяя точка - непосещённая вершина",
                                         "серая точка, если от выбранной вершины нашли более ",
                                         "короткий путь до вершины",
                                         "массив f - это массив посещения вершин, f[i]=1 значит ",
                                         "i-ая вершина посещена",
                                         "массив d - это массив расстояний, после завершения ",
                                         "работы программы в этом массиве будут ",
                                         "содержаться кратчайшие пути от выбранной вершины ",
                                         "до остальных",
                                         "массив p - это родительский массив в этом массиве ",
                                         "сохраняются номера вершин, откуда мы попали .",
                                         "красной линией отмечаются найденные кратчайшие ",
                                         "пути."};
        QTest::newRow("breadth-first")
            << "Form12"
            << "Поиск в ширину"
            << "пошаговое выполнение"
            << "выполнение программы" << QStringList{"c=", "q="} << int(TScrollStyle::None)
            << QStringList{"массив c - массив посещения вершин.",
                           "матрица а - матирца смежности.",
                           "q- очередь которую мы заполняем",
                           "цикл делаем до тех пока очередь не пуст",
                           "по завершению программы вершины до которых дошли ",
                           "будут отмечены в массиве с."};
        QTest::newRow("spanning tree")
            << "Form14"
            << "Алгоритм Краскала"
            << "пошаговое выполнение"
            << "выполнение программы" << QStringList{"a=", "b=", "l="} << int(TScrollStyle::None)
            << QStringList{"матрица а - взвешенная матрица смежности.",
                           "а и b это номера вершин которые мы соединяем",
                           "l текущая длина минимального остовного дерева.",
                           "красной линией обозначаем то ребро которое выбрали.",
                           "каждый раз выбираем минимальное ребро, которое ",
                           "соединяет вершины разных цветов"};
        QTest::newRow("depth-first")
            << "Form16"
            << "Поиск в глубину"
            << "пошаговое выполнение"
            << "выполнение программы" << QStringList{"c=", "s="} << int(TScrollStyle::Vertical)
            << QStringList{"синие точки - непосещённые вершины",
                           "красные точки - посещённые вершины.",
                           "матрица а- матрица смежности",
                           "массив c - массив посещения вершин.",
                           "s- стек который мы заполняем",
                           "цикл делаем до тех пор пока стек не пуст",
                           "Нерекурсивный обход в глубину не совпадает с ",
                           "рекурсивным обходом в глубину, и отвечает только ",
                           "на вопрос достижимости вершин.",
                           ""};
    }

    void textsAndLegends() {
        QFETCH(QString, form);
        QFETCH(QString, caption);
        QFETCH(QString, step);
        QFETCH(QString, run);
        QFETCH(QStringList, labels);
        QFETCH(int, scrollBars);
        QFETCH(QStringList, legend);
        TGraphWindow* window = Window(form);
        Open(window);
        QCOMPARE(QString::fromStdString(window->Caption()), caption);
        QCOMPARE(window->Label1->Caption(), std::string("входной файл"));
        QCOMPARE(window->Button1->Caption(), std::string("ввести матрицу"));
        QCOMPARE(window->Button3->Caption(), std::string("условие задачи"));
        QCOMPARE(window->Button5->Caption(), std::string("теория"));
        QCOMPARE(QString::fromStdString(window->Button2->Caption()), step);
        QCOMPARE(QString::fromStdString(window->Button4->Caption()), run);
        QVERIFY(window->Button2->WordWrap());
        QVERIFY(window->Button4->WordWrap());
        // The step and run captions are long for their buttons and rely on the word wrap checked
        // above. The caption is given as the failure text, so the report names the button that is
        // too small.
        for (TButton* button :
             {window->Button1, window->Button2, window->Button3, window->Button4, window->Button5})
            QVERIFY2(button->CaptionFits(), button->Caption().c_str());
        if (window == Form14) {
            QVERIFY(window->Chooser() == nullptr);
            QVERIFY(window->Label2 == nullptr);
        } else {
            QCOMPARE(window->Label4->Caption(), std::string("выберите вершину"));
            // The comparison of two conditions checks both directions: Form4 has a ComboBox1, and
            // the other windows with a chooser have none. Chooser() hides this difference from the
            // rest of the tests.
            QVERIFY((window->ComboBox1 != nullptr) == (window == Form4));
            QCOMPARE(window->Chooser()->Widget()->objectName(),
                     QString(window == Form4 ? "ComboBox1" : "ComboBox2"));
        }
        // Design captions of the state labels; no test before this one has started an algorithm.
        const std::map<QString, std::vector<TLabel*>> stateLabels{
            {"Form4", {Form4->Label2, Form4->Label3, Form4->Label5}},
            {"Form12", {Form12->Label2, Form12->Label3}},
            {"Form14", {Form14->Label3, Form14->Label4, Form14->Label5}},
            {"Form16", {Form16->Label2, Form16->Label3}}};
        QStringList shown;
        // The labels are read in the order of the list, so the joined result also shows which
        // label carries which letter.
        for (const TLabel* label : stateLabels.at(form))
            shown << QString::fromStdString(label->Caption());
        QCOMPARE(shown, labels);
        QCOMPARE(int(window->Memo1->ScrollBars()), scrollBars);
        QStringList lines;
        for (const std::string& line : window->Memo1->Lines())
            lines << QString::fromStdString(line);
        // Comparing whole lists covers the number and the order of the lines as well as their
        // text.
        QCOMPARE(lines, legend);
    }

    // The tops are those for a grid 80 pixels high. In the windows with a chooser the buttons move
    // up to 130 + 80 + 10 = 220 while the memo keeps its initial top. In Form14 the buttons go to
    // 137 + 80 + 15 = 232 and the memo follows to 232 + 30 + 15 = 277.
    void pagesAndLayoutAtTheNextActivation_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("task");
        QTest::addColumn<QString>("theory");
        QTest::addColumn<int>("stepTop");
        QTest::addColumn<int>("memoTop");
        QTest::newRow("Dijkstra") << "Form4"
                                  << "c:\\tavrik\\data\\Алгоритм Дейкстры.mht"
                                  << "c:\\tavrik\\data\\Алгоритм ДейкстрыТ.mht" << 220 << 472;
        QTest::newRow("breadth-first") << "Form12"
                                       << "c:\\tavrik\\data\\Поиск в ширину.mht"
                                       << "c:\\tavrik\\data\\Поиск в ширинуТ.mht" << 220 << 445;
        QTest::newRow("spanning tree") << "Form14"
                                       << "c:\\tavrik\\data\\Алгоритм Краскала.mht"
                                       << "c:\\tavrik\\data\\Алгоритм КраскалаТ.mht" << 232 << 277;
        QTest::newRow("depth-first") << "Form16"
                                     << "c:\\tavrik\\data\\Поиск в глубину.mht"
                                     << "c:\\tavrik\\data\\Поиск в глубинуТ.mht" << 220 << 454;
    }

    void pagesAndLayoutAtTheNextActivation() {
        QFETCH(QString, form);
        QFETCH(QString, task);
        QFETCH(QString, theory);
        QFETCH(int, stepTop);
        QFETCH(int, memoTop);
        TGraphWindow* window = Window(form);
        Open(window);
        // Both tops are taken before the load, to show that the load changes the grid's size but
        // not its place, and does not move the buttons.
        const int gridTop = window->StringGrid1->Top();
        const int stepBefore = window->Button2->Top();
        Load(window, GraphFile("one-vertex.txt"));
        QCOMPARE(BoundsOf(window->StringGrid1), QRect(30, gridTop, 80, 80));
        // The buttons under the grid keep their places until the window is activated again.
        QCOMPARE(window->Button2->Top(), stepBefore);

        // Opening the page takes the activation away from the graph window, which must not move
        // anything yet. The move comes when the page is closed and the graph window becomes active
        // again.
        window->Button3->Click();
        QCOMPARE(Screen().ActiveForm(), Form11);
        QCOMPARE(Form11->Caption(), std::string("условие задачи"));
        QCOMPARE(QString::fromStdString(Form11->WebBrowser1->LastPath()), task);
        QCOMPARE(window->Button2->Top(), stepBefore);
        // Button1 of the page window closes it and hands the activation back, which is the event
        // that triggers the new layout.
        Form11->Button1->Click();
        QCOMPARE(Screen().ActiveForm(), window);
        QCOMPARE(window->Button2->Top(), stepTop);
        QCOMPARE(window->Button4->Top(), stepTop);
        QCOMPARE(window->Memo1->Top(), memoTop);

        // Counted before the second page opens, so that only what the return to the window draws
        // is looked at.
        const std::size_t ops = OpCount(window);
        window->Button5->Click();
        QCOMPARE(Form11->Caption(), std::string("теория"));
        QCOMPARE(QString::fromStdString(Form11->WebBrowser1->LastPath()), theory);
        Form11->Button1->Click();
        QCOMPARE(Screen().ActiveForm(), window);
        if (window == Form14) {
            // The bevel is drawn again over the picture, which the narrow page window spared.
            const std::vector<TCanvasOp> drawn = OpsSince(window, ops);
            // Exactly the four frame lines are added. A fifth operation would mean that the
            // activation had also redrawn part of the picture.
            QCOMPARE(drawn.size(), std::size_t(4));
            QCOMPARE(drawn.front(), Line(clBtnHighlight, 1, 688, 96, 688, 16));
        }
        Load(window, GraphFile("picture-square.txt"));
    }

    // A grid needs 35 pixels for each column or row, one heading included, and 10 more. Four
    // vertices give 35 * 5 + 10 = 185. The height stops at 220, which five vertices reach, and the
    // width at 360, which nine reach, so 100 vertices get the same size as 10.
    void gridSizes_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("1") << 1 << QSize(80, 80) << false;
        QTest::newRow("4") << 4 << QSize(185, 185) << false;
        QTest::newRow("5") << 5 << QSize(220, 220) << false;
        QTest::newRow("6") << 6 << QSize(255, 220) << true;
        QTest::newRow("9") << 9 << QSize(360, 220) << true;
        QTest::newRow("10") << 10 << QSize(360, 220) << true;
        QTest::newRow("100") << 100 << QSize(360, 220) << true;
    }

    void gridSizes() {
        QFETCH(int, n);
        QFETCH(QSize, size);
        QFETCH(bool, scrolls);
        QTemporaryDir dir;
        const std::string path = WritePointsFile(dir, n);
        Open(Form12);
        Load(Form12, path);
        const TStringGrid* grid = Form12->StringGrid1;
        QCOMPARE(BoundsOf(grid).size(), size);
        QCOMPARE(grid->ColCount(), n + 1);
        QCOMPARE(grid->RowCount(), n + 1);
        // The loop starts at 0 because the heading row and column have the same 35 pixels as the
        // others.
        for (int i = 0; i <= n; ++i) {
            QCOMPARE(grid->ColWidth(i), 35);
            QCOMPARE(grid->RowHeight(i), 35);
        }
        QCOMPARE(grid->Cell(n, 0), std::to_string(n));
        QCOMPARE(grid->Cell(0, n), std::to_string(n));
        // The points have no edges, and this window shows a missing edge as "0" on the diagonal
        // too.
        QCOMPARE(grid->Cell(n, n), std::string("0"));
        // The chooser offers each vertex once, and its last item is the highest number.
        QCOMPARE(Form12->Chooser()->Items().size(), std::size_t(n));
        QCOMPARE(Form12->Chooser()->Items().back(), std::to_string(n));
        if (scrolls) {
            // The scroll bars appear only once the grid has been laid out, so the check is
            // repeated for up to five seconds.
            QTRY_VERIFY_WITH_TIMEOUT(grid->VerticalScrollBarShown(), 5000);
            // Ten vertices need 35 * 11 + 10 = 395 pixels, more than the width limit of 360. For 6
            // and 9 vertices the columns meet the limit, and the horizontal bar is left unchecked.
            if (n >= 10)
                QTRY_VERIFY_WITH_TIMEOUT(grid->HorizontalScrollBarShown(), 5000);
        } else {
            // There is no event to wait for when a bar must stay away. Settling first gives a late
            // one the chance to show up and fail the test.
            windowset::Settle();
            QVERIFY(!grid->VerticalScrollBarShown());
            QVERIFY(!grid->HorizontalScrollBarShown());
        }
    }

    // The same file is loaded into two windows to show that the cell texts depend on the window's
    // weight rule and not only on the file.
    void matrixCells() {
        Open(Form4);
        Load(Form4, GraphFile("edge-tests.txt"));
        const TStringGrid* grid = Form4->StringGrid1;
        // Vertices 1 and 2 are joined and lie 32000 apart: the grid cannot tell them from no edge.
        QCOMPARE(grid->Cell(1, 2), std::string("inf"));
        QCOMPARE(grid->Cell(2, 1), std::string("inf"));
        // In the Dijkstra window a vertex without an edge to itself shows "inf" on the diagonal.
        QCOMPARE(grid->Cell(1, 1), std::string("inf"));
        // The root of 2 is cut to three places after the separator, and the edge appears on both
        // sides of the diagonal.
        QCOMPARE(grid->Cell(1, 3), "1" + Sep() + "414");
        QCOMPARE(grid->Cell(3, 1), "1" + Sep() + "414");
        // Vertex 3 has an edge to itself, whose length is 0. That sets this diagonal cell apart
        // from the "inf" of vertex 1.
        QCOMPARE(grid->Cell(3, 3), std::string("0"));
        QCOMPARE(grid->Cell(2, 3), std::string("inf"));

        Open(Form12);
        Load(Form12, GraphFile("edge-tests.txt"));
        // With unit weights the edge of length 32000 is a plain 1, so the ambiguity of the
        // Dijkstra window does not arise. The loop at vertex 3 is a 1 and a missing edge a 0.
        QCOMPARE(Form12->StringGrid1->Cell(1, 2), std::string("1"));
        QCOMPARE(Form12->StringGrid1->Cell(3, 3), std::string("1"));
        QCOMPARE(Form12->StringGrid1->Cell(2, 3), std::string("0"));

        Open(Form14);
        Load(Form14, GraphFile("three-points.txt"));
        // The spanning tree window fills the matrix with the distances between the points, and a
        // vertex is 0 from itself.
        QCOMPARE(Form14->StringGrid1->Cell(2, 3), std::string("5"));
        QCOMPARE(Form14->StringGrid1->Cell(1, 3), std::string("4"));
        QCOMPARE(Form14->StringGrid1->Cell(2, 2), std::string("0"));

        // No file gives an asymmetric matrix, but the grid shows each cell's own value: a text
        // from across the diagonal only where the two values are equal.
        TForm form("MatrixProbe");
        // The probe grid stands on a form of its own, so FillMatrixGrid can be tested with a
        // matrix that no window has loaded.
        TStringGrid probe(&form, "Grid");
        TGraphData graph{};
        graph.n = 3;
        // The two values differ across the diagonal, so a text copied from the mirrored cell would
        // show at once.
        graph.a[1][2] = 1.5;
        graph.a[2][1] = 2.25;
        graph.a[1][3] = graph.a[3][1] = 32000;
        // Negative zero equals zero in a comparison, so this pair counts as equal even though its
        // signs differ. Both cells must read "0", without a minus sign.
        graph.a[2][3] = -0.0;
        graph.a[3][2] = 0.0;
        FillMatrixGrid(probe, graph);
        QCOMPARE(probe.Cell(1, 2), "1" + Sep() + "5");
        QCOMPARE(probe.Cell(2, 1), "2" + Sep() + "25");
        QCOMPARE(probe.Cell(1, 3), std::string("inf"));
        QCOMPARE(probe.Cell(3, 1), std::string("inf"));
        QCOMPARE(probe.Cell(2, 3), std::string("0"));
        QCOMPARE(probe.Cell(3, 2), std::string("0"));
    }

    // The numbers repeat cases of the layout test, but here they pass through the file reader and
    // the window. The axis lines keep their drawing direction: the vertical one runs from bottom
    // to top, the horizontal one from right to left.
    void pictureGeometry_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QList<int>>("plotX");
        QTest::addColumn<QList<int>>("plotY");
        QTest::addColumn<QList<int>>("markX");
        QTest::addColumn<QList<int>>("markY");
        QTest::addColumn<QLine>("verticalAxis");
        QTest::addColumn<QLine>("horizontalAxis");
        QTest::newRow("square") << "picture-square.txt" << QList<int>{400, 700, 700, 400}
                                << QList<int>{550, 550, 250, 250} << QList<int>{400, 580, 580, 400}
                                << QList<int>{220, 220, 40, 40} << QLine(400, 550, 400, 250)
                                << QLine(700, 550, 400, 550);
        QTest::newRow("single vertex")
            << "picture-single.txt" << QList<int>{625} << QList<int>{250} << QList<int>{535}
            << QList<int>{40} << QLine(400, 550, 400, 250) << QLine(625, 550, 400, 550);
        QTest::newRow("half to even")
            << "picture-half-to-even.txt" << QList<int>{700, 400} << QList<int>{550, 512}
            << QList<int>{580, 400} << QList<int>{220, 197} << QLine(400, 550, 400, 512)
            << QLine(700, 550, 400, 550);
        QTest::newRow("negative") << "picture-negative.txt" << QList<int>{400, 700}
                                  << QList<int>{550, 250} << QList<int>{460, 640}
                                  << QList<int>{220, 40} << QLine(550, 550, 550, 250)
                                  << QLine(700, 475, 400, 475);
        // All points share one x, so the horizontal axis shrinks to a single point. It is still
        // recorded as a line and must be expected as one.
        QTest::newRow("vertical") << "picture-vertical.txt" << QList<int>{400, 400}
                                  << QList<int>{550, 250} << QList<int>{400, 400}
                                  << QList<int>{220, 40} << QLine(400, 550, 400, 250)
                                  << QLine(400, 550, 400, 550);
    }

    // Through the breadth-first window: blue squares, then the start's red one.
    void pictureGeometry() {
        QFETCH(QString, file);
        QFETCH(QList<int>, plotX);
        QFETCH(QList<int>, plotY);
        QFETCH(QList<int>, markX);
        QFETCH(QList<int>, markY);
        QFETCH(QLine, verticalAxis);
        QFETCH(QLine, horizontalAxis);
        Open(Form12);
        Load(Form12, GraphFile(file.toStdString()));
        // The load prepares the matrix and the chooser but draws nothing. The choice of a vertex
        // brings the picture.
        QVERIFY(Form12->Canvas()->Ops().empty());
        Choose(Form12, "1");
        const GraphLayout& layout = Form12->Picture().layout;
        // The expected list is built in drawing order, because the comparison at the end covers
        // the whole canvas. The axes come first, then the vertex numbers, then the squares. The
        // files used here give no edge lines.
        std::vector<TCanvasOp> expected{Line(clBlack, 1, verticalAxis.x1(), verticalAxis.y1(),
                                             verticalAxis.x2(), verticalAxis.y2()),
                                        Line(clBlack, 1, horizontalAxis.x1(), horizontalAxis.y1(),
                                             horizontalAxis.x2(), horizontalAxis.y2())};
        const int n = static_cast<int>(plotX.size());
        for (int i = 1; i <= n; ++i) {
            QCOMPARE(layout.PlotX[i], plotX[i - 1]);
            QCOMPARE(layout.PlotY[i], plotY[i - 1]);
            QCOMPARE(layout.MarkX[i], markX[i - 1]);
            QCOMPARE(layout.MarkY[i], markY[i - 1]);
            // A text has one position, which the record repeats in both of its points. It lies 5
            // left of and 17 above the marker: for a marker at (400, 220) the number goes to (395,
            // 203).
            expected.push_back({TCanvasOp::Kind::Text, clBlack, 2, markX[i - 1] - 5,
                                markY[i - 1] - 17, markX[i - 1] - 5, markY[i - 1] - 17,
                                std::to_string(i)});
        }
        // A loop of its own, because the blue squares are drawn after the last number and not
        // vertex by vertex.
        for (int i = 1; i <= n; ++i)
            expected.push_back(Square(Form12, clBlue, 3, i));
        // The start vertex is painted twice. The red square covers the blue one in the same place,
        // so swapping the two would hide the start.
        expected.push_back(Square(Form12, clRed, 3, 1));
        QCOMPARE(Form12->Canvas()->Ops(), expected);
    }

    // Cells are visited row by row and each one that passes is drawn. An edge between two vertices
    // therefore appears twice, once in each direction, and the loop 3-3 once.
    void edgeTests_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QList<QPoint>>("edges");
        // Dijkstra: vertices 1 and 4 lie 32000 apart without an edge, and pass the distance test.
        QTest::newRow("Dijkstra") << "Form4" << QList<QPoint>{{1, 2}, {1, 3}, {1, 4}, {2, 1},
                                                              {3, 1}, {3, 3}, {4, 1}};
        QTest::newRow("breadth-first")
            << "Form12" << QList<QPoint>{{1, 2}, {1, 3}, {2, 1}, {3, 1}, {3, 3}};
        QTest::newRow("depth-first")
            << "Form16" << QList<QPoint>{{1, 2}, {1, 3}, {2, 1}, {3, 1}, {3, 3}};
        // The spanning tree window joins each vertex with each, itself included, which makes 4 * 4
        // = 16 lines.
        QList<QPoint> all;
        for (int i = 1; i <= 4; ++i)
            for (int j = 1; j <= 4; ++j)
                all.push_back({i, j});
        QTest::newRow("spanning tree") << "Form14" << all;
    }

    void edgeTests() {
        QFETCH(QString, form);
        QFETCH(QList<QPoint>, edges);
        TGraphWindow* window = Window(form);
        Open(window);
        // The three windows with a chooser wipe their canvas when they load.
        const std::size_t before = window == Form14 ? OpCount(window) : 0;
        // In Form14 the load itself draws the picture. The others need a vertex chosen first.
        Load(window, GraphFile("edge-tests.txt"));
        if (window->Chooser())
            Choose(window, "1");
        std::vector<TCanvasOp> expected;
        // Edges are drawn between plot positions, not between the markers where the squares go.
        for (const QPoint& e : edges)
            expected.push_back(PlotLine(window, clBlack, 2, e.x(), e.y()));
        std::vector<TCanvasOp> lines;
        // The axes and the frame of the spanning tree window are lines as well, but one pixel
        // wide. The width of 2 picks out the edges.
        for (const TCanvasOp& op : OfKind(OpsSince(window, before), TCanvasOp::Kind::Line))
            if (op.width == 2)
                lines.push_back(op);
        QCOMPARE(lines, expected);
    }

    void vertexSquares_data() {
        QTest::addColumn<QString>("form");
        QTest::newRow("Dijkstra") << "Form4";
        QTest::newRow("breadth-first") << "Form12";
        QTest::newRow("depth-first") << "Form16";
    }

    // Compares only the rectangles, so edges and texts do not matter here. What differs between
    // the windows is how many squares are drawn and when the start turns red.
    void vertexSquares() {
        QFETCH(QString, form);
        TGraphWindow* window = Window(form);
        Open(window);
        Load(window, GraphFile("search-four.txt"));
        Choose(window, "2");
        std::vector<TCanvasOp> expected;
        if (window == Form16) {
            // The picture draws none; the visited label's writer paints them all.
            for (int i = 1; i <= 4; ++i)
                expected.push_back(Square(window, i == 2 ? clRed : clBlue, 3, i));
        } else {
            // Five squares are expected for four vertices: vertex 2 is drawn blue with the rest
            // and then once more in red.
            for (int i = 1; i <= 4; ++i)
                expected.push_back(Square(window, clBlue, 3, i));
            expected.push_back(Square(window, clRed, 3, 2));
        }
        QCOMPARE(OfKind(window->Canvas()->Ops(), TCanvasOp::Kind::Rectangle), expected);
    }

    void spanningTreeColoursAndSecondLoad() {
        Open(Form14);
        const std::size_t bevel = OpCount(Form14);
        // A known starting point for the generator, so that the colours taken by the load can be
        // produced again below.
        ResetColourGenerator();
        Load(Form14, GraphFile("three-points.txt"));
        const std::size_t firstPicture = OpCount(Form14);
        // Starts the same sequence a second time. The test draws from the same generator as the
        // window, so no load may come between this reset and the loop.
        ResetColourGenerator();
        std::vector<TColor> colours;
        for (int i = 1; i <= 3; ++i) {
            // Three separate statements fix the order red, green, blue. As arguments of one RGB
            // call they could be evaluated in any order.
            const int red = NextColourComponent();
            const int green = NextColourComponent();
            const int blue = NextColourComponent();
            colours.push_back(RGB(red, green, blue));
        }
        std::vector<TCanvasOp> expected;
        // The squares come in two full rounds, first with a pen of 2 for all vertices and then
        // with a pen of 3, both in the same colours.
        for (int i = 1; i <= 3; ++i)
            expected.push_back(Square(Form14, colours[i - 1], 2, i));
        for (int i = 1; i <= 3; ++i)
            expected.push_back(Square(Form14, colours[i - 1], 3, i));
        const std::vector<TCanvasOp> drawn = OpsSince(Form14, bevel);
        QCOMPARE(OfKind(drawn, TCanvasOp::Kind::Rectangle), expected);
        // Two axes and 3 * 3 edges, with the diagonal counted. The four frame lines lie before the
        // starting index and are not in this count.
        QCOMPARE(OfKind(drawn, TCanvasOp::Kind::Line).size(), std::size_t(2 + 9));
        QCOMPARE(Form14->Label5->Caption(), std::string("l=0"));

        // The second load draws over the first picture with new colours.
        Form14->Button2->Click();
        // A copy, because the canvas list grows with the next load.
        const std::vector<TCanvasOp> before = Form14->Canvas()->Ops();
        Load(Form14, GraphFile("three-points.txt"));
        const std::vector<TCanvasOp>& after = Form14->Canvas()->Ops();
        // Must come before std::equal, which is given no end for the second range and would read
        // past a shorter list.
        QVERIFY(after.size() > before.size());
        QVERIFY(std::equal(before.begin(), before.end(), after.begin()));
        // The second load adds as many operations as the first, so it draws one complete picture
        // and does not repeat the frame.
        QCOMPARE(after.size() - before.size(), firstPicture - bevel);
        // The generator was not reset before this load, so the sequence went on and the last
        // square has another colour.
        QVERIFY(after.back().color != expected.back().color);
        QCOMPARE(Form14->Label5->Caption(), std::string("l=0"));
        // The load resets the length but leaves the two edge labels as the step wrote them.
        QCOMPARE(Form14->Label3->Caption(), std::string("a=2"));
        QCOMPARE(Form14->Label4->Caption(), std::string("b=1"));
    }

    // The spanning tree's load draws the file's picture at once: the press of the load button
    // reads the file and begins its lines, the click takes them. A file that cannot be read
    // prepares nothing and says nothing until the click.
    void loadButtonPressBeginsThePicture() {
        QTemporaryDir dir;
        Open(Form14);
        windowset::Dialogs().Clear();
        // Press and release are sent to the widget one by one, since Click() would not leave a
        // moment between them to look at.
        QWidget* button = Form14->Button1->Widget();
        Form14->Edit1->SetText(dir.filePath("missing.txt").toStdString());
        QTest::mousePress(button, Qt::LeftButton);
        // The press on a missing file leaves no mask behind and no message. The one message comes
        // with the release, which completes the click.
        QCOMPARE(Form14->Canvas()->PreparedMasks(), std::size_t(0));
        QVERIFY(windowset::Dialogs().Records().empty());
        QTest::mouseRelease(button, Qt::LeftButton);
        QCOMPARE(windowset::Dialogs().Records().size(), std::size_t(1));

        // 40 points: 780 edges, a run long enough to be stroked ahead.
        Form14->Edit1->SetText(WritePointsFile(dir, 40));
        // Both loads of this part start from the same colours. Otherwise their operations could
        // not be compared.
        ResetColourGenerator();
        const std::size_t beforePress = OpCount(Form14);
        QTest::mousePress(button, Qt::LeftButton);
        // Checked with the button still down, when the lines have been prepared and begun but the
        // load itself has not run.
        QCOMPARE(Form14->Canvas()->PreparedMasks(), std::size_t(1));
        QCOMPARE(Form14->Canvas()->BegunMasks(), std::size_t(1));
        QTest::mouseRelease(button, Qt::LeftButton);
        // Asking for the image makes the canvas work off what was recorded, so the count of
        // prepared masks is read only after it.
        Form14->Canvas()->Image();
        QCOMPARE(Form14->Canvas()->PreparedMasks(), std::size_t(0));
        QCOMPARE(Form14->Label5->Caption(), std::string("l=0"));
        // The press draws nothing and takes no colour: the load draws what a click alone draws.
        const std::vector<TCanvasOp> pressed = OpsSince(Form14, beforePress);
        // The same file is now loaded by a plain click, from the same colours. If the press had
        // taken a colour or drawn something, the two lists would differ.
        ResetColourGenerator();
        const std::size_t beforeClick = OpCount(Form14);
        Form14->Button1->Click();
        QCOMPARE(OpsSince(Form14, beforeClick), pressed);
    }

    // Each refusal is one row per window, with the exact text and kind of its message. Only the
    // bad number is reported as an error, and its text starts with the path of the file. The
    // others are plain information.
    void refusedFiles_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("error");
        QTest::addColumn<QString>("message");
        const QString cannotOpen = "Неверное имя файла или файл не читается";
        const QString badNumber = QString::fromStdString(GraphFile("bad-number.txt")) +
                                  ", строка 3: «x» не является числом";
        for (const char* form : {"Form4", "Form12", "Form14", "Form16"}) {
            // Adds a row tagged with form and case and fills in its first column. The caller must
            // stream the other three in the order of the columns above: file, error, message.
            const auto row = [&](const char* what) -> QTestData& {
                return QTest::addRow("%s %s", form, what) << QString(form);
            };
            row("missing file") << QString::fromStdString(GraphFile("no-such-file.txt")) << false
                                << cannotOpen;
            row("empty name") << QString() << false << cannotOpen;
            row("folder") << QString::fromStdString(GraphFile("")) << false << cannotOpen;
            row("bad number") << QString::fromStdString(GraphFile("bad-number.txt")) << true
                              << "Файл " + badNumber;
            row("101 vertices") << QString::fromStdString(GraphFile("too-many-vertices.txt"))
                                << false << "В файле должно быть от 1 до 100 вершин";
            row("no vertices") << QString::fromStdString(GraphFile("no-vertices.txt")) << false
                               << "В файле должно быть от 1 до 100 вершин";
            // Left out for the spanning tree window, whose picture joins all pairs of points
            // whatever edges the file lists.
            if (QString(form) != "Form14")
                row("edge out of range")
                    << QString::fromStdString(GraphFile("edge-out-of-range.txt")) << false
                    << "Строка 4: вершина 3 вне диапазона 1..2";
        }
    }

    void refusedFiles() {
        QFETCH(QString, form);
        QFETCH(QString, file);
        QFETCH(bool, error);
        QFETCH(QString, message);
        TGraphWindow* window = Window(form);
        Open(window);
        // A good file comes first, so that there is a matrix, a chooser list and a picture for the
        // refused load to keep or wipe.
        Load(window, GraphFile("search-four.txt"));
        if (window->Chooser())
            Choose(window, "2");
        const auto cells = Cells(window->StringGrid1);
        const int n = window->Graph().n;
        const auto items =
            window->Chooser() ? window->Chooser()->Items() : std::vector<std::string>{};
        const std::size_t ops = OpCount(window);
        // With an empty canvas the later check for a wipe would pass without showing anything.
        QVERIFY(ops > 0);
        windowset::Dialogs().Clear();

        Load(window, file.toStdString());
        const auto& records = windowset::Dialogs().Records();
        QCOMPARE(records.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(records[0].text), message);
        QCOMPARE(records[0].type, error ? TMsgDlgType::Error : TMsgDlgType::Information);
        // The matrix and the vertex count still belong to the last accepted file, because a
        // refused one changes neither.
        QCOMPARE(Cells(window->StringGrid1), cells);
        QCOMPARE(window->Graph().n, n);
        if (window == Form14) {
            // No wipe in this window, and no graph to build a tree on until a file is accepted.
            QCOMPARE(OpCount(window), ops);
            windowset::Dialogs().Clear();
            // The grid still shows the old matrix, yet both buttons answer as if none had been
            // entered. What is displayed does not tell whether an algorithm can start.
            window->Button2->Click();
            window->Button4->Click();
            QCOMPARE(MessageTexts(),
                     (std::vector<std::string>{"вы не ввели матрицу", "вы не ввели матрицу"}));
        } else {
            // The canvas was wiped although the file was refused. The list and the chosen text
            // stay.
            QCOMPARE(OpCount(window), std::size_t(0));
            QCOMPARE(window->Chooser()->Items(), items);
            QCOMPARE(window->Chooser()->Text(), std::string("2"));
        }
    }

    void coverWipeComesBeforeTheOpen_data() { AddWindowRows(); }

    // The final state cannot tell whether the wipe came before or after the message. The probe
    // therefore counts the operations of both windows while the message is being shown.
    void coverWipeComesBeforeTheOpen() {
        QFETCH(QString, form);
        TGraphWindow* window = Window(form);
        Open(window);
        Load(window, GraphFile("search-four.txt"));
        // A choice gives the window a picture, so that a wipe has something to remove.
        if (window->Chooser())
            Choose(window, "1");
        // The main menu beneath gets lines of its own again after the first load's wipe.
        Form1->Button9->Click();
        const std::size_t windowOps = OpCount(window);
        const std::size_t menuOps = Form1->Canvas()->Ops().size();
        QVERIFY(menuOps > 0);
        auto probe = std::make_unique<ProbeDialogs>();
        // Zero is also the value expected after a wipe. The check of MessageTexts() below makes
        // sure that the probe really ran and the zeros were counted.
        std::size_t windowOpsAtMessage = 0;
        std::size_t menuOpsAtMessage = 0;
        probe->OnMessage = [&] {
            windowOpsAtMessage = OpCount(window);
            menuOpsAtMessage = Form1->Canvas()->Ops().size();
        };
        // The service in use comes back from the call and must be kept, because the probe passes
        // each message on to it.
        std::unique_ptr<TDialogService> scripted = SetDialogService(std::move(probe));
        Load(window, GraphFile("no-such-file.txt"));
        // Put back before the first comparison. A failing QCOMPARE leaves the function at once,
        // and the probe would then stay installed with references to local variables that no
        // longer exist.
        SetDialogService(std::move(scripted));
        QCOMPARE(MessageTexts(),
                 (std::vector<std::string>{"Неверное имя файла или файл не читается"}));
        // The spanning tree window keeps its own drawing and the menu's, both at the moment of the
        // message.
        if (window == Form14) {
            QCOMPARE(windowOpsAtMessage, windowOps);
            QCOMPARE(menuOpsAtMessage, menuOps);
        } else {
            QCOMPARE(windowOpsAtMessage, std::size_t(0));
            QCOMPARE(menuOpsAtMessage, std::size_t(0));
        }
    }

    // With four vertices 5 is just out of range and 0 just below it. The texts " 2" and "2x"
    // contain a valid number but are no item of the list, so reading the number leniently would
    // wrongly start at vertex 2.
    void chooserAfterALoad_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("text");
        for (const char* form : {"Form4", "Form12", "Form16"})
            for (const char* text : {"", "abc", " ", "0", "5", "-1", " 2", "2x"})
                QTest::addRow("%s '%s'", form, text) << QString(form) << QString(text);
    }

    // After a load nothing is chosen; a text that is not one of the vertices starts nothing.
    void chooserAfterALoad() {
        QFETCH(QString, form);
        QFETCH(QString, text);
        TGraphWindow* window = Window(form);
        Open(window);
        Load(window, GraphFile("search-four.txt"));
        // The rows share one window, so the text may be left over from the row before. The load
        // has to clear it.
        QCOMPARE(window->Chooser()->Text(), std::string());
        QCOMPARE(window->Chooser()->Items(), (std::vector<std::string>{"1", "2", "3", "4"}));
        const std::string expected = NotStartedMessage.at(form);
        window->Button2->Click();
        QCOMPARE(MessageTexts(), std::vector<std::string>{expected});

        // A real start first, so that there are labels and a picture that a wrong text could
        // damage.
        Choose(window, "3");
        const std::string label2 = window->Label2->Caption();
        const std::string label3 = window->Label3->Caption();
        const std::size_t ops = OpCount(window);
        windowset::Dialogs().Clear();
        // The wrong text changes nothing that can be seen and gives no message. It does end the
        // running algorithm, which shows only when the two buttons are clicked below.
        Choose(window, text.toStdString());
        QVERIFY(MessageTexts().empty());
        QCOMPARE(OpCount(window), ops);
        QCOMPARE(window->Label2->Caption(), label2);
        QCOMPARE(window->Label3->Caption(), label3);
        window->Button2->Click();
        window->Button4->Click();
        QCOMPARE(MessageTexts(), (std::vector<std::string>{expected, expected}));
        // The refused clicks draw nothing either, so the picture of vertex 3 is still complete.
        QCOMPARE(OpCount(window), ops);
    }

    // "\b" is Backspace, and deleting the only digit counts as a change to the empty text. Return
    // and Tab add no entry of their own, while picking the same item again does: "[2][2]" gives
    // two changes, "3\r\r" only one.
    void chooserByKeyboardAndList_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("changes");
        // Typed keys as they are; "\r" is Return, "\t" moves the focus on, "[n]" picks item n
        // from the opened list with the mouse.
        const struct {
            const char* name;
            const char* script;
            QStringList changes;
        } rows[] = {
            {"typed, then Return", "3\r", {"3"}},
            {"typed, Return twice", "3\r\r", {"3"}},
            {"typed, then the focus leaves", "3\t", {"3"}},
            {"typed two keys, then Return", "1\b2\r", {"1", "", "2"}},
            {"picked from the list", "[2]", {"2"}},
            {"the same item picked again", "[2][2]", {"2", "2"}},
            {"typed, Return, then picked", "3\r[3]", {"3", "3"}},
            {"picked, then typed over", "[1]\b4\r", {"1", "", "4"}},
        };
        // Each script runs in each of the three windows with a chooser, which makes 3 * 8 = 24
        // rows.
        for (const char* form : {"Form4", "Form12", "Form16"})
            for (const auto& row : rows)
                QTest::addRow("%s %s", form, row.name)
                    << QString(form) << QString(row.script) << row.changes;
    }

    // Real key and mouse input on the shown window: each change of the text by typing and each
    // pick from the list starts the algorithm once, and the end of the typing starts nothing.
    void chooserByKeyboardAndList() {
        QFETCH(QString, form);
        QFETCH(QString, script);
        QFETCH(QStringList, changes);
        TGraphWindow* window = Window(form);
        Open(window);
        Load(window, GraphFile("search-four.txt"));
        // Key input reaches the box only in a window that is on the screen and active, so the test
        // waits for the window first and then for the focus.
        QVERIFY(QTest::qWaitForWindowExposed(window->ClientWidget()->window()));
        auto* box = qobject_cast<QComboBox*>(window->Chooser()->Widget());
        QVERIFY(box);
        box->activateWindow();
        box->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(box->lineEdit()->hasFocus(), 5000);

        TComboBox* chooser = window->Chooser();
        // Kept for two uses: the wrapper below calls it, so the window works as usual, and it is
        // put back at the end.
        const std::function<void()> handler = chooser->OnChange;
        QStringList seen;
        std::size_t pictures = 0;
        // Notes the text at each change before the window reacts to it, then counts the change
        // once if the window drew anything, however many operations that took.
        chooser->OnChange = [&] {
            seen << QString::fromStdString(chooser->Text());
            const std::size_t ops = OpCount(window);
            handler();
            pictures += OpCount(window) > ops ? 1 : 0;
        };
        for (qsizetype i = 0; i < script.size(); ++i) {
            const QChar key = script[i];
            if (key == '[') {
                // Takes the digits between the brackets and turns the item number into a row that
                // counts from 0: "[2]" gives row 1.
                const int item = script.mid(i + 1, script.indexOf(']', i) - i - 1).toInt() - 1;
                // Moves on to the closing bracket, and the loop's own step then goes past it.
                i = script.indexOf(']', i);
                box->showPopup();
                QAbstractItemView* list = box->view();
                // The list opens and closes with a delay on some platforms. A click before it is
                // visible would miss it, and the next key must not go to a list that is still
                // open.
                QTRY_VERIFY_WITH_TIMEOUT(list->isVisible(), 5000);
                const QRect place = list->visualRect(list->model()->index(item, 0));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
                QTRY_VERIFY_WITH_TIMEOUT(!list->isVisible(), 5000);
            } else if (key == '\r') {
                QTest::keyClick(box->lineEdit(), Qt::Key_Return);
            } else if (key == '\t') {
                QTest::keyClick(box->lineEdit(), Qt::Key_Tab);
                QTRY_VERIFY_WITH_TIMEOUT(!box->lineEdit()->hasFocus(), 5000);
                // The focus is brought back after the check, so that keys following in a script
                // would still reach the box.
                box->setFocus();
            } else if (key == '\b') {
                QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
            } else {
                QTest::keyClicks(box->lineEdit(), QString(key));
            }
            // Lets events that are still queued arrive before the next key, so that a late second
            // change is noted as well.
            windowset::Settle();
        }
        // The wrapper refers to local variables of this test and must be gone from the chooser
        // before they are.
        chooser->OnChange = handler;
        QCOMPARE(seen, changes);
        // Each start with a vertex draws the picture once; the empty text starts nothing.
        QCOMPARE(pictures, static_cast<std::size_t>(changes.size() - changes.count(QString())));
    }

    // Checks what is shown on the screen, where the other tests compare only the recorded
    // operations.
    void pixels() {
        Open(Form12);
        Load(Form12, GraphFile("square-path.txt"));
        Choose(Form12, "1");
        const QImage shot = Form12->ClientWidget()->grab().toImage();
        const QColor background = Form12->ClientWidget()->palette().color(QPalette::Window);
        const GraphLayout& l = Form12->Picture().layout;
        // Edges 2-3 (vertical at x 700) and 3-4 (horizontal at y 250); 1-3 is no edge.
        QCOMPARE(shot.pixelColor(700, 400), QColor(Qt::black));
        QCOMPARE(shot.pixelColor(550, 250), QColor(Qt::black));
        QCOMPARE(shot.pixelColor(550, 400), background);
        // The pixel lies 2 left of the marker, on the outline of the square.
        QCOMPARE(shot.pixelColor(l.MarkX[1] - 2, l.MarkY[1]), QColor(Qt::red));
        for (int i = 2; i <= 4; ++i)
            QCOMPARE(shot.pixelColor(l.MarkX[i] - 2, l.MarkY[i]), QColor(Qt::blue));
        QCOMPARE(QPoint(l.MarkX[3], l.MarkY[3]), QPoint(580, 40));
    }

    void sharedPageWindow() {
        // Shown directly and not through the menu, so that Form4 is the window the page returns
        // to.
        Form4->Show();
        ShowGraphPage("условие задачи", "c:\\tavrik\\data\\Алгоритм Дейкстры.mht");
        QCOMPARE(Screen().ActiveForm(), Form11);
        QCOMPARE(Form11->Caption(), std::string("условие задачи"));
        QCOMPARE(Form11->Bounds(), QRect(100, 100, 400, 600));
        QCOMPARE(BoundsOf(Form11->WebBrowser1), QRect(5, 5, 365, 470));
        QCOMPARE(BoundsOf(Form11->Button1), QRect(100, 485, 201, 50));
        QCOMPARE(Form11->Button1->Caption(), std::string("назад"));
        QCOMPARE(Form11->WebBrowser1->LastPath(),
                 std::string("c:\\tavrik\\data\\Алгоритм Дейкстры.mht"));
        // Opened again while shown: put back, caption and page replaced.
        Form11->SetBounds(300, 300, 200, 200);
        ShowGraphPage("теория", "c:\\tavrik\\data\\Алгоритм ДейкстрыТ.mht");
        QCOMPARE(Form11->Bounds(), QRect(100, 100, 400, 600));
        QCOMPARE(Form11->Caption(), std::string("теория"));
        QCOMPARE(Form11->WebBrowser1->LastPath(),
                 std::string("c:\\tavrik\\data\\Алгоритм ДейкстрыТ.mht"));
        Form11->Button1->Click();
        QVERIFY(!Form11->Visible());
        // Closing the page gives the activation back to the window from which it was opened.
        QCOMPARE(Screen().ActiveForm(), Form4);
        Form4->Close();
    }
};

// Stands in for QTEST_MAIN, and the result of Run becomes the exit code. The include of the moc
// file at the end must stay: the class with Q_OBJECT is defined in this source file, and Qt Test
// finds the slots through the code generated there.
int main(int argc, char** argv) {
    GraphWindowsTest test;
    return windowset::Run(test, argc, argv);
}

#include "GraphWindowsTest.moc"
