// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/BenchWindows.h"

#include "graph/TGraphWindow.h"
#include "ui/TScreen.h"

#include <QCoreApplication>

#include <vector>

// Drives the program's windows through their own controls and empties the event queue after each
// action, so that its effects are done before the caller goes on.
void SettleWindows() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void ShowOnly(TForm* form) {
    // A copy, so that hiding forms cannot disturb the loop.
    const std::vector<TForm*> shown = Screen().StackingOrder();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if (*it != form)
            (*it)->Hide();
    form->Show();
    SettleWindows();
}

void LoadGraph(TGraphWindow* window, const std::string& file) {
    window->Edit1->SetText(file);
    window->Button1->Click();
    SettleWindows();
}
