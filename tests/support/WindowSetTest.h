// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/testing/TScriptedDialogService.h"

#include <QObject>

#include <string>
#include <vector>

class TForm;

// The program's whole window set on the offscreen platform, with scripted dialogs and page views
// that load no engine unless a test asks for one.
namespace windowset {

// Creates the application and the windows, shows the main menu and runs the Qt Test object.
int Run(QObject& test, int argc, char** argv);

TScriptedDialogService& Dialogs();

// Hides every window, shows the main menu again (its activation lays it out and closes
// both branches) and forgets the dialogs seen so far.
void ResetToMainMenu();

// Lets the window system deliver what the last actions queued.
void Settle();

std::vector<std::string> MessageTexts();

} // namespace windowset
