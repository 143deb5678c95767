#pragma once

#include "ui/TControl.h"

#include <string>

class QLabel;

// A line of text on the form's background. With AutoSize on (the default) it sizes itself to its
// caption whenever the caption or the font changes.
class TLabel : public TControl {
  public:
    TLabel(TForm* owner, const std::string& name);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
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
    bool autoSize_ = true;
};
