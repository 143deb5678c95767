// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/Unit3.h"

#include "algorithms/GraphAlgorithm.h"
#include "algorithms/Unit12.h"
#include "algorithms/Unit14.h"
#include "algorithms/Unit16.h"
#include "algorithms/Unit4.h"
#include "pages/MainMenuReturn.h"

// Runs a menu window that shows a web page above a row of four buttons, each opening one graph
// algorithm window. The constructor creates the controls and wires their events; positions,
// captions and the page are set on activation, so each activation restores them. The algorithm
// buttons share one opening routine, while the back button hides this window and hands over to the
// main menu.
TForm3* Form3 = nullptr;

TForm3::TForm3() : TForm("Form3") {
    // Creation order follows the row from left to right, Button5 and Button3 before Button2, with
    // the back button last.
    WebBrowser1 = Make<TWebBrowser>("WebBrowser1");
    Button1 = Make<TButton>("Button1");
    Button5 = Make<TButton>("Button5");
    Button3 = Make<TButton>("Button3");
    Button2 = Make<TButton>("Button2");
    Button4 = Make<TButton>("Button4");
    SetBounds(100, 100, 800, 600);
    OnActivate = [this] { FormActivate(); };
    // Escape goes through the button's click, so both ways out run Button4Click.
    OnEscape = [this] { Button4->Click(); };
    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    Button3->OnClick = [this] { Button3Click(); };
    Button4->OnClick = [this] { Button4Click(); };
    Button5->OnClick = [this] { Button5Click(); };
}

void TForm3::FormActivate() {
    SetLeft(100);
    SetTop(100);
    SetWidth(800);
    SetHeight(600);
    SetCaption("graph");
    // The form's size must be set first. At width 800, w is 590 / 4 = 147, giving lefts 30, 227,
    // 424 and 621 with gaps of 50.
    const int w = (Width() - 210) / 4;
    WebBrowser1->SetBounds(30, 30, Width() - 60, Height() - 240);
    const int row = WebBrowser1->Height() + 60;
    Button1->SetBounds(30, row, w, 40);
    Button1->SetCaption("Поиск в ширину");
    Button2->SetBounds(3 * w + 180, row, w, 40);
    Button2->SetCaption("Алгоритм Краскала");
    Button3->SetBounds(2 * w + 130, row, w, 40);
    Button3->SetCaption("Алгоритм Дейкстры");
    Button5->SetBounds(w + 80, row, w, 40);
    Button5->SetCaption("Поиск в глубину");
    Button4->SetBounds(Width() - 80, Button1->Top() + 90, 50, 40);
    Button4->SetCaption("назад");
    WebBrowser1->Navigate("C:\\Tavrik\\data\\графы.mht");
}

void TForm3::OpenAlgorithmWindow(TForm* window) {
    // The title is found by the window's own name, so the window passed in must have an algorithm
    // entry.
    const std::string& caption = AlgorithmOfWindow(window->Name())->title;
    window->SetWidth(800);
    window->SetHeight(600);
    window->SetTop(100);
    window->SetLeft(100);
    window->SetCaption(caption);
    window->Show();
}

void TForm3::Button1Click() {
    OpenAlgorithmWindow(Form12);
}
void TForm3::Button5Click() {
    OpenAlgorithmWindow(Form16);
}
void TForm3::Button3Click() {
    OpenAlgorithmWindow(Form4);
}
void TForm3::Button2Click() {
    OpenAlgorithmWindow(Form14);
}

void TForm3::Button4Click() {
    Hide();
    ReturnToMainMenu(MenuBranch::NonLinear);
}
