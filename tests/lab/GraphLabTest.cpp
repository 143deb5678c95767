// SPDX-License-Identifier: GPL-3.0-or-later
// The lab around the four graph windows: step back returns the labels, the canvas record and the
// pixels of the step before, and the next step repeats the one undone; the companion window
// follows the run; the trace command prints what the windows show on every sample and on the
// accepted files of the hardening catalogue, and a refused file's window message; the SVG of the
// picture rasterises to the window's pixels; the file dialog and the exports write only what the
// user asks for.
#include "lab/GraphLab.h"
#include "graph/GraphFile.h"
#include "lab/AlgorithmTraceWindow.h"
#include "lab/PictureExport.h"
#include "lab/TraceCommand.h"
#include "lab/TraceFormat.h"
#include "tests/graph/GraphWindowDriver.h"
#include "ui/DecimalSeparator.h"
#include "ui/TPopupMenu.h"
#include "ui/TScreen.h"

#include <QAccessible>
#include <QDir>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <QPaintEngine>
#include <QPainterPath>
#include <QTextItem>

#include <fstream>
#include <sstream>

using namespace graphwindows;
using windowset::Dialogs;
using windowset::MessageTexts;
using windowset::ResetToMainMenu;

namespace {

struct Shown {
    std::vector<std::string> labels;
    std::vector<TCanvasOp> ops;
    QImage pixels;
};

std::vector<TLabel*> StateLabelsOf(TGraphWindow* window) {
    if (window == Form14)
        return {window->Label3, window->Label4, window->Label5};
    if (window == Form4)
        return {window->Label2, window->Label3, window->Label5};
    return {window->Label2, window->Label3};
}

std::vector<std::string> Labels(TGraphWindow* window) {
    std::vector<std::string> texts;
    for (const TLabel* label : StateLabelsOf(window))
        texts.push_back(label->Caption());
    return texts;
}

Shown Capture(TGraphWindow* window) {
    return {Labels(window), window->Canvas()->Ops(), window->ClientWidget()->grab().toImage()};
}

QString Differs(const Shown& a, const Shown& b) {
    if (a.labels != b.labels)
        return "labels";
    if (a.ops != b.ops)
        return "canvas record";
    if (a.pixels != b.pixels)
        return "pixels";
    return {};
}

std::string Sample(const char* name) {
    if (name[0] == '/')
        return name;
    return std::string(DSTUTOR_SAMPLES) + "/" + name;
}

// A graph of n points on a spiral, every pair joined: its runs draw enough for the canvas to keep
// pictures on the way, which a step back then starts from.
std::string CompleteGraphFile(int n) {
    static QTemporaryDir folder;
    const QString path = folder.filePath(QString("complete-%1.txt").arg(n));
    std::ofstream out(path.toStdString());
    out << n << " " << n * (n - 1) / 2 << "\n";
    for (int i = 0; i < n; ++i)
        out << (i * 37) % 101 << " " << (i * i * 13) % 97 << "\n";
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j)
            out << i << " " << j << "\n";
    return path.toStdString();
}

TraceAlgorithm AlgorithmOf(TGraphWindow* window) {
    if (window == Form4)
        return TraceAlgorithm::Dijkstra;
    if (window == Form12)
        return TraceAlgorithm::BreadthFirst;
    if (window == Form16)
        return TraceAlgorithm::DepthFirst;
    return TraceAlgorithm::SpanningTree;
}

WeightRule RuleOf(TGraphWindow* window) {
    if (window == Form4)
        return WeightRule::EuclideanEdges;
    if (window == Form14)
        return WeightRule::CompleteEuclidean;
    return WeightRule::UnitEdges;
}

// Loads the file and, in the windows with a chooser, starts from the vertex.
void Begin(TGraphWindow* window, const std::string& file, int start) {
    Open(window);
    Load(window, file);
    if (window->Chooser() != nullptr)
        Choose(window, std::to_string(start));
}

// Whether every press that changes the run has been made: only the one that says so is left.
bool Finished(TGraphWindow* window) {
    const GraphLab* lab = LabOf(window);
    return lab->Trace() && lab->Steps() >= lab->Trace()->StepCount() - 1;
}

// The command's text output read back: the label lines of each step and the final message.
WrittenTrace CommandTrace(TGraphWindow* window, const std::string& file, int start,
                          std::string* err = nullptr, int* code = nullptr) {
    std::vector<std::string> args{std::string(TraceAlgorithmName(AlgorithmOf(window))), file};
    if (window->Chooser() != nullptr)
        args.insert(args.end(), {"--start", std::to_string(start)});
    std::ostringstream out, errors;
    const int result = RunTraceCommand(args, DecimalSeparator(), out, errors);
    if (err)
        *err = errors.str();
    if (code)
        *code = result;
    const auto parsed = ParseTraceText(out.str());
    return std::holds_alternative<WrittenTrace>(parsed) ? std::get<WrittenTrace>(parsed)
                                                        : WrittenTrace{};
}

