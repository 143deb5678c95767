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
    // The control this label names: screen readers announce the caption with it.
    void SetFocusControl(TControl* control);
    int FontPixelSize() const;

  private:
    void Fit();

    QLabel* label_;
    std::string caption_;
};
