// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/Unit11.h"

// One page window serves every caller: ShowGraphPage places it, shows it and loads the page. The
// pointer starts null, so a TForm11 must be created and assigned to it before the first call.
TForm11* Form11 = nullptr;

TForm11::TForm11() : TForm("Form11") {
    WebBrowser1 = Make<TWebBrowser>("WebBrowser1");
    Button1 = Make<TButton>("Button1");
    // The designed size; nothing sets the back button's width later.
    Button1->SetBounds(100, 485, 201, 50);
    SetBounds(100, 100, 400, 600);
    // Escape and the button share one way out, through Button1Click.
    OnEscape = [this] { Button1->Click(); };
    Button1->OnClick = [this] { Button1Click(); };
}

void TForm11::Button1Click() {
    Close();
}

void ShowGraphPage(const std::string& caption, const std::string& page) {
    Form11->SetTop(100);
    Form11->SetLeft(100);
    Form11->SetWidth(400);
    Form11->SetHeight(600);
    Form11->SetCaption(caption);
    Form11->Show();
    Form11->WebBrowser1->SetLeft(5);
    Form11->WebBrowser1->SetTop(5);
    // The browser's size follows from the window's: 600 - 130 = 470 high and 400 - 35 = 365 wide.
    // The button then stands at 470 + 15 = 485, its designed top.
    Form11->WebBrowser1->SetHeight(Form11->Height() - 130);
    Form11->WebBrowser1->SetWidth(Form11->Width() - 35);
    Form11->WebBrowser1->Navigate(page);
    Form11->Button1->SetLeft(100);
    Form11->Button1->SetTop(Form11->WebBrowser1->Height() + 15);
    Form11->Button1->SetHeight(50);
    Form11->Button1->SetCaption("назад");
}
