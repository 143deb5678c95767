#include "algorithms/Unit12.h"

#include "algorithms/Unit13.h"
#include "graph/MatrixGrid.h"
#include "ui/TColor.h"

TForm12* Form12 = nullptr;

TForm12::TForm12() : TGraphWindow("Form12", GraphWindowKind::BreadthFirst) {
    SetBounds(100, 100, 800, 600);
    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    Button4->OnClick = [this] { Button4Click(); };
    ComboBox2->OnChange = [this] { ComboBox2Change(); };
}

void TForm12::Button1Click() {
    CoverWipe(this);
    const std::string fileName = Edit1->Text();
    if (!AcceptGraphFile(fileName))
        return;
    FillMatrixGrid(*StringGrid1, graph_);
    RefillChooser();
}

void TForm12::ComboBox2Change() {
    const std::optional<int> start = TakeChoice();
    if (!start)
        return;
    search_.Start(*start);
    DrawPicture(VertexSquares::BlueWithRedStart, *start);
    ShowQ();
    ShowC();
}

void TForm12::Button2Click() {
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
    ShowQ();
    ShowC();
}

void TForm12::Button4Click() {
    if (!VertexChosen()) {
        ShowNotStartedMessage();
        return;
    }
    while (!search_.q.IsEmpty())
        Button2->Click();
}

void TForm12::ShowQ() {
    Label3->SetCaption(search_.ShowQ());
}
void TForm12::ShowC() {
    Label2->SetCaption(search_.ShowC(graph_.n));
}
