// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowSet.h"

#include "algorithms/Unit12.h"
#include "algorithms/Unit13.h"
#include "algorithms/Unit14.h"
#include "algorithms/Unit16.h"
#include "algorithms/Unit4.h"
#include "app/main.h"
#include "editor/TGraphEditor.h"
#include "graph/Unit11.h"
#include "lab/GraphLab.h"
#include "linear/Unit17.h"
#include "pages/Unit18.h"
#include "pages/Unit19.h"
#include "pages/Unit3.h"
#include "pages/Unit5.h"
#include "pages/Unit6.h"
#include "pages/Unit7.h"
#include "pages/Unit8.h"
#include "pages/Unit9.h"
#include "ui/FirstEvent.h"
#include "ui/TApplication.h"
#include "ui/TForm.h"

#include <cstdio>
#include <cstdlib>

namespace {
// Every window after the main menu, in ascending number; the cover window only if it is not made
// yet. Does nothing once the window set is complete.
void CreateOtherWindows(TApplication& application) {
    if (Form3 != nullptr)
        return;
    application.CreateForm(Form3);
    application.CreateForm(Form4);
    application.CreateForm(Form5);
    application.CreateForm(Form6);
    application.CreateForm(Form7);
    application.CreateForm(Form8);
    application.CreateForm(Form9);
    application.CreateForm(Form11);
    application.CreateForm(Form12);
    if (Form13 == nullptr)
        application.CreateForm(Form13);
    application.CreateForm(Form14);
    application.CreateForm(Form16);
    application.CreateForm(Form17);
    application.CreateForm(Form18);
    application.CreateForm(Form19);
    SetMainMenuReturn([](MenuBranch branch) { Form1->ShowWithBranch(branch); });
    AttachGraphLabs();
    AddGraphEditorMenuItems({Form12, Form16, Form4, Form14});
    // The editor opens a graph window as the graph topic menu's buttons do, then loads the file.
    const auto target = [](const char* caption, WeightRule rule, TGraphWindow* window,
                           void (TForm3::*open)(), std::function<void()> load) {
        return GraphWindowTarget{caption, rule, [window, open, load](const std::string& file) {
                                     (Form3->*open)();
                                     window->Edit1->SetText(file);
                                     load();
                                 }};
    };
    SetGraphWindowTargets({
        target("Поиск в ширину", WeightRule::UnitEdges, Form12, &TForm3::Button1Click,
               [] { Form12->Button1Click(); }),
        target("Поиск в глубину", WeightRule::UnitEdges, Form16, &TForm3::Button5Click,
               [] { Form16->Button1Click(); }),
        target("Алгоритм Дейкстры", WeightRule::EuclideanEdges, Form4, &TForm3::Button3Click,
               [] { Form4->Button1Click(); }),
        target("Алгоритм Краскала", WeightRule::CompleteEuclidean, Form14, &TForm3::Button2Click,
               [] { Form14->Button1Click(); }),
    });
}
} // namespace

void CreateWindowSet(TApplication& application) {
    application.CreateForm(Form1);
    CreateOtherWindows(application);
}

void StartWindowSet(TApplication& application, std::function<void()> started) {
    application.CreateForm(Form1);
    // The main menu's activation places the cover window, and the menu is activated when shown.
    application.CreateForm(Form13);
    AfterFirstPaint(Form1->ClientWidget(), [&application] { CreateOtherWindows(application); });
    application.OnStarted = [&application, started = std::move(started)] {
        CreateOtherWindows(application);
        if (started)
            started();
    };
}

int RunWindows(int& argc, char** argv, std::function<void()> started) {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if ((!platform || !*platform) && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fputs("dstutor: нет графического дисплея (не задан DISPLAY или WAYLAND_DISPLAY)\n",
                   stderr);
        return 1;
    }
    TApplication application(argc, argv, ApplicationTitleText);
    application.SetDesktopIdentity(DesktopFileName, ":/icons");
    StartWindowSet(application, std::move(started));
    return application.Run();
}
