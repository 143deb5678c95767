// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

// Runs the action just before the widget is first shown on the screen, or at once if it is shown
// already. The program creates every window at start-up and shows few of them: what only the
// screen needs of a control (views laid over it, laid-out text) is made there.
void WhenFirstShown(QWidget* widget, std::function<void()> action);
