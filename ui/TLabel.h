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
    ~TLabel() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    void SetFontPixelSize(int pixels);
    int FontPixelSize() const;
    // The control that this label names: a screen reader calls the control by the label's caption
    // and relates the two (labelled-by).
    void SetFocusControl(TControl* control);

  protected:
    void SettleBounds() const override;
    friend class CaptionBatch;

  private:
    // Sizes the label to its caption in its font (Delphi's AutoSize). Measuring a font of a new
    // size first loads it, so a hidden label is measured when it is shown or its bounds are
    // next read or set, whichever comes first: most windows are made at start-up and never open.
    // A shown label whose caption changes while a handler runs is measured when the handler
    // returns (CaptionBatch), or when its bounds are read or set before that.
    void Fit();
    void Measure();

    QLabel* label_;
    bool fitPending_ = false;
    bool watching_ = false;
    TControl* focusControl_ = nullptr;
    std::string caption_;
};
