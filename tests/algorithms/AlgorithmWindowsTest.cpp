// SPDX-License-Identifier: GPL-3.0-or-later
// The four graph windows' algorithms through the real windows: the labels after each step, what
// each step draws and in which order, the end and no-start messages, and runs to the end.
#include "graph/ColourGenerator.h"
#include "tests/graph/GraphWindowDriver.h"
#include "ui/DecimalSeparator.h"

#include <QTest>

#include <functional>
#include <numeric>
#include <set>

using namespace graphwindows;
using windowset::MessageTexts;
using windowset::ResetToMainMenu;

namespace {

// The separator is read at run time, so expected label texts that hold a fraction are put together
// with this instead of being written out whole.
std::string Sep() {
    return std::string(1, DecimalSeparator());
}

// The state labels of a window, in the order its label writers run.
std::vector<std::string> StateLabels(const TGraphWindow* window) {
    // The Dijkstra window gives the taken flags (f), the distances (d) and the parents (p).
    if (window == Form4)
        return {window->Label2->Caption(), window->Label3->Caption(), window->Label5->Caption()};
    // The spanning tree window gives the two ends of the last edge (a, b) and the length so far
    // (l).
    if (window == Form14)
        return {window->Label3->Caption(), window->Label4->Caption(), window->Label5->Caption()};
    // Both searches give the pending vertices first and the visited marks second. The expected
    // cases keep the same order, and SearchStepOps relies on it when it reads labels[1].
    return {window->Label3->Caption(), window->Label2->Caption()};
}

// Counts the presses of a window's step button, from code or not, while it lives.
class StepCounter {
  public:
    // Saves the button's present handler before the constructor body replaces it. The window must
    // outlive the counter, because the destructor writes to the button again.
    explicit StepCounter(TGraphWindow* window)
        : button_(window->Button2), original_(button_->OnClick) {
        // The count goes up before the real handler runs, and the handler still does its work, so
        // a counted run behaves like an uncounted one. The lambda holds this object's address,
        // which is why copying is forbidden.
        button_->OnClick = [this] {
            ++count;
            original_();
        };
    }
    // Puts the real handler back. Without this the button would keep a handler that points to a
    // destroyed counter.
    ~StepCounter() { button_->OnClick = original_; }
    StepCounter(const StepCounter&) = delete;
    StepCounter& operator=(const StepCounter&) = delete;

    int count = 0;

  private:
    // Must stay declared before original_: members are initialised in declaration order, and
    // original_ is read through button_.
    TButton* button_;
    std::function<void()> original_;
};

struct TraversalStepCase {
    std::vector<std::string> labels; // the pending vertices' label, then the visited label
    // The points are pairs of vertex numbers, not places on the canvas: x is the vertex taken out
    // and y the one reached, so {1, 4} is the line from 1 to 4.
    std::vector<QPoint> reached;     // red lines from the vertex taken out to each reached one
};

struct SpanningStepCase {
    int a;
    int b;
    std::string l;
};

// What one step of a search draws: for each reached vertex its red line and red square, then in
// the depth-first window every square from the visited marks.
std::vector<TCanvasOp> SearchStepOps(TGraphWindow* window, const TraversalStepCase& step) {
    // The order matters, since the tests compare whole lists: line, then square, for one reached
    // vertex before the next.
    std::vector<TCanvasOp> ops;
    for (const QPoint& e : step.reached) {
        ops.push_back(PlotLine(window, clRed, 2, e.x(), e.y()));
        ops.push_back(Square(window, clRed, 3, e.y()));
    }
    if (window == Form16) {
        // The mark of vertex i stands at index 2 * i, after "c=" and one digit and one blank for
        // each earlier vertex. In "c=1 1 0 1 " vertex 3 is at index 6, a '0', so its square is
        // blue.
        const std::string& c = step.labels[1];
        for (int i = 1; i <= window->Graph().n; ++i)
            ops.push_back(Square(window, c[2 * i] == '1' ? clRed : clBlue, 3, i));
    }
    return ops;
}

} // namespace

class AlgorithmWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this before each test function and each data row, so the shared global windows
    // start every case from the main menu.
    void init() { ResetToMainMenu(); }

    // From vertex 2 the first step takes vertex 1 at distance 3 and shortens the way to vertex 3
    // from "inf" to 3 + 4 = 7. The second step takes vertex 3, whose parent is now 1, so its red
    // line runs from 1 and not from the start vertex.
    void dijkstraWorkedExample() {
        Open(Form4);
        Load(Form4, GraphFile("three-points.txt"));
        Choose(Form4, "2");
        QCOMPARE(StateLabels(Form4),
                 (std::vector<std::string>{"f=0 1 0 ", "d=3 0 inf ", "p=2 0 2 "}));
        // The last square drawn by the choice is the red one on the start vertex.
        QCOMPARE(OfKind(Form4->Canvas()->Ops(), TCanvasOp::Kind::Rectangle).back(),
                 Square(Form4, clRed, 3, 2));

        // Each step first paints all squares blue and then paints over them: black for vertices
        // taken earlier, red for the one taken now, grey for those whose distance got shorter. The
        // line to the taken vertex comes last.
        const struct {
            std::vector<std::string> labels;
            std::vector<TCanvasOp> drawn;
        } steps[] = {
            {{"f=1 1 0 ", "d=3 0 7 ", "p=2 0 1 "},
             {Square(Form4, clBlue, 3, 1), Square(Form4, clBlue, 3, 2), Square(Form4, clBlue, 3, 3),
              Square(Form4, clBlack, 3, 2), Square(Form4, clRed, 3, 1), Square(Form4, clGray, 3, 3),
              PlotLine(Form4, clRed, 2, 2, 1)}},
            {{"f=1 1 1 ", "d=3 0 7 ", "p=2 0 1 "},
             {Square(Form4, clBlue, 3, 1), Square(Form4, clBlue, 3, 2), Square(Form4, clBlue, 3, 3),
              Square(Form4, clBlack, 3, 1), Square(Form4, clBlack, 3, 2),
              Square(Form4, clRed, 3, 3), PlotLine(Form4, clRed, 2, 1, 3)}},
        };
        for (const auto& step : steps) {
            // The canvas keeps a growing list of drawing operations, so the count before the click
            // marks where this step's part begins.
            const std::size_t before = OpCount(Form4);
            Form4->Button2->Click();
            QCOMPARE(StateLabels(Form4), step.labels);
            QCOMPARE(OpsSince(Form4, before), step.drawn);
        }
        QVERIFY(MessageTexts().empty());
        // Three vertices need two steps after the start. The next press only shows the message: it
        // draws nothing and leaves the labels of the last step.
        const std::size_t before = OpCount(Form4);
        Form4->Button2->Click();
        QCOMPARE(MessageTexts(), std::vector<std::string>{"Задача решена"});
        QCOMPARE(OpCount(Form4), before);
        QCOMPARE(StateLabels(Form4), steps[1].labels);
    }

    // A long distance is shown as a blank and its first five characters; a vertex that no path
    // reaches is taken last, still "inf", by a red line from the start vertex.
    void dijkstraLongAndMissingDistances() {
        Open(Form4);
        Load(Form4, GraphFile("long-distance.txt"));
        Choose(Form4, "1");
        // The two blanks after the 0 are the one that ends its entry and the one put before a long
        // distance. The five characters that follow include the separator.
        const std::string d = "d=0  141" + Sep() + "4 inf ";
        QCOMPARE(Form4->Label3->Caption(), d);
        // The first step takes vertex 2 and shortens no distance, so the label stays the same.
        Form4->Button2->Click();
        QCOMPARE(Form4->Label3->Caption(), d);
        const std::size_t before = OpCount(Form4);
        Form4->Button2->Click();
        QCOMPARE(Form4->Label3->Caption(), d);
        // The unreached vertex 3 still has the start vertex as its parent from the beginning of
        // the run, and that parent is where its red line starts.
        QCOMPARE(Form4->Label5->Caption(), std::string("p=0 1 1 "));
        QCOMPARE(OpsSince(Form4, before).back(), PlotLine(Form4, clRed, 2, 1, 3));
    }

    void searchWorkedExamples_data() {
        QTest::addColumn<QString>("form");
        QTest::newRow("breadth-first") << "Form12";
        QTest::newRow("depth-first") << "Form16";
    }

    void searchWorkedExamples() {
        QFETCH(QString, form);
        TGraphWindow* window = Window(form);
        const bool queue = window == Form12;
        // The first entry is the state right after the choice, and each later one is the state
        // after one press. From "2 4" the queue takes 2 at the left and adds 3 at the right,
        // giving "4 3". The stack takes 4 from the right, which leaves "2", and only then takes 2
        // and puts 3 in.
        const std::vector<TraversalStepCase> steps =
            queue ? std::vector<TraversalStepCase>{{{"q=1 ", "c=1 0 0 0 "}, {}},
                                                   {{"q=2 4 ", "c=1 1 0 1 "}, {{1, 2}, {1, 4}}},
                                                   {{"q=4 3 ", "c=1 1 1 1 "}, {{2, 3}}},
                                                   {{"q=3 ", "c=1 1 1 1 "}, {}},
                                                   {{"q=", "c=1 1 1 1 "}, {}}}
                  : std::vector<TraversalStepCase>{{{"s=1 ", "c=1 0 0 0 "}, {}},
                                                   {{"s=2 4 ", "c=1 1 0 1 "}, {{1, 2}, {1, 4}}},
                                                   {{"s=2 ", "c=1 1 0 1 "}, {}},
                                                   {{"s=3 ", "c=1 1 1 1 "}, {{2, 3}}},
                                                   {{"s=", "c=1 1 1 1 "}, {}}};
        Open(window);
        Load(window, GraphFile("search-four.txt"));
        Choose(window, "1");
        QCOMPARE(StateLabels(window), steps[0].labels);
        // Starts at 1 because entry 0 was checked above and has no press of its own.
        for (std::size_t i = 1; i < steps.size(); ++i) {
            const std::size_t before = OpCount(window);
            window->Button2->Click();
            // The message carries the step number, which a plain failure inside the loop would not
            // show.
            QVERIFY2(StateLabels(window) == steps[i].labels, qPrintable(QString("step %1").arg(i)));
            QCOMPARE(OpsSince(window, before), SearchStepOps(window, steps[i]));
        }
        QVERIFY(MessageTexts().empty());
        const std::size_t before = OpCount(window);
        window->Button2->Click();
        QCOMPARE(MessageTexts(), std::vector<std::string>{"задача решена"});
        QCOMPARE(OpCount(window), before);
        QCOMPARE(StateLabels(window), steps.back().labels);
    }

    // The stack takes both neighbours of 1 at once, so the edge 2-3 is never drawn red.
    void depthFirstTriangle() {
        Open(Form16);
        Load(Form16, GraphFile("triangle.txt"));
        Choose(Form16, "1");
        // Taken before the first press, so the red lines gathered below cover the single step and
        // the run after it together.
        const std::size_t before = OpCount(Form16);
        Form16->Button2->Click();
        QCOMPARE(Form16->Label3->Caption(), std::string("s=2 3 "));
        Form16->Button4->Click();
        std::vector<TCanvasOp> red;
        for (const TCanvasOp& op : OfKind(OpsSince(Form16, before), TCanvasOp::Kind::Line))
            red.push_back(op);
        // Vertex 3 is marked as reached from 1 when it goes on the stack, so later steps find no
        // new vertex along 2-3.
        QCOMPARE(red, (std::vector<TCanvasOp>{PlotLine(Form16, clRed, 2, 1, 2),
                                              PlotLine(Form16, clRed, 2, 1, 3)}));
        QCOMPARE(StateLabels(Form16), (std::vector<std::string>{"s=", "c=1 1 1 "}));
    }

    void spanningTreeExamples_data() {
        QTest::addColumn<QString>("file");
        // The third number is the running total, not the edge's own length: in the three-point
        // graph the edges are 3 and 4 long, so l goes 3, then 7.
        QTest::addColumn<QStringList>("steps"); // a, b and l of each step
        QTest::newRow("three points") << "three-points.txt" << QStringList{"2 1 3", "3 1 7"};
        QTest::newRow("unit square") << "unit-square.txt" << QStringList{"2 1 1", "4 1 2", "3 2 3"};
        const QString sep(DecimalSeparator());
        QTest::newRow("five points")
            << "five-points.txt"
            << QStringList{"4 1 1", "3 2 2", "5 3 8" + sep + "40", "5 4 14" + sep + "80"};
    }

    void spanningTreeExamples() {
        QFETCH(QString, file);
        QFETCH(QStringList, steps);
        Open(Form14);
        Load(Form14, GraphFile(file.toStdString()));
        const int n = Form14->Graph().n;
        QCOMPARE(Form14->Label5->Caption(), std::string("l=0"));
        // The squares as the load drew them: one colour per vertex.
        const std::vector<TCanvasOp> loaded =
            OfKind(Form14->Canvas()->Ops(), TCanvasOp::Kind::Rectangle);
        // One element more than there are vertices, so that vertex numbers from 1 can be used as
        // indexes. Element 0 belongs to no vertex.
        std::vector<TColor> colour(static_cast<std::size_t>(n) + 1);
        // The last n squares of the load are those of vertices 1 to n in order. With 12 squares
        // and n = 5, vertex 1 is at index 12 - 5 + 1 - 1 = 7.
        for (int i = 1; i <= n; ++i)
            colour[static_cast<std::size_t>(i)] =
                loaded[loaded.size() - static_cast<std::size_t>(n) + static_cast<std::size_t>(i) -
                       1]
                    .color;
        // Before the first step each vertex is a class of its own, so all n colours must differ.
        // The range skips element 0.
        QCOMPARE(std::set<TColor>(colour.begin() + 1, colour.end()).size(), std::size_t(n));

        // Follows the classes by colour beside the window. In the five-point case the last edge "5
        // 4" joins the class {2, 3, 5} to {1, 4}, so vertices 2, 3 and 5 all take the colour that
        // vertex 4 got from vertex 1.
        for (int k = 0; k < steps.size(); ++k) {
            const QStringList parts = steps[k].split(' ');
            const int a = parts[0].toInt();
            const int b = parts[1].toInt();
            const std::size_t before = OpCount(Form14);
            Form14->Button2->Click();
            QCOMPARE(Form14->Label3->Caption(), "a=" + parts[0].toStdString());
            QCOMPARE(Form14->Label4->Caption(), "b=" + parts[1].toStdString());
            QCOMPARE(Form14->Label5->Caption(), "l=" + parts[2].toStdString());
            // The class of a takes the colour of b's class.
            const TColor merged = colour[static_cast<std::size_t>(a)];
            // Compares with the copy in merged, because the loop overwrites the colour of a itself
            // on the way.
            for (TColor& c : colour)
                if (c == merged)
                    c = colour[static_cast<std::size_t>(b)];
            // A step draws its edge first and then every square again, including those whose
            // colour did not change.
            std::vector<TCanvasOp> expected{PlotLine(Form14, clRed, 2, a, b)};
            for (int i = 1; i <= n; ++i)
                expected.push_back(Square(Form14, colour[static_cast<std::size_t>(i)], 3, i));
            QCOMPARE(OpsSince(Form14, before), expected);
        }
        // One colour left means that the accepted edges have joined all vertices into one class.
        QCOMPARE(std::set<TColor>(colour.begin() + 1, colour.end()).size(), std::size_t(1));
        QVERIFY(MessageTexts().empty());
        Form14->Button2->Click();
        QCOMPARE(MessageTexts(), std::vector<std::string>{"задача решена"});
    }

    // Points too far apart for any edge: the step takes nothing, says nothing, and ends the tree.
    void spanningTreeWithoutAnEdge() {
        Open(Form14);
        Load(Form14, GraphFile("far-apart.txt"));
        const std::vector<std::string> labels = StateLabels(Form14);
        const std::size_t ops = OpCount(Form14);
        Form14->Button2->Click();
        QVERIFY(MessageTexts().empty());
        QCOMPARE(OpCount(Form14), ops);
        QCOMPARE(StateLabels(Form14), labels);
        // The run button stays silent on a tree that has ended. Only the next press of the step
        // button brings the message.
        Form14->Button4->Click();
        QVERIFY(MessageTexts().empty());
        Form14->Button2->Click();
        QCOMPARE(MessageTexts(), std::vector<std::string>{"задача решена"});
    }

    void oneVertex_data() {
        QTest::addColumn<QString>("form");
        // An empty list means that the work is over as soon as it starts. The searches still hold
        // the start vertex as pending, so they need one step to take it out.
        QTest::addColumn<QStringList>("firstStep"); // labels after a step that ends the work
        QTest::addColumn<QString>("solved");
        QTest::newRow("Dijkstra") << "Form4" << QStringList{} << "Задача решена";
        QTest::newRow("breadth-first") << "Form12" << QStringList{"q=", "c=1 "} << "задача решена";
        QTest::newRow("spanning tree") << "Form14" << QStringList{} << "задача решена";
        QTest::newRow("depth-first") << "Form16" << QStringList{"s=", "c=1 "} << "задача решена";
    }

    void oneVertex() {
        QFETCH(QString, form);
        QFETCH(QStringList, firstStep);
        QFETCH(QString, solved);
        TGraphWindow* window = Window(form);
        Open(window);
        Load(window, GraphFile("one-vertex.txt"));
        // A window without a chooser has no start vertex to pick and is ready after the load.
        if (window->Chooser())
            Choose(window, "1");
        if (!firstStep.isEmpty()) {
            window->Button2->Click();
            QVERIFY(MessageTexts().empty());
            QStringList shown;
            for (const std::string& label : StateLabels(window))
                shown << QString::fromStdString(label);
            QCOMPARE(shown, firstStep);
        }
        // Counted after the optional first step, so it shows that neither the run nor the step
        // button draws anything once the work is done.
        const std::size_t ops = OpCount(window);
        window->Button4->Click();
        QVERIFY(MessageTexts().empty());
        window->Button2->Click();
        QCOMPARE(MessageTexts(), std::vector<std::string>{solved.toStdString()});
        QCOMPARE(OpCount(window), ops);
    }

    void runIsStepsToTheEnd_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("file");
        // The searches need one step for each of the four vertices. The other two need one fewer
        // than there are vertices: 2 for three points, 4 for five.
        QTest::addColumn<int>("steps");
        QTest::newRow("Dijkstra") << "Form4"
                                  << "three-points.txt" << 2;
        QTest::newRow("breadth-first") << "Form12"
                                       << "search-four.txt" << 4;
        QTest::newRow("spanning tree") << "Form14"
                                       << "five-points.txt" << 4;
        QTest::newRow("depth-first") << "Form16"
                                     << "search-four.txt" << 4;
    }

    // A run presses the step button until the end, silently; stepping by hand gives the same
    // labels and drawing, followed by the end message.
    void runIsStepsToTheEnd() {
        QFETCH(QString, form);
        QFETCH(QString, file);
        QFETCH(int, steps);
        TGraphWindow* window = Window(form);
        Open(window);
        // Used twice, and both starts must be alike. The colour generator is reset before the load
        // so that the vertices get the same colours again; otherwise the drawings of the two
        // passes could differ.
        const auto start = [&] {
            ResetColourGenerator();
            Load(window, GraphFile(file.toStdString()));
            if (window->Chooser())
                Choose(window, "1");
        };
        start();
        std::size_t before = OpCount(window);
        {
            // The block ends the counter before the next press, so the button has its own handler
            // back by then.
            StepCounter counter(window);
            window->Button4->Click();
            QCOMPARE(counter.count, steps);
        }
        QVERIFY(MessageTexts().empty());
        const std::vector<std::string> labels = StateLabels(window);
        const std::vector<TCanvasOp> drawn = OpsSince(window, before);
        window->Button2->Click();
        QCOMPARE(MessageTexts(),
                 std::vector<std::string>{window == Form4 ? "Задача решена" : "задача решена"});
        {
            // On finished work the run button must not press the step button even once, or a
            // second end message would appear.
            StepCounter counter(window);
            const std::size_t ops = OpCount(window);
            window->Button4->Click();
            QCOMPARE(counter.count, 0);
            QCOMPARE(OpCount(window), ops);
        }
        // The messages add up during a test, so a size of one means that the second run said
        // nothing.
        QCOMPARE(MessageTexts().size(), std::size_t(1));

        start();
        before = OpCount(window);
        for (int i = 0; i < steps; ++i)
            window->Button2->Click();
        QCOMPARE(StateLabels(window), labels);
        QCOMPARE(OpsSince(window, before), drawn);
        // Still only the message from the first pass: the last step by hand finishes the work
        // without announcing it.
        QCOMPARE(MessageTexts().size(), std::size_t(1));
    }

    void restartMidRun_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("labels");
        // The labels of a fresh start from vertex 3: only 3 is taken, its neighbour 2 is at
        // distance 1, and nothing is left of the step made from vertex 1.
        QTest::newRow("Dijkstra") << "Form4"
                                  << QStringList{"f=0 0 1 0 ", "d=inf 1 0 inf ", "p=3 3 0 3 "};
        QTest::newRow("breadth-first") << "Form12" << QStringList{"q=3 ", "c=0 0 1 0 "};
        QTest::newRow("depth-first") << "Form16" << QStringList{"s=3 ", "c=0 0 1 0 "};
    }

    // A new choice discards the run and draws the picture again over the old one.
    void restartMidRun() {
        QFETCH(QString, form);
        QFETCH(QStringList, labels);
        TGraphWindow* window = Window(form);
        Open(window);
        Load(window, GraphFile("search-four.txt"));
        Choose(window, "1");
        window->Button2->Click();
        // A copy, because the choice below adds to the live list.
        const std::vector<TCanvasOp> before = window->Canvas()->Ops();
        Choose(window, "3");
        QStringList shown;
        for (const std::string& label : StateLabels(window))
            shown << QString::fromStdString(label);
        QCOMPARE(shown, labels);
        const std::vector<TCanvasOp>& after = window->Canvas()->Ops();
        // This check must come first: std::equal with three iterators reads as many elements from
        // the second list as the first one has.
        QVERIFY(after.size() > before.size());
        QVERIFY(std::equal(before.begin(), before.end(), after.begin()));
        window->Button4->Click();
        QVERIFY(MessageTexts().empty());
    }

    // After a run on the sample graph the tree of shortest paths from vertex 1 (edges 1-2, 2-3,
    // 1-4, 1-5 and 4-6) is red; the other edges (2-6 and 5-6) stay black.
    void dijkstraRunPixels() {
        Open(Form4);
        Load(Form4, std::string(DSTUTOR_SAMPLES) + "/input.txt");
        Choose(Form4, "1");
        Form4->Button4->Click();
        // The parents name the tree's edges: 2 from 1, 3 from 2, 4 and 5 from 1, and 6 from 4.
        QCOMPARE(Form4->Label5->Caption(), std::string("p=0 1 2 1 1 4 "));
        const QImage shot = Form4->ClientWidget()->grab().toImage();
        const GraphLayout& l = Form4->Picture().layout;
        // A pixel that lies exactly on the segment between two vertices, near its middle.
        const auto onEdge = [&](int i, int j) {
            const int dx = l.PlotX[j] - l.PlotX[i];
            const int dy = l.PlotY[j] - l.PlotY[i];
            // Dividing by the greatest common divisor gives the smallest whole-pixel step along
            // the line, so no rounding moves the point off it. For dx = 30 and dy = 20, g is 10,
            // the step is (3, 2), and m = 5 gives (15, 10). The two vertices must lie at different
            // places, and g must be at least 2, since with g = 1 the point is vertex i itself.
            const int g = std::gcd(dx, dy);
            const int m = g / 2;
            return QPoint(l.PlotX[i] + dx / g * m, l.PlotY[i] + dy / g * m);
        };
        for (const auto& [i, j] :
             std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {1, 4}, {1, 5}, {4, 6}})
            QVERIFY2(shot.pixelColor(onEdge(i, j)) == QColor(Qt::red),
                     qPrintable(QString("%1-%2").arg(i).arg(j)));
        for (const auto& [i, j] : std::vector<std::pair<int, int>>{{2, 6}, {5, 6}})
            QVERIFY2(shot.pixelColor(onEdge(i, j)) == QColor(Qt::black),
                     qPrintable(QString("%1-%2").arg(i).arg(j)));
    }
};

int main(int argc, char** argv) {
    AlgorithmWindowsTest test;
    return windowset::Run(test, argc, argv);
}

#include "AlgorithmWindowsTest.moc"
