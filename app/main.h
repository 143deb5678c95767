// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/MainMenuReturn.h"
#include "ui/TButton.h"
#include "ui/TForm.h"

// The main menu: the tree of topics, with the semi-static and non-linear branches that open
// under their buttons. Closing it ends the program.
class TForm1 : public TForm {
  public:
    TForm1();

    TButton* Button1;  // root: data structures in general
    TButton* Button2;  // semi-static branch: stacks
    TButton* Button3;  // simple structures
    TButton* Button4;  // semi-static branch: deques
    TButton* Button5;  // static structures
    TButton* Button6;  // semi-static branch: queues
    TButton* Button7;  // opens the semi-static branch
    TButton* Button8;  // non-linear branch: graphs
    TButton* Button9;  // opens the non-linear branch
    TButton* Button10; // exit
    TButton* Button11; // help

    void FormActivate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void Button10Click();
    void Button11Click();

    // Where a page window's back button leads: this window shown, with the branch open.
    void ShowWithBranch(MenuBranch branch);

  private:
    void Line(int x1, int y1, int x2, int y2);
    void PlaceSubButton(TButton* button, int left, int top, const char* caption);
};

extern TForm1* Form1;
