// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/TButton.h"
#include "ui/TForm.h"
#include "ui/TWebBrowser.h"

#include <string>

// The page window that the four graph windows share for their task statements and theory. It has
// no activation handler: the graph window that opens it places it and gives it its page.
class TForm11 : public TForm {
  public:
    TForm11();

    TWebBrowser* WebBrowser1;
    TButton* Button1; // back: closes the window, and the graph window beneath is in front again

    void Button1Click();
};

extern TForm11* Form11;

// Puts a task or theory page into the shared page window and shows it over the graph window.
void ShowGraphPage(const std::string& caption, const std::string& page);
