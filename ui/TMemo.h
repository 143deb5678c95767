// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/TControl.h"

#include <QString>

#include <optional>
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
    // Lines given while the memo is hidden, which its text box takes when next shown: laid out
    // there, at the width it is shown at, and not at start-up for windows that may never open.
    std::optional<QString> pending_;
    TScrollStyle scrollBars_ = TScrollStyle::None;
};
