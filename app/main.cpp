// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main.h"

#include "algorithms/Unit13.h"
#include "pages/Unit18.h"
#include "pages/Unit19.h"
#include "pages/Unit3.h"
#include "pages/Unit5.h"
#include "pages/Unit6.h"
#include "pages/Unit7.h"
#include "pages/Unit8.h"
#include "pages/Unit9.h"
#include "ui/TDialogs.h"

// Draws the main menu as a tree of topic buttons joined by lines, and opens a topic's window when
// its button is clicked. The constructor only makes the buttons and connects their handlers;
// FormActivate gives the main buttons their places and captions, and does so again at each
// activation, with both branches closed. The two branch handlers measure from the button that
// opens them, so they need that layout to be in place. ShowWithBranch joins the two steps for a
// return from a topic window.
TForm1* Form1 = nullptr;

TForm1::TForm1() : TForm("Form1") {
    Button1 = Make<TButton>("Button1");
    Button2 = Make<TButton>("Button2");
    Button3 = Make<TButton>("Button3");
    Button4 = Make<TButton>("Button4");
    Button5 = Make<TButton>("Button5");
    Button6 = Make<TButton>("Button6");
    Button7 = Make<TButton>("Button7");
    Button8 = Make<TButton>("Button8");
    Button9 = Make<TButton>("Button9");
    Button10 = Make<TButton>("Button10");
    Button11 = Make<TButton>("Button11");
    for (TButton* sub : {Button2, Button4, Button6, Button8})
        sub->SetVisible(false);
    SetBounds(100, 100, 800, 600);
    SetCaption("main");

    OnActivate = [this] { FormActivate(); };
    // Tab visits each branch's buttons right after the button that opens it.
    SetTabGroup(Button7, {Button2, Button4, Button6});
    SetTabGroup(Button9, {Button8});
    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    Button3->OnClick = [this] { Button3Click(); };
    Button4->OnClick = [this] { Button4Click(); };
    Button5->OnClick = [this] { Button5Click(); };
    Button6->OnClick = [this] { Button6Click(); };
    Button7->OnClick = [this] { Button7Click(); };
    Button8->OnClick = [this] { Button8Click(); };
    Button9->OnClick = [this] { Button9Click(); };
    Button10->OnClick = [this] { Button10Click(); };
    Button11->OnClick = [this] { Button11Click(); };
}

// Sets no pen of its own: the line takes whatever width the canvas has at the time.
void TForm1::Line(int x1, int y1, int x2, int y2) {
    Canvas()->MoveTo(x1, y1);
    Canvas()->LineTo(x2, y2);
}

void TForm1::FormActivate() {
    // The cover window gets the same rectangle as the menu. Form13 is used without a null test, so
    // it must be made before the menu is first activated.
    Form13->SetLeft(100);
    Form13->SetTop(100);
    Form13->SetHeight(600);
    Form13->SetWidth(800);

    SetWidth(800);
    SetHeight(600);
    SetTop(100);
    SetLeft(100);
    SetCaption("main");

    Button1->SetBounds(305, 50, 190, 40);
    Button1->SetCaption("СТРУКТУРЫ ДАННЫХ");
    Button3->SetBounds(24, 190, 170, 40);
    Button3->SetCaption("Простые СД");
    Button5->SetBounds(218, 190, 170, 40);
    Button5->SetCaption("Статические СД");
    Button7->SetBounds(412, 190, 170, 40);
    Button7->SetCaption("Полустатические СД");
    Button9->SetBounds(606, 190, 170, 40);
    Button9->SetCaption("Нелинейные СД");

    // Coming back to the menu folds both branches, whichever was open before.
    for (TButton* sub : {Button2, Button4, Button6, Button8})
        sub->SetVisible(false);

    Button10->SetCaption("выход");
    // Measured from the form's size, so the resizing above has to come first: 800 by 600 gives
    // left 720 and top 510.
    Button10->SetBounds(Width() - 80, Height() - 90, 50, 40);
    Button11->SetCaption("помощь");
    Button11->SetBounds(30, Height() - 90, 50, 40);

    Canvas()->SetPenWidth(3);
    // The connectors meet each topic button at its middle, 85 being half of the 170 width. With
    // lefts of 24 and 606 the crossbar runs from x 109 to 691, and the stem at 400 is the middle
    // of the root button, 305 + 95.
    const int b3 = Button3->Left(), b5 = Button5->Left(), b7 = Button7->Left(),
              b9 = Button9->Left();
    const int t3 = Button3->Top();
    Line(400, 90, 400, 140);
    Line(b3 + 85, 140, b9 + 85, 140);
    Line(b3 + 85, 140, b3 + 85, t3);
    Line(b5 + 85, 140, b5 + 85, t3);
    Line(b7 + 85, 140, b7 + 85, t3);
    Line(b9 + 85, 140, b9 + 85, t3);
}

void TForm1::PlaceSubButton(TButton* button, int left, int top, const char* caption) {
    button->SetVisible(true);
    button->SetBounds(left, top, 140, 40);
    button->SetCaption(caption);
}

void TForm1::Button7Click() {
    // With the button at 412, 190 the trunk runs down x 427 from its lower edge, 230, to 480. The
    // twigs leave it at y 300, 390 and 480, each 20 below the top of its sub-button and so at half
    // its height.
    const int l = Button7->Left(), t = Button7->Top();
    Line(l + 15, t + 40, l + 15, t + 290);
    for (int k = 0; k < 3; ++k)
        Line(l + 15, t + 110 + 90 * k, l + 30, t + 110 + 90 * k);
    PlaceSubButton(Button2, l + 30, t + 90, "стеки");
    PlaceSubButton(Button4, l + 30, t + 180, "деки");
    PlaceSubButton(Button6, l + 30, t + 270, "очереди");
}

void TForm1::Button9Click() {
    const int l = Button9->Left(), t = Button9->Top();
    Line(l + 15, t + 40, l + 15, t + 110);
    Line(l + 15, t + 110, l + 30, t + 110);
    PlaceSubButton(Button8, l + 30, t + 90, "графы");
}

void TForm1::Button1Click() {
    Form18->Show();
}
void TForm1::Button2Click() {
    Form5->Show();
}
void TForm1::Button3Click() {
    Form8->Show();
}
void TForm1::Button4Click() {
    Form6->Show();
}
void TForm1::Button5Click() {
    Form9->Show();
}
void TForm1::Button6Click() {
    Form7->Show();
}
void TForm1::Button8Click() {
    Form3->Show();
}
void TForm1::Button11Click() {
    Form19->Show();
}

void TForm1::ShowWithBranch(MenuBranch branch) {
    // Showing comes before the click because activation hides the sub-buttons, which would fold a
    // branch opened earlier. For a branch that is neither of the two, the menu just stays folded.
    Show();
    if (branch == MenuBranch::SemiStatic)
        Button7->Click();
    else if (branch == MenuBranch::NonLinear)
        Button9->Click();
}

void TForm1::Button10Click() {
    // Any answer but Yes leaves the menu open.
    if (MessageDlg("Вы уверены что хотите выйти из программы?", TMsgDlgType::Custom,
                   TMsgDlgButtons::YesNo) == TModalResult::Yes)
        Close();
}
