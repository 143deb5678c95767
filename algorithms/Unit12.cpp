// SPDX-License-Identifier: GPL-3.0-or-later
#include "algorithms/Unit12.h"

// Sets up the breadth-first search window by completing the shared search design with its own
// legend, labels and memo. Starting, stepping and running come from TSearchWindow, which calls
// back into ShowStart and ShowFrontier here.
TForm12* Form12 = nullptr;

namespace {

GraphWindowDesign Design() {
    GraphWindowDesign design =
        SearchWindowDesign(*AlgorithmOfWindow("Form12"), "c:\\tavrik\\data\\Поиск в ширину.mht",
                           "c:\\tavrik\\data\\Поиск в ширинуТ.mht");
    design.legend = {
        "массив c - массив посещения вершин.",
        "матрица а - матирца смежности.",
        "q- очередь которую мы заполняем",
        "цикл делаем до тех пока очередь не пуст",
        "по завершению программы вершины до которых дошли ",
        "будут отмечены в массиве с.",
    };
    // Label2 is written by the base class in ShowVisited, Label3 by ShowFrontier below, so the
    // captions must stay paired with these members.
    design.labels = {{&TGraphWindow::Label2, "Label2", "c=", {30, 400}},
                     {&TGraphWindow::Label3, "Label3", "q=", {30, 424}}};
    design.memo = {30, 445, 297, 89};
    return design;
}

} // namespace

TForm12::TForm12() : TSearchWindow("Form12", Design()) {}

void TForm12::ShowStart(int start) {
    DrawPicture(VertexSquares::BlueWithRedStart, start);
    ShowState();
}

void TForm12::ShowFrontier() {
    Label3->SetCaption(search_.ShowQ());
}
