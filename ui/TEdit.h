#pragma once

#include "ui/TControl.h"

#include <string>

class QLineEdit;

// A one-line text box.
class TEdit : public TControl {
  public:
    TEdit(TForm* owner, const std::string& name);

    std::string Text() const;
    void SetText(const std::string& text);

  private:
    QLineEdit* edit_;
};
