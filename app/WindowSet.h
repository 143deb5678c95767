// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "algorithms/GraphWindowEntry.h"

#include <functional>

class TApplication;
class TForm;
class TForm1;
class TForm3;
class TGraphWindow;

// Every window the program made, named once: start-up hands each addition the part it needs (the
// graph windows with their algorithms to the lab and the editor), so that none of them looks a
// window up by itself.
struct WindowSet {
    TForm1* mainMenu = nullptr;
    TForm3* graphMenu = nullptr;
    // The four graph windows with their rows of the table of algorithms, in the table's order.
    GraphWindowList graphWindows;
    // Every window, the main menu first, in the order they were made.
    std::vector<TForm*> all;
};

// Creates every window of the program once, the main menu first (which makes it the main
// window), then the others in ascending number, all hidden.
void CreateWindowSet(TApplication& application);
// The window set once it is complete (empty before).
const WindowSet& Windows();

// The window set as the program starts it, for the application's run: the main menu and the cover
// window that the menu's activation places are made at once, and the others, in ascending number,
// once the menu has first painted (before anything that could reach a handler sooner), so that the
// menu is on the screen while they are made. Then started runs, when given, as the application's
// OnStarted.
void StartWindowSet(TApplication& application, std::function<void()> started = {});

// The caption of the exit question and of the program's desktop entry.
inline constexpr const char* ApplicationTitleText = "Структуры данных";

// The program's desktop entry and AppStream id, which desktop shells match its windows by.
inline constexpr const char* DesktopFileName = "org.dstutor.dstutor";

// The program with its windows: checks that there is a display, sets the application up, starts
// the window set, shows the main menu, runs started (when given) once the menu is on the screen,
// and runs until the main menu closes. Returns the exit status.
int RunWindows(int& argc, char** argv, std::function<void()> started = {});
