// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

// The part of the screen that windows may take (without the desktop's panels), of the screen
// that the program's active window is on, else of the primary screen.
QRect ScreenWorkArea();