// Qt SVG 6.4 always draws with anti-aliasing, where the canvas draws without. This engine
// passes everything Qt SVG draws on to a painter that keeps anti-aliasing off, so the document
// is rasterised with the canvas's own rules.
class AliasedEngine : public QPaintEngine {
  public:
    explicit AliasedEngine(QPainter& target)
        : QPaintEngine(QPaintEngine::AllFeatures), target_(target) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & DirtyPen)
            target_.setPen(state.pen());
        if (state.state() & DirtyBrush)
            target_.setBrush(state.brush());
        if (state.state() & DirtyTransform)
            target_.setTransform(state.transform());
        if (state.state() & DirtyFont)
            target_.setFont(state.font());
        target_.setRenderHint(QPainter::Antialiasing, false);
    }
    void drawPath(const QPainterPath& path) override { target_.drawPath(path); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        if (mode == PolylineMode)
            target_.drawPolyline(points, count);
        else
            target_.drawPolygon(points, count,
                                mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    }
    void drawLines(const QLineF* lines, int count) override { target_.drawLines(lines, count); }
    void drawRects(const QRectF* rects, int count) override { target_.drawRects(rects, count); }
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        target_.setFont(item.font());
        target_.drawText(p, item.text());
    }
    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override {
        target_.drawPixmap(r, pm, sr);
    }

  private:
    QPainter& target_;
};

class AliasedDevice : public QPaintDevice {
  public:
    explicit AliasedDevice(QImage& image) : image_(image), painter_(&image), engine_(painter_) {}
    QPaintEngine* paintEngine() const override { return &engine_; }

  protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return image_.width();
        case PdmHeight:
            return image_.height();
        case PdmWidthMM:
            return image_.widthMM();
        case PdmHeightMM:
            return image_.heightMM();
        case PdmNumColors:
            return image_.colorCount();
        case PdmDepth:
            return image_.depth();
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return image_.logicalDpiX();
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return image_.logicalDpiY();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }

  private:
    QImage& image_;
    QPainter painter_;
    mutable AliasedEngine engine_;
};

QImage RasteriseAliased(const QByteArray& svgText, const QSize& size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QSvgRenderer svg(svgText);
    {
        AliasedDevice device(image);
        QPainter painter(&device);
        svg.render(&painter);
    }
    return image;
}

} // namespace

class GraphLabTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { ResetToMainMenu(); }

    void stepBackReplaysTheStepBefore_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("start");
        QTest::newRow("dijkstra") << "Form4"
                                  << "input.txt" << 5;
        QTest::newRow("dijkstra unreachable") << "Form4"
                                              << "dijkstra-unreachable.txt" << 1;
        QTest::newRow("bfs") << "Form12"
                             << "shirina.txt" << 1;
        QTest::newRow("dfs") << "Form16"
                             << "shirina.txt" << 1;
        QTest::newRow("kruskal") << "Form14"
                                 << "prima.txt" << 0;
        QTest::newRow("dijkstra complete 70")
            << "Form4" << QString::fromStdString(CompleteGraphFile(70)) << 3;
        QTest::newRow("kruskal complete 90")
            << "Form14" << QString::fromStdString(CompleteGraphFile(90)) << 0;
    }

    // Each state after k steps is recorded once; then from the end backwards, step back must
    // give state k - 1 and a step from there state k again.
    void stepBackReplaysTheStepBefore() {
        QFETCH(QString, window);
        QFETCH(QString, file);
        QFETCH(int, start);
        TGraphWindow* w = Window(window);
        GraphLab* lab = LabOf(w);
        QVERIFY(lab != nullptr);
        Begin(w, Sample(file.toStdString().c_str()), start);
        std::vector<Shown> states{Capture(w)};
        // Back at the start does nothing.
        lab->StepBack();
        QCOMPARE(Differs(Capture(w), states[0]), QString());
        while (!Finished(w)) {
            w->Button2->Click();
            states.push_back(Capture(w));
        }
        QVERIFY(states.size() >= 3);
        // The press after the end shows the message and is a step of its own; a second one
        // changes nothing.
        w->Button2->Click();
        states.push_back(Capture(w));
        QCOMPARE(lab->Steps(), static_cast<int>(states.size()) - 1);
        w->Button2->Click();
        QCOMPARE(lab->Steps(), static_cast<int>(states.size()) - 1);
        QCOMPARE(MessageTexts().size(), std::size_t(2));
        for (int k = static_cast<int>(states.size()) - 1; k >= 1; --k) {
            lab->StepBack();
            QVERIFY2(
                Differs(Capture(w), states[k - 1]).isEmpty(),
                qPrintable(
                    QString("back from %1: %2").arg(k).arg(Differs(Capture(w), states[k - 1]))));
            QCOMPARE(lab->Steps(), k - 1);
            w->Button2->Click();
            QVERIFY2(Differs(Capture(w), states[k]).isEmpty(),
                     qPrintable(
                         QString("step %1 again: %2").arg(k).arg(Differs(Capture(w), states[k]))));
            lab->StepBack();
        }
        QCOMPARE(Differs(Capture(w), states[0]), QString());
        // Once more when the solved press was made again after the step back from it.
        QCOMPARE(MessageTexts().size(), std::size_t(3));
    }

    // A run to the end draws every step before a single paint; stepping back from there, forward
    // again and back gives the states of the steps taken one at a time.
    void stepBackAfterARunToTheEnd_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("start");
        // The spanning tree window draws each load over the last, in new colours: not this test.
        QTest::newRow("dijkstra complete 70") << "Form4" << 3;
        QTest::newRow("dfs complete 70") << "Form16" << 1;
    }

    void stepBackAfterARunToTheEnd() {
        QFETCH(QString, window);
        QFETCH(int, start);
        TGraphWindow* w = Window(window);
        const std::string file = CompleteGraphFile(70);
        Begin(w, file, start);
        std::vector<Shown> states{Capture(w)};
        while (!Finished(w)) {
            w->Step();
            states.push_back(Capture(w));
        }
        Begin(w, file, start);
        w->RunToEnd();
        const int last = static_cast<int>(states.size()) - 1;
        const auto expect = [&](int k) {
            QCOMPARE(w->Steps(), k);
            QVERIFY2(
                Differs(Capture(w), states[static_cast<std::size_t>(k)]).isEmpty(),
                qPrintable(QString("at %1: %2")
                               .arg(k)
                               .arg(Differs(Capture(w), states[static_cast<std::size_t>(k)]))));
        };
        QVERIFY(w->StepBack());
        expect(last - 1);
        w->Step();
        expect(last);
        for (int k = last - 1; k >= last - 4; --k) {
            QVERIFY(w->StepBack());
            expect(k);
        }
        QVERIFY(MessageTexts().empty());
    }

    // A window resized mid-run keeps its drawings, and a step back drops the last step's.
    void stepBackAfterTheWindowWasResized() {
        Begin(Form4, Sample("input.txt"), 5);
        Form4->Step();
        const std::vector<TCanvasOp> afterOne = Form4->Canvas()->Ops();
        Form4->Step();
        Form4->ClientWidget()->grab();
        Form4->SetBounds(100, 100, 900, 650);
        QVERIFY(Form4->StepBack());
        QCOMPARE(Form4->Canvas()->Ops(), afterOne);
        QVERIFY(!Form4->Canvas()->Image().isNull());
        Form4->SetBounds(100, 100, 800, 600);
    }

    // A window hidden mid-run lost its drawings; a step back then puts the run and the labels
    // back and leaves the canvas as the hiding left it, and the steps go on from there.
    void stepBackAfterTheWindowHidKeepsItsDrawingsLost() {
        Begin(Form4, Sample("input.txt"), 5);
        Form4->Step();
        const std::vector<std::string> afterOne = Labels(Form4);
        Form4->Step();
        Form4->Close();
        Open(Form4);
        QVERIFY(Form4->Canvas()->Ops().empty());
        QVERIFY(Form4->StepBack());
        QCOMPARE(Labels(Form4), afterOne);
        QCOMPARE(Form4->Steps(), 1);
        QVERIFY(Form4->Canvas()->Ops().empty());
        Form4->Step();
        QCOMPARE(Form4->Steps(), 2);
        QVERIFY(!Form4->Canvas()->Ops().empty());
        QVERIFY(MessageTexts().empty());
    }

    // The menu's shortcuts press the window's own buttons and step back.
    void shortcutsStepRunAndStepBack() {
        Begin(Form12, Sample("shirina.txt"), 1);
        Form12->ClientWidget()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form12->ClientWidget()));
        QWidget* widget = Form12->Button2->Widget();
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_F8);
        QCOMPARE(Form12->Label3->Caption(), std::string("q=2 3 "));
        QTest::keyClick(widget, Qt::Key_F8, Qt::ShiftModifier);
        QCOMPARE(Form12->Label3->Caption(), std::string("q=1 "));
        QTest::keyClick(widget, Qt::Key_F9);
        QCOMPARE(Form12->Label3->Caption(), std::string("q="));
        QVERIFY(MessageTexts().empty());
        const std::vector<std::string> captions = Form12->PopupMenu()->Captions();
        QCOMPARE(captions.front(), std::string(GraphLab::StepBackItem));
        // The lab's eight items, then the graph editor's, which start-up adds after them.
        QCOMPARE(captions.size(), std::size_t(9));
        QCOMPARE(captions.back(), std::string("редактировать граф…"));
    }

    // The companion window lights the lines and says the sentence of the press just made, and
    // follows step back, a new start and a new file; screen readers read the sentence.
    void companionWindowFollowsTheRun() {
        Begin(Form4, Sample("input.txt"), 5);
        GraphLab* lab = LabOf(Form4);
        Form4->PopupMenu()->Click(GraphLab::TraceWindowItem);
        AlgorithmTraceWindow* companion = lab->TraceWindow();
        QVERIFY(companion != nullptr && companion->Visible());
        // It shows beside the graph window without taking its activation.
        QCOMPARE(Screen().ActiveForm(), static_cast<TForm*>(Form4));
        const RunTrace& trace = *lab->Trace();
        const auto expect = [&](std::size_t k) {
            const TraceStep& step = trace.steps[k];
            QCOMPARE(companion->LitLines(), QList<int>(step.lines.begin(), step.lines.end()));
            QCOMPARE(companion->Sentence(), QString::fromStdString(step.sentence));
        };
        expect(0);
        Form4->Button2->Click();
        expect(1);
        Form4->Button2->Click();
        expect(2);
        lab->StepBack();
        expect(1);
        // The step keys work in the companion window too.
        QWidget* companionWidget = companion->ClientWidget();
        companionWidget->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(companionWidget));
        // Down and Up walk through the lines the step ran, the lit line following; above the
        // first the whole step is lit again. The graph window stays at the whole step.
        const std::vector<std::string> stepLabels = Labels(Form4);
        const std::vector<TraceLine>& walk = trace.steps[1].walk;
        QCOMPARE(companion->WalkTexts().size(), static_cast<qsizetype>(walk.size()));
        QTest::keyClick(companionWidget, Qt::Key_Down);
        QCOMPARE(companion->WalkPosition(), 0);
        QCOMPARE(companion->LitLines(), QList<int>({walk[0].line}));
        QTest::keyClick(companionWidget, Qt::Key_Down);
        QTest::keyClick(companionWidget, Qt::Key_Down);
        QCOMPARE(companion->LitLines(), QList<int>({walk[2].line}));
        QCOMPARE(Labels(Form4), stepLabels);
        for (std::size_t i = 3; i < walk.size() + 2; ++i)
            companion->WalkDown();
        QCOMPARE(companion->WalkPosition(), static_cast<int>(walk.size()) - 1);
        for (std::size_t i = 0; i < walk.size(); ++i)
            QTest::keyClick(companionWidget, Qt::Key_Up);
        QCOMPARE(companion->WalkPosition(), -1);
        expect(1);
        // A step, or a step back, in the middle of a walk starts the new step's walk from its top.
        QTest::keyClick(companionWidget, Qt::Key_Down);
        QTest::keyClick(companionWidget, Qt::Key_F8);
        QCOMPARE(companion->WalkPosition(), -1);
        expect(2);
        QCOMPARE(companion->WalkTexts().size(), static_cast<qsizetype>(trace.steps[2].walk.size()));
        QTest::keyClick(companionWidget, Qt::Key_Down);
        QTest::keyClick(companionWidget, Qt::Key_F8, Qt::ShiftModifier);
        QCOMPARE(companion->WalkPosition(), -1);
        expect(1);
        QTest::keyClick(companionWidget, Qt::Key_F8);
        expect(2);
        QTest::keyClick(companionWidget, Qt::Key_F8, Qt::ShiftModifier);
        expect(1);
        QCOMPARE(companion->Caption(), std::string("Ход алгоритма Дейкстры"));
        QCOMPARE(companion->Heading(), QString("Шаг 1 из 6"));
        Form4->Button4->Click();
        expect(trace.steps.size() - 2);
        QCOMPARE(companion->Heading(), QString("Шаг 5 из 6"));
        // The press that says "Задача решена" is the last step; a second one changes nothing, and
        // a step back from it returns to the last step that changed the run.
        Form4->Button2->Click();
        expect(trace.steps.size() - 1);
        QCOMPARE(companion->LitLines(), QList<int>({9, 10}));
        QCOMPARE(companion->Heading(), QString("Шаг 6 из 6"));
        Form4->Button2->Click();
        QCOMPARE(companion->Heading(), QString("Шаг 6 из 6"));
        QCOMPARE(lab->Steps(), 6);
        lab->StepBack();
        expect(trace.steps.size() - 2);
        QCOMPARE(companion->Heading(), QString("Шаг 5 из 6"));
        Form4->Button2->Click();
        expect(trace.steps.size() - 1);
        // Screen readers read the sentence as the name of its label.
        QWidget* sentence = companionWidget->findChild<QWidget*>("StepSentence");
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(sentence);
        QVERIFY(spoken != nullptr);
        QCOMPARE(spoken->text(QAccessible::Name),
                 QString::fromStdString(trace.steps.back().sentence));

        Choose(Form4, "2");
        QVERIFY(companion->Sentence().startsWith("Выбрана вершина 2:"));
        Load(Form4, Sample("dijkstra-equal.txt"));
        QCOMPARE(companion->LitLines(), QList<int>());
        QVERIFY(lab->Trace() == std::nullopt);

        // Beside the window or at least off its labels.
        QRect labels;
        for (TLabel* label : StateLabelsOf(Form4))
            labels |= QRect(label->Widget()->mapToGlobal(QPoint(0, 0)), label->Widget()->size());
        QVERIFY(!companion->Bounds().intersects(labels));
        // Escape closes it, and the graph window stays the active one.
        QTest::keyClick(companionWidget, Qt::Key_Escape);
        QVERIFY(!companion->Visible());
        QCOMPARE(Screen().ActiveForm(), static_cast<TForm*>(Form4));
    }

    // The title names the algorithm once: no "алгоритма: алгоритм Дейкстры".
    void companionTitleNamesTheAlgorithm_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::newRow("dijkstra") << "Form4"
                                  << "Ход алгоритма Дейкстры";
        QTest::newRow("bfs") << "Form12"
                             << "Ход алгоритма: поиск в ширину";
        QTest::newRow("dfs") << "Form16"
                             << "Ход алгоритма: поиск в глубину";
        QTest::newRow("kruskal") << "Form14"
                                 << "Ход алгоритма Краскала";
    }

    void companionTitleNamesTheAlgorithm() {
        QFETCH(QString, window);
        QFETCH(QString, title);
        TGraphWindow* w = Window(window);
        Open(w);
        LabOf(w)->ShowTraceWindow();
        QCOMPARE(QString::fromStdString(LabOf(w)->TraceWindow()->Caption()), title);
        LabOf(w)->TraceWindow()->Close();
        w->Close();
    }

    // One companion per window: it hides with its graph window and comes back with it, unless
    // the student closed it; a tour of the four windows leaves none behind.
    void companionGoesAndComesWithItsWindow() {
        for (TGraphWindow* window :
             std::initializer_list<TGraphWindow*>{Form4, Form12, Form16, Form14}) {
            Open(window);
            GraphLab* lab = LabOf(window);
            lab->ShowTraceWindow();
            AlgorithmTraceWindow* companion = lab->TraceWindow();
            lab->ShowTraceWindow();
            QCOMPARE(lab->TraceWindow(), companion);
            QVERIFY(companion->Visible());
            window->Close();
            QVERIFY(!companion->Visible());
        }
        for (TGraphWindow* window :
             std::initializer_list<TGraphWindow*>{Form4, Form12, Form16, Form14})
            QVERIFY(!LabOf(window)->TraceWindow()->Visible());

        Open(Form12);
        AlgorithmTraceWindow* companion = LabOf(Form12)->TraceWindow();
        QVERIFY(companion->Visible());
        QCOMPARE(Screen().ActiveForm(), static_cast<TForm*>(Form12));
        companion->Close();
        // Closing the companion leaves the graph window as it was.
        QVERIFY(Form12->Visible());
        QCOMPARE(Screen().ActiveForm(), static_cast<TForm*>(Form12));
        Form12->Close();
        Open(Form12);
        QVERIFY(!companion->Visible());
        Form12->Close();
    }

    void traceCommandPrintsWhatTheWindowsShow_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("file");
        const auto addAll = [](const QString& folder) {
            for (const QFileInfo& info : QDir(folder).entryInfoList({"*.txt"}, QDir::Files))
                for (const char* w : {"Form4", "Form12", "Form16", "Form14"})
                    QTest::newRow(qPrintable(QString("%1 %2").arg(w, info.fileName())))
                        << w << info.absoluteFilePath();
        };
        addAll(DSTUTOR_SAMPLES);
        addAll(DSTUTOR_BAD_GRAPHS);
    }

    // Every step's labels as the command prints them are the window's, blanks included; a file
    // the window refuses gives the window's message on the error stream and a failing code.
    void traceCommandPrintsWhatTheWindowsShow() {
        QFETCH(QString, window);
        QFETCH(QString, file);
        TGraphWindow* w = Window(window);
        const std::string path = file.toStdString();
        const int start = 1;
        Open(w);
        Load(w, path);
        const GraphReadResult read = LoadGraphFile(path, RuleOf(w));
        std::string err;
        int code = 0;
        const WrittenTrace printed = CommandTrace(w, path, start, &err, &code);
        if (std::holds_alternative<GraphReadError>(read)) {
            QCOMPARE(code, 1);
            QCOMPARE(MessageTexts().size(), std::size_t(1));
            QCOMPARE(err, MessageTexts().front() + "\n");
            return;
        }
        QCOMPARE(code, 0);
        if (w->Chooser() != nullptr)
            Choose(w, "1");
        QVERIFY(!printed.steps.empty());
        for (std::size_t k = 0; k < printed.steps.size(); ++k) {
            std::vector<std::string> shown = Labels(w);
            std::vector<std::string> expected = printed.steps[k];
            // Until this run joins its first edge the window's a= and b= still show the last edge
            // of a run before it, where the command starts as a program just started.
            if (w == Form14 && expected.size() == 3 && expected[0] == "a=0") {
                shown.erase(shown.begin(), shown.begin() + 2);
                expected.erase(expected.begin(), expected.begin() + 2);
            }
            // The text form drops trailing blanks on reading; the printed lines keep them.
            std::vector<std::string> shownTrimmed;
            for (std::string s : shown) {
                while (!s.empty() && s.back() == ' ')
                    s.pop_back();
                shownTrimmed.push_back(s);
            }
            QVERIFY2(shownTrimmed == expected, qPrintable(QString("step %1").arg(k)));
            w->Button2->Click();
        }
        QCOMPARE(MessageTexts().back(), printed.message);
        // The printed text itself keeps the window's trailing blanks.
        std::ostringstream out, errors;
        std::vector<std::string> args{std::string(TraceAlgorithmName(AlgorithmOf(w))), path};
        if (w->Chooser() != nullptr)
            args.insert(args.end(), {"--start", "1"});
        RunTraceCommand(args, DecimalSeparator(), out, errors);
        QVERIFY(out.str().find("\n" + Labels(w).back() + "\n") != std::string::npos);
    }

    void svgOfThePictureRasterisesToTheWindowsPixels_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("dijkstra") << "Form4";
        QTest::newRow("kruskal") << "Form14";
        QTest::newRow("dfs") << "Form16";
    }

    void svgOfThePictureRasterisesToTheWindowsPixels() {
        QFETCH(QString, window);
        TGraphWindow* w = Window(window);
        const char* file = w == Form14 ? "prima.txt" : w == Form4 ? "input.txt" : "shirina.txt";
        Begin(w, Sample(file), 1);
        w->Button4->Click();
        const QRect area = PictureArea(*w);
        QVERIFY(!area.isEmpty());
        const QImage png = PictureImage(*w);
        QCOMPARE(png.size(), area.size());
        // The picture is what the window shows there, wherever no control covers it.
        const QImage shot =
            w->ClientWidget()->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        QRegion controls;
        for (QWidget* child : w->ClientWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible())
                controls += child->geometry().translated(-area.topLeft());
        int compared = 0;
        for (int y = 0; y < png.height(); ++y)
            for (int x = 0; x < png.width(); ++x)
                if (!controls.contains(QPoint(x, y))) {
                    QVERIFY2(png.pixel(x, y) == shot.pixel(x, y),
                             qPrintable(QString("png at %1,%2").arg(x).arg(y)));
                    ++compared;
                }
        QVERIFY(compared > area.width() * area.height() / 2);

        QSvgRenderer svg(PictureSvg(*w));
        QVERIFY(svg.isValid());
        QCOMPARE(svg.defaultSize(), area.size());
        const QImage drawn = RasteriseAliased(PictureSvg(*w), area.size());
        // Qt SVG turns text into glyph outlines, which no painter draws as the font engine draws
        // the canvas's texts: the vertex numbers are compared as texts and places instead.
        QRegion texts;
        QStringList recorded;
        const QFontMetrics metrics(w->ClientWidget()->font());
        for (const TCanvasOp& op : w->Canvas()->Ops())
            if (op.kind == TCanvasOp::Kind::Text) {
                texts += QRect(op.x1 - 1, op.y1,
                               metrics.horizontalAdvance(QString::fromStdString(op.text)) + 2,
                               metrics.height())
                             .translated(-area.topLeft());
                recorded << QString("%1 %2 %3")
                                .arg(op.x1)
                                .arg(op.y1 + metrics.ascent())
                                .arg(QString::fromStdString(op.text));
            }
        QStringList written;
        QXmlStreamReader xml(PictureSvg(*w));
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement &&
                xml.name() == QLatin1String("text")) {
                const QString x = xml.attributes().value("x").toString();
                const QString y = xml.attributes().value("y").toString();
                written << QString("%1 %2 %3").arg(x, y, xml.readElementText());
            }
        QCOMPARE(written, recorded);
        int differing = 0;
        QPoint first;
        for (int y = 0; y < png.height(); ++y)
            for (int x = 0; x < png.width(); ++x)
                if (!texts.contains(QPoint(x, y)) && drawn.pixel(x, y) != png.pixel(x, y) &&
                    differing++ == 0)
                    first = QPoint(x, y);
        if (differing != 0 && qEnvironmentVariableIsSet("DSTUTOR_KEEP_PICTURES")) {
            png.save(qEnvironmentVariable("DSTUTOR_KEEP_PICTURES") + "/" + window + "-png.png");
            drawn.save(qEnvironmentVariable("DSTUTOR_KEEP_PICTURES") + "/" + window + "-svg.png");
        }
        QVERIFY2(differing == 0, qPrintable(QString("%1 pixels differ, first at %2,%3")
                                                .arg(differing)
                                                .arg(first.x())
                                                .arg(first.y())));
    }

    // The dialogs decide what is written: a cancelled one writes nothing; a chosen filter or
    // suffix gives the format.
    void exportsWriteOnlyWhatTheUserChose() {
        QTemporaryDir folder;
        Begin(Form12, Sample("shirina.txt"), 1);
        GraphLab* lab = LabOf(Form12);
        const auto plan = [&](const char* name, std::string filter) {
            Dialogs().PlanFile(TFileAnswer{folder.filePath(name).toStdString(), std::move(filter)});
        };
        Dialogs().PlanFile(std::nullopt);
        Dialogs().PlanFile(std::nullopt);
        lab->SavePicture();
        lab->SaveTrace();
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
        QCOMPARE(Dialogs().Records().size(), std::size_t(2));
        const std::vector<std::string> pictureTypes{"Рисунок PNG (*.png)", "Рисунок SVG (*.svg)"};
        QCOMPARE(Dialogs().Records().front().filters, pictureTypes);
        QCOMPARE(Dialogs().Records().front().fileKind, TFileDialogKind::Save);

        plan("picture", "Рисунок SVG (*.svg)");
        plan("picture.png", "");
        plan("trace", "Таблица CSV (*.csv)");
        plan("trace.html", "");
        lab->SavePicture();
        lab->SavePicture();
        lab->SaveTrace();
        lab->SaveTrace();
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files, QDir::Name),
                 QStringList({"picture.png", "picture.svg", "trace.csv", "trace.html"}));
        QFile csv(folder.filePath("trace.csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(csv.readAll());
        // The whole run, every step's labels and sentences, whatever step the window is at.
        QCOMPARE(text.count('\n'), static_cast<int>(lab->Trace()->steps.size()) + 1);
        QVERIFY(text.contains("Из очереди вышла 8"));
        QVERIFY(QImage(folder.filePath("picture.png")).size() == PictureArea(*Form12).size());
        QVERIFY(MessageTexts().empty());
        Dialogs().Clear();
    }

    // The trace's dialog offers the spreadsheet's CSV beside the plain one: both have the suffix
    // .csv, so the filter decides between them, and a typed .csv without a filter is the plain one.
    void traceFormsFollowTheFilter_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("plain") << "trace"
                               << "Таблица CSV (*.csv)"
                               << "trace.csv" << QByteArray("шаг,c=,q=,");
        QTest::newRow("spreadsheet") << "trace"
                                     << "Таблица CSV для Excel и LibreOffice по-русски (;) (*.csv)"
                                     << "trace.csv" << QByteArray("\xEF\xBB\xBFшаг;c=;q=;");
        QTest::newRow("spreadsheet_typed_suffix")
            << "trace.CSV"
            << "Таблица CSV для Excel и LibreOffice по-русски (;) (*.csv)"
            << "trace.CSV" << QByteArray("\xEF\xBB\xBFшаг;c=;q=;");
        QTest::newRow("typed_suffix_without_filter") << "trace.csv"
                                                     << ""
                                                     << "trace.csv" << QByteArray("шаг,c=,q=,");
        QTest::newRow("html_filter_with_csv_typed") << "trace.csv"
                                                    << "Страница для печати HTML (*.html)"
                                                    << "trace.csv" << QByteArray("шаг,c=,q=,");
        QTest::newRow("html") << "trace"
                              << "Страница для печати HTML (*.html)"
                              << "trace.html" << QByteArray("<!DOCTYPE html>");
    }

    void traceFormsFollowTheFilter() {
        QFETCH(QString, name);
        QFETCH(QString, filter);
        QFETCH(QString, written);
        QFETCH(QByteArray, start);
        QTemporaryDir folder;
        Begin(Form12, Sample("shirina.txt"), 1);
        Dialogs().PlanFile(TFileAnswer{folder.filePath(name).toStdString(), filter.toStdString()});
        LabOf(Form12)->SaveTrace();
        QVERIFY(MessageTexts().empty());
        QCOMPARE(Dialogs().Records().size(), std::size_t(1));
        QCOMPARE(Dialogs().Records().front().filters.size(), std::size_t(3));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList({written}));
        QFile file(folder.filePath(written));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(file.readAll().startsWith(start), qPrintable(written));
        Dialogs().Clear();
    }

    // A save dialog starts in the graph file's folder with a name that says the file and the step;
    // the name is settled before anything is asked or written; a write that fails says why and
    // leaves no file, and an existing file is only ever replaced whole.
    void exportsSettleTheNameBeforeAskingAndWriteWhole() {
        QTemporaryDir folder;
        const QString graph = folder.filePath("shirina.txt");
        QVERIFY(QFile::copy(QString::fromStdString(Sample("shirina.txt")), graph));
        Begin(Form12, graph.toStdString(), 1);
        Form12->Step();
        GraphLab* lab = LabOf(Form12);
        lab->SavePicture();
        lab->SaveTrace();
        QCOMPARE(Dialogs().Records().size(), std::size_t(2));
        QCOMPARE(QString::fromStdString(Dialogs().Records()[0].defaultText),
                 folder.filePath("shirina — шаг 1.png"));
        QCOMPARE(QString::fromStdString(Dialogs().Records()[1].defaultText),
                 folder.filePath("shirina — ход алгоритма.html"));
        Dialogs().Clear();

        // A name without a suffix takes the format's; replacing what is there is asked first.
        QFile existing(folder.filePath("notes.html"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("keep");
        existing.close();
        Dialogs().PlanFile(TFileAnswer{folder.filePath("notes").toStdString(), {}});
        Dialogs().PlanAnswer(TModalResult::No);
        lab->SaveTrace();
        QCOMPARE(MessageTexts().size(), std::size_t(1));
        QVERIFY(MessageTexts().front().find("notes.html уже есть") != std::string::npos);
        QVERIFY(existing.open(QIODevice::ReadOnly));
        QCOMPARE(existing.readAll(), QByteArray("keep"));
        existing.close();
        Dialogs().Clear();

        // A name with a suffix of its own is written as named.
        Dialogs().PlanFile(TFileAnswer{folder.filePath("notes.txt").toStdString(), {}});
        lab->SaveTrace();
        QVERIFY(QFileInfo(folder.filePath("notes.txt")).size() > 0);
        QVERIFY(!QFileInfo::exists(folder.filePath("notes.txt.html")));
        Dialogs().Clear();

        // A folder that is not there: the error says why, and no file is left behind.
        const QString lost = folder.filePath("gone/picture.png");
        Dialogs().PlanFile(TFileAnswer{lost.toStdString(), {}});
        lab->SavePicture();
        QCOMPARE(MessageTexts().size(), std::size_t(1));
        QVERIFY(MessageTexts().front().starts_with("Не удалось записать файл"));
        QVERIFY(!QFileInfo::exists(lost));
        const QStringList left = QDir(folder.path()).entryList(QDir::Files, QDir::Name);
        QCOMPARE(left, QStringList({"notes.html", "notes.txt", "shirina.txt"}));
        Dialogs().Clear();
    }

    // The open dialog starts in the samples folder and fills the file box; the student then
    // loads as always. The file box's tip is the whole path; the labels' tips say what they mean.
    void openDialogFillsTheFileBoxAndTipsExplain() {
        Open(Form4);
        Form4->ClientWidget()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form4->ClientWidget()));
        Dialogs().PlanFileName(Sample("dijkstra-equal.txt"));
        QTest::keyClick(Form4->Button2->Widget(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(Dialogs().Records().size(), std::size_t(1));
        QCOMPARE(Dialogs().Records().front().fileKind, TFileDialogKind::Open);
        QCOMPARE(Dialogs().Records().front().defaultText, GraphLab::SamplesFolder().toStdString());
        QVERIFY(QFileInfo(GraphLab::SamplesFolder() + "/input.txt").isFile());
        QCOMPARE(Form4->Edit1->Text(), Sample("dijkstra-equal.txt"));
        Form4->Button1->Click();
        QVERIFY(MessageTexts().empty());

        Form4->Edit1->SetText("input.txt");
        QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2),
                       Form4->Edit1->Widget()->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(Form4->Edit1->Widget(), &tip);
        QCOMPARE(Form4->Edit1->Widget()->toolTip(), QDir::current().absoluteFilePath("input.txt"));
        QVERIFY(Form4->Label3->Widget()->toolTip().startsWith("d — длины кратчайших путей"));
        QVERIFY(Form14->Label5->Widget()->toolTip().startsWith("l — длина"));
        for (TGraphWindow* w : std::vector<TGraphWindow*>{Form4, Form12, Form14, Form16})
            for (TControl* c :
                 std::vector<TControl*>{w->Button1, w->Button2, w->Button3, w->Button4, w->Button5})
                QVERIFY2(!c->Widget()->toolTip().isEmpty(),
                         qPrintable(QString::fromStdString(c->Name())));
    }
};

int main(int argc, char** argv) {
    GraphLabTest test;
    return windowset::Run(test, argc, argv);
}

#include "GraphLabTest.moc"
