// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// The floor that the program's start-up is measured against: a plain window of the main menu's
// size with its eleven buttons, the four branch buttons hidden as the menu starts.
class BareMenuWindow : public QWidget {
  public:
    BareMenuWindow();
};
