#include "algorithms/Unit16.h"

#include "algorithms/Unit13.h"
#include "graph/MatrixGrid.h"
#include "ui/TColor.h"

TForm16* Form16 = nullptr;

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
        .theoryCaption = "Button5",
        .task = {30, 85, 89, 33},
        .theory = {150, 85, 89, 33},
        .grid = {30, 130, 220, 220},
        .labels = {{&TGraphWindow::Label2, "Label2", "c=", {30, 408}},
                   {&TGraphWindow::Label3, "Label3", "s=", {30, 432}}},
        .memo = {30, 454, 297, 89},
        .memoScrollBars = TScrollStyle::Vertical,
        .legend =
            {
                "синие точки - непосещённые вершины",
                "красные точки - посещённые вершины.",
                "матрица а- матрица смежности",
                "массив c - массив посещения вершин.",
                "s- стек который мы заполняем",
                "цикл делаем до тех пор пока стек не пуст",
                "Нерекурсивный обход в глубину не совпадает с ",
                "рекурсивным обходом в глубину, и отвечает только ",
                "на вопрос достижимости вершин.",
                "",
            },
        .notStartedMessage = "вы не ввели вершину",
        .solvedMessage = "задача решена",
        .taskPage = "c:\\tavrik\\data\\Поиск в глубину.mht",
        .theoryPage = "c:\\tavrik\\data\\Поиск в глубинуТ.mht",
        .layout = GraphFrameLayout::Columns,
        .stepButtonWidth = 89,
    };
}

} // namespace

TForm16::TForm16() : TGraphWindow("Form16", Design()) {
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
