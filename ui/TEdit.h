// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/TControl.h"

#include <functional>
#include <string>

class QLineEdit;

// A one-line text box.
class TEdit : public TControl {
  public:
    TEdit(TForm* owner, const std::string& name);

    std::string Text() const;
    void SetText(const std::string& text);

    // Runs when Enter is pressed in the box.
    std::function<void()> OnEnterKey;

  private:
    QLineEdit* edit_;
};
