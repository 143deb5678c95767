#include "algorithms/Unit12.h"

#include "algorithms/Unit13.h"
#include "graph/MatrixGrid.h"
#include "ui/TColor.h"

TForm12* Form12 = nullptr;

namespace {

GraphWindowDesign Design() {
    return {
        .chooser = &TGraphWindow::ComboBox2,
        .chooserName = "ComboBox2",
        .fileName = "shirina.txt",
        .rule = WeightRule::UnitEdges,
        .stepCaption = "пошаговое выполнение",
        .step = {30, 360, 89, 33},
        .runCaption = "выполнение программы",
        .run = {150, 360, 89, 33},
        .theoryCaption = "теория",
        .task = {30, 85, 89, 33},
        .theory = {150, 85, 89, 33},
        .grid = {30, 130, 220, 220},
        .labels = {{&TGraphWindow::Label2, "Label2", "c=", {30, 400}},
                   {&TGraphWindow::Label3, "Label3", "q=", {30, 424}}},
        .memo = {30, 445, 297, 89},
        .memoScrollBars = TScrollStyle::None,
        .legend =
            {
                "массив c - массив посещения вершин.",
                "матрица а - матирца смежности.",
                "q- очередь которую мы заполняем",
                "цикл делаем до тех пока очередь не пуст",
                "по завершению программы вершины до которых дошли ",
                "будут отмечены в массиве с.",
            },
        .notStartedMessage = "вы не ввели вершину",
        .solvedMessage = "задача решена",
        .taskPage = "c:\\tavrik\\data\\Поиск в ширину.mht",
        .theoryPage = "c:\\tavrik\\data\\Поиск в ширинуТ.mht",
        .layout = GraphFrameLayout::Columns,
        .stepButtonWidth = 89,
    };
}

} // namespace

TForm12::TForm12() : TGraphWindow("Form12", Design()) {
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
