// SPDX-License-Identifier: GPL-3.0-or-later
#include "algorithms/Unit16.h"

#include "ui/TColor.h"

// Supplies what the depth-first window adds to the shared search window: its design, the stack
// caption and the coloured vertex squares. The constructor hands the design to the base class, and
// the overrides then read the run in search_ together with the graph and its picture. At a start
// the picture has to be drawn before the visited marks, so that the squares end up on top of it.
TForm16* Form16 = nullptr;

namespace {

GraphWindowDesign Design() {
    GraphWindowDesign design =
        SearchWindowDesign(*AlgorithmOfWindow("Form16"), "c:\\tavrik\\data\\Поиск в глубину.mht",
                           "c:\\tavrik\\data\\Поиск в глубинуТ.mht");
    design.theoryCaption = "Button5";
    design.labels = {{&TGraphWindow::Label2, "Label2", "c=", {30, 408}},
                     {&TGraphWindow::Label3, "Label3", "s=", {30, 432}}};
    design.memo = {30, 454, 297, 89};
    design.memoScrollBars = TScrollStyle::Vertical;
    design.legend = {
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
    };
    return design;
}

} // namespace

TForm16::TForm16() : TSearchWindow("Form16", Design()) {}

void TForm16::ShowFrontier() {
    Label3->SetCaption(search_.ShowS());
}

void TForm16::ShowStart(int) {
    ShowFrontier();
    DrawPicture(VertexSquares::None, 0);
    ShowVisited();
}

void TForm16::AfterVisitedShown() {
    TCanvas& canvas = *Canvas();
    canvas.SetPenWidth(MarkerPenWidth);
    // Vertices count from 1, so entry 0 is not read. With n = 3 and only c[2] marked Yes, squares
    // 1 and 3 turn blue and 2 red.
    for (int i = 1; i <= graph_.n; ++i) {
        canvas.SetPenColor(search_.c[i] == Visited::Yes ? clRed : clBlue);
        DrawVertexSquare(canvas, picture_.layout, i);
    }
}
