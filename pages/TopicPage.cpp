// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/TopicPage.h"

#include "linear/Unit17.h"
#include "pages/MainMenuReturn.h"

// Creates the controls and handlers once and leaves captions, layout and page loading to each
// activation. Escape clicks Button1, so both ways out hide the window before the menu hook runs.
// Whether Button2 was made also decides which menu branch is asked for.
TTopicPage::TTopicPage(const std::string& name, const std::string& caption, const std::string& page,
                       Example example)
    : TForm(name), caption_(caption), page_(page) {
    WebBrowser1 = Make<TWebBrowser>("WebBrowser1");
    Button1 = Make<TButton>("Button1");
    if (example == Example::LinearStructures) {
        Button2 = Make<TButton>("Button2");
        Button2->OnClick = [this] { Button2Click(); };
    }
    SetBounds(100, 100, 800, 600);
    OnActivate = [this] { FormActivate(); };
    OnEscape = [this] { Button1->Click(); };
    Button1->OnClick = [this] { Button1Click(); };
}

// The size is set first because the controls are placed from it: 800 by 600 gives a 740 by 420
// browser and buttons at 510.
void TTopicPage::FormActivate() {
    SetWidth(800);
    SetHeight(600);
    SetTop(100);
    SetLeft(100);
    SetCaption(caption_);
    WebBrowser1->SetBounds(30, 30, Width() - 60, Height() - 180);
    Button1->SetBounds(Width() - 80, WebBrowser1->Height() + 90, 50, 40);
    Button1->SetCaption("назад");
    if (Button2) {
        Button2->SetBounds(30, WebBrowser1->Height() + 90, 150, 40);
        Button2->SetCaption("пример");
    }
    WebBrowser1->Navigate(page_);
}

void TTopicPage::Button1Click() {
    Hide();
    // The stack, deque and queue pages return to the semi-static branch they came from.
    ReturnToMainMenu(Button2 ? MenuBranch::SemiStatic : MenuBranch::None);
}

// Form17 must already exist; this page stays visible behind it.
void TTopicPage::Button2Click() {
    Form17->Show();
}
