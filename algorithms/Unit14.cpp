// SPDX-License-Identifier: GPL-3.0-or-later
#include "algorithms/Unit14.h"

#include "algorithms/GraphAlgorithm.h"
#include "graph/MatrixGrid.h"
#include "ui/DecimalSeparator.h"
#include "ui/TColor.h"

// Runs the spanning tree window: button handlers pass loads and steps to tree_ and then draw what
// it reports. A load must succeed before steps do anything, and it hands the picture's random
// square colours to tree_, which changes them as classes merge. The labels and squares are
// afterwards always redrawn from tree_, while graph_ supplies the weights and the vertex count.
TForm14* Form14 = nullptr;

namespace {

GraphWindowDesign Design() {
    const GraphAlgorithm& algorithm = *AlgorithmOfWindow("Form14");
    return {
        .fileName = "prima.txt",
        .rule = algorithm.rule,
        .stepCaption = "пошаговое выполнение",
        .step = {30, 372, 97, 33},
        .runCaption = "Button4",
        .run = {137, 372, 97, 30},
        .theoryCaption = "Button5",
        .task = {30, 92, 97, 30},
        .theory = {137, 92, 97, 30},
        .grid = {30, 137, 220, 220},
        .labels = {{&TGraphWindow::Label3, "Label3", "a=", {696, 24}},
                   {&TGraphWindow::Label4, "Label4", "b=", {696, 48}},
                   {&TGraphWindow::Label5, "Label5", "l=", {696, 72}}},
        .memo = {30, 417, 297, 97},
        .memoScrollBars = TScrollStyle::None,
        .legend =
            {
                "матрица а - взвешенная матрица смежности.",
                "а и b это номера вершин которые мы соединяем",
                "l текущая длина минимального остовного дерева.",
                "красной линией обозначаем то ребро которое выбрали.",
                "каждый раз выбираем минимальное ребро, которое ",
                "соединяет вершины разных цветов",
            },
        .notStartedMessage = algorithm.notStartedMessage.c_str(),
        .solvedMessage = algorithm.solvedMessage.c_str(),
        .taskPage = "c:\\tavrik\\data\\Алгоритм Краскала.mht",
        .theoryPage = "c:\\tavrik\\data\\Алгоритм КраскалаТ.mht",
        .layout = GraphFrameLayout::Stacked,
        .activatedRunCaption = "выполнение программы",
        // The raised box around the three labels.
        .labelBevel = GraphWindowDesign::Bevel{688, 16, 758, 96},
    };
}

constexpr int TreePenWidth = 2;
} // namespace

TForm14::TForm14() : TGraphWindow("Form14", Design()) {
    SetBounds(100, 100, 800, 600);
    Button1->OnClick = [this] { Button1Click(); };
    // The load draws the file's picture at once: its lines are begun while the button is down.
    Button1->OnPress = [this] { AnticipateLoad(); };
    Button2->OnClick = [this] { Button2Click(); };
    Button4->OnClick = [this] { Button4Click(); };
}

// The new picture is drawn over the old one: this window never wipes its canvas.
void TForm14::Button1Click() {
    const std::string fileName = Edit1->Text();
    // Comes before the file is read, so that a failed load leaves JoinedCount at 0 and both the
    // step and run buttons answer with the not-started message.
    tree_.BeginLoad();
    if (!AcceptGraphFile(fileName)) {
        RunChanged(GraphRunEvent::Reset);
        return;
    }
    AnticipatePicture(TCanvas::Begin::Now);
    tree_.AcceptGraph(graph_.n);
    ShowLength();
    FillMatrixGrid(*StringGrid1, graph_);
    DrawPicture(VertexSquares::NewColours, 0);
    // Has to follow DrawPicture with NewColours, which chooses the colours, and precede
    // DrawSquares, which reads them back from tree_.
    for (int i = 1; i <= graph_.n; ++i) {
        const SquareColour& colour = picture_.colours[i];
        tree_.SetDrawColour(i, colour.red, colour.green, colour.blue);
    }
    ShowAB();
    DrawSquares();
    RunChanged(GraphRunEvent::Started);
}

void TForm14::Button2Click() {
    const SpanningTreeStep step = tree_.Step(graph_);
    switch (step.outcome) {
    case SpanningTreeOutcome::NoGraph:
        ShowNotStartedMessage();
        return;
    case SpanningTreeOutcome::Complete:
        ShowSolvedMessage();
        return;
    // Nothing is drawn, but the run did change: Step has set JoinedCount to n, so listeners are
    // told, and the next press shows the solved message.
    case SpanningTreeOutcome::NoEdge:
        RunChanged(GraphRunEvent::Stepped);
        return;
    case SpanningTreeOutcome::Joined:
        break;
    }
    TCanvas& canvas = *Canvas();
    canvas.SetPenColor(clRed);
    canvas.SetPenWidth(TreePenWidth);
    DrawPlotLine(canvas, picture_.layout, step.c, step.r);
    ShowLength();
    ShowAB();
    // Drawn after the line so the squares lie on top of it; this also shows the new colour of
    // every vertex in the class just merged.
    DrawSquares();
    RunChanged(GraphRunEvent::Stepped);
}

void TForm14::Button4Click() {
    // Without a graph, Step returns before raising JoinedCount, so the loop below would repeat the
    // message without end.
    if (tree_.JoinedCount == 0) {
        ShowNotStartedMessage();
        return;
    }
    // Each click raises JoinedCount by one, or straight to n when no edge is left, so the loop
    // ends. A fresh graph of 5 vertices starts at 1 and takes at most four clicks; the solved
    // message is left for a further press.
    while (tree_.JoinedCount < graph_.n)
        Button2->Click();
}

void TForm14::ShowAB() {
    const EdgeLabels labels = tree_.ShowAB();
    Label3->SetCaption(labels.a);
    Label4->SetCaption(labels.b);
}

void TForm14::ShowLength() {
    Label5->SetCaption(tree_.ShowLength(DecimalSeparator()));
}

void TForm14::DrawSquares() {
    TCanvas& canvas = *Canvas();
    for (int p = 1; p <= graph_.n; ++p) {
        // A step leaves the pen red and TreePenWidth wide, so the width and colour are set again
        // before the squares are drawn.
        canvas.SetPenWidth(MarkerPenWidth);
        canvas.SetPenColor(RGB(tree_.VertexRed[p], tree_.VertexGreen[p], tree_.VertexBlue[p]));
        DrawVertexSquare(canvas, picture_.layout, p);
    }
}
