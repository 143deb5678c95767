// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/TControl.h"

#include <string>
#include <vector>

class QPlainTextEdit;

enum class TScrollStyle { None, Vertical, Both };

// A multi-line text box; long lines wrap to its width.
class TMemo : public TControl {
  public:
    TMemo(TForm* owner, const std::string& name);

    std::vector<std::string> Lines() const;
    void SetLines(const std::vector<std::string>& lines);
    void SetScrollBars(TScrollStyle style);
    TScrollStyle ScrollBars() const { return scrollBars_; }

  private:
    QPlainTextEdit* edit_;
    TScrollStyle scrollBars_ = TScrollStyle::None;
};
