// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/TButton.h"
#include "ui/TForm.h"
#include "ui/TWebBrowser.h"

#include <string>

// What a topic page window is: its page in WebBrowser1 and a back button, and for the stack,
// deque and queue pages an example button that opens the linear structures window. Every
// activation lays the window out again and loads the page afresh.
class TTopicPage : public TForm {
  public:
    enum class Example { None, LinearStructures };

    TTopicPage(const std::string& name, const std::string& caption, const std::string& page,
               Example example);

    TWebBrowser* WebBrowser1;
    TButton* Button1;           // back to the main menu
    TButton* Button2 = nullptr; // example: the linear structures window

    void FormActivate();
    void Button1Click();
    void Button2Click();

    const std::string& PagePath() const { return page_; }

  private:
    std::string caption_;
    std::string page_;
};
