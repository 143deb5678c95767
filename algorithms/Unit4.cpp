// SPDX-License-Identifier: GPL-3.0-or-later
#include "algorithms/Unit4.h"

#include "algorithms/GraphAlgorithm.h"
#include "algorithms/Unit13.h"
#include "graph/MatrixGrid.h"
#include "ui/DecimalSeparator.h"
#include "ui/TColor.h"

// Lets the user follow Dijkstra's algorithm on a graph read from a file. Loading fills the vertex
// chooser and the matrix grid, choosing a vertex starts the run, and each step then advances
// dijkstra_ and repaints the squares, one line and the three captions. Running to the end is done
// by clicking the step button repeatedly, so both ways share one path. RunChanged reports each
// load, start and step after the window's own work is done.
TForm4* Form4 = nullptr;

namespace {

GraphWindowDesign Design() {
    // The lookup result is dereferenced untested, so the table must have a row for this name. The
    // row is bound by reference because the design takes c_str() pointers into its messages; the
    // strings of a local copy would be gone on return.
    const GraphAlgorithm& algorithm = *AlgorithmOfWindow("Form4");
    return {
        .chooser = &TGraphWindow::ComboBox1,
        .chooserName = "ComboBox1",
        .fileName = "input.txt",
        .rule = algorithm.rule,
        .stepCaption = "пошаговое выполненние",
        .step = {30, 360, 97, 33},
        .runCaption = "выполненние программы",
        .run = {150, 360, 89, 33},
        .theoryCaption = "теория",
        .task = {30, 85, 97, 30},
        .theory = {150, 85, 97, 30},
        .grid = {30, 130, 220, 220},
        .labels = {{&TGraphWindow::Label2, "Label2", "f=", {30, 400}},
                   {&TGraphWindow::Label3, "Label3", "d=", {30, 424}},
                   {&TGraphWindow::Label5, "Label5", "p=", {30, 448}}},
        .memo = {30, 472, 305, 89},
        .memoScrollBars = TScrollStyle::Vertical,
        .legend =
            {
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
                "пути.",
            },
        .notStartedMessage = algorithm.notStartedMessage.c_str(),
        .solvedMessage = algorithm.solvedMessage.c_str(),
        .taskPage = "c:\\tavrik\\data\\Алгоритм Дейкстры.mht",
        .theoryPage = "c:\\tavrik\\data\\Алгоритм ДейкстрыТ.mht",
        .layout = GraphFrameLayout::Columns,
        // The task and theory buttons keep their designed height; the step and run buttons keep
        // their designed widths.
        .taskButtonHeight = 30,
    };
}

} // namespace

TForm4::TForm4() : TGraphWindow("Form4", Design()) {
    SetBounds(100, 100, 800, 600);
    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    Button4->OnClick = [this] { Button4Click(); };
    ComboBox1->OnChange = [this] { ComboBox1Change(); };
}

void TForm4::Button1Click() {
    const std::string fileName = Edit1->Text();
    CoverWipe(this);
    // A file that is not accepted ends the load here: the chooser and the grid stay as they are
    // and no Reset is reported.
    if (!AcceptGraphFile(fileName))
        return;
    RefillChooser();
    FillMatrixGrid(*StringGrid1, graph_);
    AnticipatePicture(TCanvas::Begin::AfterRepaint);
    RunChanged(GraphRunEvent::Reset);
}

void TForm4::ComboBox1Change() {
    const std::optional<int> start = TakeChoice();
    // Without a start vertex no run begins; the captions and the picture are left alone and only
    // the Reset is reported.
    if (!start) {
        RunChanged(GraphRunEvent::Reset);
        return;
    }
    // The run must be started before the captions are written, since they are built from its
    // arrays.
    dijkstra_.Start(graph_, *start);
    ShowF();
    ShowD();
    ShowP();
    DrawPicture(VertexSquares::BlueWithRedStart, *start);
    RunChanged(GraphRunEvent::Started);
}

void TForm4::Button2Click() {
    if (!VertexChosen()) {
        ShowNotStartedMessage();
        return;
    }
    TCanvas& canvas = *Canvas();
    canvas.SetPenWidth(MarkerPenWidth);
    // The step is taken before any drawing, so the squares show the state after it. When no step
    // is left, only the message appears and no Stepped is reported.
    const std::optional<DijkstraStep> step = dijkstra_.Step(graph_);
    if (!step) {
        ShowSolvedMessage();
        return;
    }
    const GraphLayout& layout = picture_.layout;
    // The colours are laid over one another, from the general to the particular, and the last one
    // drawn wins. With n = 4, vertices 1 and 2 visited, u = 2 and vertex 3 improved, all four
    // squares are first blue, then 1 becomes black, 2 red and 3 grey, which leaves only 4 blue.
    canvas.SetPenColor(clBlue);
    for (int i = 1; i <= graph_.n; ++i)
        DrawVertexSquare(canvas, layout, i);
    canvas.SetPenColor(clBlack);
    for (int i = 1; i <= graph_.n; ++i)
        if (dijkstra_.f[i] == Visited::Yes && i != step->u)
            DrawVertexSquare(canvas, layout, i);
    canvas.SetPenColor(clRed);
    DrawVertexSquare(canvas, layout, step->u);
    canvas.SetPenColor(clGray);
    for (const int i : step->improved)
        DrawVertexSquare(canvas, layout, i);
    // The line needs its own pen width; the next step sets the marker width again before it draws
    // squares.
    canvas.SetPenWidth(PathPenWidth);
    canvas.SetPenColor(clRed);
    DrawPlotLine(canvas, layout, step->lineFrom, step->lineTo);
    ShowF();
    ShowD();
    ShowP();
    RunChanged(GraphRunEvent::Stepped);
}

void TForm4::Button4Click() {
    // This test also keeps the loop below finite: without a chosen vertex the step button only
    // shows its message and k would not advance.
    if (!VertexChosen()) {
        ShowNotStartedMessage();
        return;
    }
    // Going through the button runs the full step handler, drawing included, for each vertex. Once
    // k has reached n the loop does nothing.
    while (dijkstra_.k < graph_.n)
        Button2->Click();
}

void TForm4::ShowF() {
    Label2->SetCaption(dijkstra_.ShowF(graph_.n));
}
void TForm4::ShowD() {
    // The separator is asked for at each call, not stored, so the caption uses the one in force
    // when it is written.
    Label3->SetCaption(dijkstra_.ShowD(graph_.n, DecimalSeparator()));
}
void TForm4::ShowP() {
    Label5->SetCaption(dijkstra_.ShowP(graph_.n));
}
