#include "algorithms/Unit16.h"

#include "algorithms/Unit13.h"
#include "graph/MatrixGrid.h"
#include "ui/TColor.h"

TForm16* Form16 = nullptr;

TForm16::TForm16() : TGraphWindow("Form16", GraphWindowKind::DepthFirst) {
    SetBounds(100, 100, 800, 600);
    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    Button4->OnClick = [this] { Button4Click(); };
    ComboBox2->OnChange = [this] { ComboBox2Change(); };
}

void TForm16::Button1Click() {
    CoverWipe(this);
    const std::string fileName = Edit1->Text();
    if (!AcceptGraphFile(fileName))
        return;
    FillMatrixGrid(*StringGrid1, graph_);
    RefillChooser();
}

void TForm16::ComboBox2Change() {
    const std::optional<int> start = TakeChoice();
    if (!start)
        return;
    search_.Start(*start);
    ShowS();
    DrawPicture(VertexSquares::None, 0);
    ShowC();
}

void TForm16::Button2Click() {
    if (!VertexChosen()) {
        ShowNotStartedMessage();
        return;
    }
    const std::optional<TraversalStep> step = search_.Step(graph_);
    if (!step) {
        ShowSolvedMessage();
        return;
    }
    for (const int j : step->reached)
        DrawReachedVertex(*Canvas(), picture_.layout, step->v, j);
    ShowS();
    ShowC();
}

void TForm16::Button4Click() {
    if (!VertexChosen()) {
        ShowNotStartedMessage();
        return;
    }
    while (!search_.s.IsEmpty())
        Button2->Click();
}

void TForm16::ShowS() {
    Label3->SetCaption(search_.ShowS());
}

void TForm16::ShowC() {
    Label2->SetCaption(search_.ShowC(graph_.n));
    TCanvas& canvas = *Canvas();
    canvas.SetPenWidth(MarkerPenWidth);
    for (int i = 1; i <= graph_.n; ++i) {
        canvas.SetPenColor(search_.c[i] == Visited::Yes ? clRed : clBlue);
        DrawVertexSquare(canvas, picture_.layout, i);
    }
}
