// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/TButton.h"
#include "ui/TForm.h"
#include "ui/TWebBrowser.h"

// The graph topic menu: the graphs page and the four graph algorithm windows.
class TForm3 : public TForm {
  public:
    TForm3();

    TWebBrowser* WebBrowser1;
    TButton* Button1; // breadth-first search window
    TButton* Button2; // minimum spanning tree window
    TButton* Button3; // Dijkstra window
    TButton* Button4; // back to the main menu, non-linear branch open
    TButton* Button5; // depth-first search window

    void FormActivate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();

    // Places, captions (with its algorithm's title) and shows a graph window, as the buttons do.
    static void OpenAlgorithmWindow(TForm* window);
};

extern TForm3* Form3;
