// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/WindowSetTest.h"

#include "app/WindowSet.h"
#include "app/main.h"
#include "ui/TApplication.h"
#include "ui/TForm.h"
#include "ui/TScreen.h"
#include "ui/TWebBrowser.h"

#include <QCoreApplication>
#include <QTest>

namespace windowset {

namespace {
// Does not own the service. It is null until Run installs one, so the functions below may be used
// only from within a test run.
TScriptedDialogService* scripted = nullptr;
}

// The order matters: the engine mode and the dialog service are in place before the windows are
// created, and the raw pointer is taken before ownership moves away.
int Run(QObject& test, int argc, char** argv) {
    TWebBrowser::SetEngineMode(EngineMode::None);
    TApplication application(argc, argv, ApplicationTitleText);
    auto service = std::make_unique<TScriptedDialogService>();
    scripted = service.get();
    SetDialogService(std::move(service));
    CreateWindowSet(application);
    Form1->Show();
    Settle();
    return QTest::qExec(&test, argc, argv);
}

TScriptedDialogService& Dialogs() {
    return *scripted;
}

void Settle() {
    // Handling one event can queue another, so a single pass may not be enough.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void ResetToMainMenu() {
    // Held as a separate list, because hiding windows can change the stacking order while it is
    // walked.
    const std::vector<TForm*> shown = Screen().StackingOrder();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        (*it)->Hide();
    Form1->Show();
    Settle();
    // Comes last, so dialogs raised by the hiding and showing above are forgotten too.
    scripted->Clear();
}

std::vector<std::string> MessageTexts() {
    return scripted->MessageTexts();
}

} // namespace windowset
