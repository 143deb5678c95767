// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/TControl.h"

#include <functional>
#include <string>

class QCheckBox;

// A box the user ticks or clears, with its caption beside it. OnClick runs when the user changes
// it, never when the program sets it.
class TCheckBox : public TControl {
  public:
    TCheckBox(TForm* owner, const std::string& name);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    // The width that shows the box and its caption whole.
    int FittingWidth() const;
    bool Checked() const;
    void SetChecked(bool checked);

    std::function<void()> OnClick;

  private:
    QCheckBox* box_;
    std::string caption_;
};
