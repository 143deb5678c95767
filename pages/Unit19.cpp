// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/Unit19.h"

#include "pages/MainMenuReturn.h"

// Shows help pages in one browser that three buttons steer, with a fourth button to leave. The
// constructor makes the controls and wires the handlers; activation then restores size, place and
// captions and loads the general page, so a page picked earlier is not kept. Going back hides the
// window and then calls the menu hook.
TForm19* Form19 = nullptr;

TForm19::TForm19() : TForm("Form19") {
    WebBrowser1 = Make<TWebBrowser>("WebBrowser1");
    Button2 = Make<TButton>("Button2");
    Button3 = Make<TButton>("Button3");
    Button4 = Make<TButton>("Button4");
    Button1 = Make<TButton>("Button1");
    Label1 = Make<TLabel>("Label1");
    Label1->SetFontPixelSize(19);
    SetBounds(100, 100, 800, 600);
    OnActivate = [this] { FormActivate(); };
    // Goes through the button's click, so Escape and the button cannot drift apart.
    OnEscape = [this] { Button1->Click(); };
    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    Button3->OnClick = [this] { Button3Click(); };
    Button4->OnClick = [this] { Button4Click(); };
}

void TForm19::FormActivate() {
    SetWidth(800);
    SetHeight(600);
    SetTop(100);
    SetLeft(100);
    SetCaption("help");
    WebBrowser1->SetBounds(30, 30, Width() - 60, Height() - 230);
    // Three columns with 30 pixel gaps and margins: (800 - 120) / 3 gives 226, so the buttons
    // start at 30, 286 and 542 and end at 768.
    const int w = (Width() - 120) / 3;
    // Derived from the browser's height, so the browser must be sized first: 370 + 50 puts the row
    // at 420.
    const int row = WebBrowser1->Height() + 50;
    Button2->SetBounds(30, row, w, 50);
    Button3->SetBounds(w + 60, row, w, 50);
    Button4->SetBounds(2 * w + 90, row, w, 50);
    for (TButton* button : {Button2, Button3, Button4})
        button->SetWordWrap(true);
    Button2->SetCaption("технические рекомендации по использованию программы");
    Button3->SetCaption("методические рекомендации по использованию программы");
    Button4->SetCaption("помощь");
    Button1->SetBounds(Width() - 80, WebBrowser1->Height() + 140, 50, 40);
    Button1->SetCaption("назад");
    Label1->SetLeft(30);
    Label1->SetTop(WebBrowser1->Height() + 140);
    Label1->SetCaption("скопируйте папку с программой в диск c:\\");
    WebBrowser1->Navigate("C:\\Tavrik\\data\\help.mht");
}

void TForm19::Button2Click() {
    WebBrowser1->Navigate("C:\\Tavrik\\data\\help1.mht");
}
void TForm19::Button3Click() {
    WebBrowser1->Navigate("C:\\Tavrik\\data\\help2.mht");
}
void TForm19::Button4Click() {
    WebBrowser1->Navigate("C:\\Tavrik\\data\\help3.mht");
}

void TForm19::Button1Click() {
    Hide();
    ReturnToMainMenu(MenuBranch::None);
}
