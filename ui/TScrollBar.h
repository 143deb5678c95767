// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/TControl.h"

#include <functional>
#include <string>

class QScrollBar;

enum class TScrollBarKind { Horizontal, Vertical };

// A scroll bar of its own in a form, for a window whose content may be larger than its client
// area: the position runs from 0 to Max, and a page is what the window shows at once.
class TScrollBar : public TControl {
  public:
    TScrollBar(TForm* owner, const std::string& name);

    void SetKind(TScrollBarKind kind);
    // The largest position, and the length of a page in the same units.
    void SetRange(int max, int page);
    int Max() const;
    int Position() const;
    void SetPosition(int position);

    // Runs when the position changes, by the user or by the program.
    std::function<void()> OnChange;

  private:
    QScrollBar* bar_;
};
