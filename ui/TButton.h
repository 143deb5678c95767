// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/TControl.h"

#include <functional>
#include <string>

class CaptionButton;

// A push button. Its caption is painted by the button itself, word-wrapped when WordWrap is on,
// since a QPushButton cannot wrap. Click() from code runs the same handler as a user's click.
class TButton : public TControl {
  public:
    TButton(TForm* owner, const std::string& name);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap);
    void Click();

    // Whether the caption, laid out as it is painted, fits inside the button's face.
    bool CaptionFits() const;
    // The narrowest width whose face holds the caption on one line.
    int FittingWidth() const;

    std::function<void()> OnClick;
    // Runs when the button goes down (pressed by the mouse or by its key), before the click that
    // may follow: work that the click will want can begin there.
    std::function<void()> OnPress;

  private:
    CaptionButton* button_;
    std::string caption_;
    bool wordWrap_ = false;
};
