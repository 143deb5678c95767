// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class TForm;
class TGraphWindow;

// Driving the program's real windows inside a benchmark.

// Delivers what the last actions queued, repaints included, as the event loop would before the
// next frame.
void SettleWindows();

// Hides every shown form, then shows this one alone, so that it is the window that repaints.
void ShowOnly(TForm* form);

// Types the file name into the window's file box and presses its load button.
void LoadGraph(TGraphWindow* window, const std::string& file);
