// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/TButton.h"
#include "ui/TForm.h"
#include "ui/TLabel.h"
#include "ui/TWebBrowser.h"

// The help window: the general help page and three further help pages.
class TForm19 : public TForm {
  public:
    TForm19();

    TWebBrowser* WebBrowser1;
    TButton* Button1; // back to the main menu
    TButton* Button2; // technical recommendations
    TButton* Button3; // teaching recommendations
    TButton* Button4; // questions and answers
    TLabel* Label1;   // where the program's folder has to be

    void FormActivate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
};

extern TForm19* Form19;
