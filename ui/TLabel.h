// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/TControl.h"

#include <string>

class QLabel;

// A line of text on the form's background. It sizes itself to its caption whenever the caption or
// the font changes.
class TLabel : public TControl {
  public:
    TLabel(TForm* owner, const std::string& name);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    void SetFontPixelSize(int pixels);
    int FontPixelSize() const;
    // The control that this label names: a screen reader calls the control by the label's caption
    // and relates the two (labelled-by).
    void SetFocusControl(TControl* control);

  private:
    void Fit();

    QLabel* label_;
    TControl* focusControl_ = nullptr;
    std::string caption_;
};
