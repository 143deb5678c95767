#include "algorithms/Unit4.h"

#include "algorithms/Unit13.h"
#include "graph/MatrixGrid.h"
#include "ui/DecimalSeparator.h"
#include "ui/TColor.h"

TForm4* Form4 = nullptr;

TForm4::TForm4() : TGraphWindow("Form4", GraphWindowKind::Dijkstra) {
    SetBounds(100, 100, 800, 600);
    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    Button4->OnClick = [this] { Button4Click(); };
    ComboBox1->OnChange = [this] { ComboBox1Change(); };
}

void TForm4::Button1Click() {
    const std::string fileName = Edit1->Text();
    CoverWipe(this);
    if (!AcceptGraphFile(fileName))
        return;
    RefillChooser();
    FillMatrixGrid(*StringGrid1, graph_);
}

void TForm4::ComboBox1Change() {
    const std::optional<int> start = TakeChoice();
    if (!start)
        return;
    dijkstra_.Start(graph_, *start);
    ShowF();
    ShowD();
    ShowP();
    DrawPicture(VertexSquares::BlueWithRedStart, *start);
}

void TForm4::Button2Click() {
    if (!VertexChosen()) {
        ShowNotStartedMessage();
        return;
    }
    TCanvas& canvas = *Canvas();
    canvas.SetPenWidth(MarkerPenWidth);
    const std::optional<DijkstraStep> step = dijkstra_.Step(graph_);
    if (!step) {
        ShowSolvedMessage();
        return;
    }
    const GraphLayout& layout = picture_.layout;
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
    canvas.SetPenWidth(PathPenWidth);
    canvas.SetPenColor(clRed);
    DrawPlotLine(canvas, layout, step->lineFrom, step->lineTo);
    ShowF();
    ShowD();
    ShowP();
}

void TForm4::Button4Click() {
    if (!VertexChosen()) {
        ShowNotStartedMessage();
        return;
    }
    while (dijkstra_.k < graph_.n)
        Button2->Click();
}

void TForm4::ShowF() {
    Label2->SetCaption(dijkstra_.ShowF(graph_.n));
}
void TForm4::ShowD() {
    Label3->SetCaption(dijkstra_.ShowD(graph_.n, DecimalSeparator()));
}
void TForm4::ShowP() {
    Label5->SetCaption(dijkstra_.ShowP(graph_.n));
}
