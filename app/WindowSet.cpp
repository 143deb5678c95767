// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowSet.h"

#include "algorithms/GraphAlgorithm.h"
#include "algorithms/Unit12.h"
#include "algorithms/Unit13.h"
#include "algorithms/Unit14.h"
#include "algorithms/Unit16.h"
#include "algorithms/Unit4.h"
#include "app/main.h"
#include "editor/GraphWindowTarget.h"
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
#include "ui/PasteGuard.h"
#include "ui/TApplication.h"
#include "ui/TForm.h"

#include <cstdio>
#include <cstdlib>

namespace {
// Creates the program's windows, records them in one shared set and connects the additions that
// work on them. RunWindows sets up the application and makes the main menu and the cover window
// first; the rest follow on the menu's first paint or at OnStarted, whichever comes sooner. Only
// when the last window exists is the set filled and then handed on. The set is a single static
// object, so a reference taken while it is still empty shows the windows later.
WindowSet& WindowSetOf() {
    static WindowSet set;
    return set;
}

// Copies the global window pointers, so it must run after the last of them is set; a null copied
// earlier would stay null in the set.
void CollectWindowSet() {
    WindowSet& set = WindowSetOf();
    set.mainMenu = Form1;
    set.graphMenu = Form3;
    set.all = {Form1,  Form3,  Form4,  Form5,  Form6,  Form7,  Form8,  Form9,
               Form11, Form12, Form13, Form14, Form16, Form17, Form18, Form19};
    TGraphWindow* const graphWindows[] = {Form4, Form12, Form14, Form16};
    set.graphWindows.clear();
    // With the table as the outer loop the entries follow its order, not that of the array above.
    // A window whose name matches no row gets no entry. Each entry keeps the row's address, so the
    // table has to outlive the set.
    for (const GraphAlgorithm& algorithm : GraphAlgorithms())
        for (TGraphWindow* window : graphWindows)
            if (window->Name() == algorithm.windowName)
                set.graphWindows.push_back({window, &algorithm});
}

// What the program adds to the specified windows, each handed the windows it works on.
void ConnectAdditions(const WindowSet& set) {
    SetMainMenuReturn([menu = set.mainMenu](MenuBranch branch) { menu->ShowWithBranch(branch); });
    AttachGraphLabs(set.graphWindows);
    // The editor opens a graph window as the graph topic menu's buttons do, then loads the file.
    std::vector<TGraphWindow*> windows;
    std::vector<GraphWindowTarget> targets;
    for (const GraphWindowEntry& entry : set.graphWindows) {
        windows.push_back(entry.window);
        // The callback runs long after this loop, so it holds its own copy of the window pointer
        // instead of a reference to the entry. Load takes no argument, which is why the file name
        // is set just before it.
        targets.push_back({entry.algorithm->title, entry.algorithm->rule,
                           [window = entry.window](const std::string& file) {
                               TForm3::OpenAlgorithmWindow(window);
                               window->SetFileName(file);
                               window->Load();
                           }});
    }
    AddGraphEditorMenuItems(windows);
    SetGraphWindowTargets(std::move(targets));
}

// Every window after the main menu, in ascending number; the cover window only if it is not made
// yet. Does nothing once the window set is complete.
void CreateOtherWindows(TApplication& application) {
    // Form3 is the first window made below, so it serves as the mark that this work was already
    // begun. Both the first paint and OnStarted call this function, and the later call ends here.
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
    // StartWindowSet has already made the cover window, while CreateWindowSet leaves it to be made
    // here, in its numbered place.
    if (Form13 == nullptr)
        application.CreateForm(Form13);
    application.CreateForm(Form14);
    application.CreateForm(Form16);
    application.CreateForm(Form17);
    application.CreateForm(Form18);
    application.CreateForm(Form19);
    CollectWindowSet();
    ConnectAdditions(WindowSetOf());
}
} // namespace

void CreateWindowSet(TApplication& application) {
    application.CreateForm(Form1);
    CreateOtherWindows(application);
}

const WindowSet& Windows() {
    return WindowSetOf();
}

void StartWindowSet(TApplication& application, std::function<void()> started) {
    application.CreateForm(Form1);
    // The main menu's activation places the cover window, and the menu is activated when shown.
    application.CreateForm(Form13);
    // Both callbacks hold the application by reference, so it must live until they have run; in
    // RunWindows it does, as a local that lasts through Run.
    AfterFirstPaint(Form1->ClientWidget(), [&application] { CreateOtherWindows(application); });
    application.OnStarted = [&application, started = std::move(started)] {
        // Repeated in case no paint has come yet, so that started can count on the complete set.
        CreateOtherWindows(application);
        // Calling an empty std::function would throw, so a missing callback is skipped.
        if (started)
            started();
    };
}

int RunWindows(int& argc, char** argv, std::function<void()> started) {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    // A platform named in QT_QPA_PLATFORM skips the display test, since one such as offscreen
    // needs no display; an empty value counts as none. The test comes before the application is
    // made, because Qt aborts the process when it cannot connect to a display.
    if ((!platform || !*platform) && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fputs("dstutor: нет графического дисплея (не задан DISPLAY или WAYLAND_DISPLAY)\n",
                   stderr);
        return 1;
    }
    TApplication application(argc, argv, ApplicationTitleText);
    application.SetDesktopIdentity(DesktopFileName, ":/icons");
    InstallPasteGuard();
    StartWindowSet(application, std::move(started));
    return application.Run();
}
