// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Badge.h"

#include <string>

class QWidget;
class TForm;

// What every control of a form has: its designer name (the Qt widget's objectName), its place in
// the form's client area, and its visibility.
class TControl {
  public:
    virtual ~TControl();
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    const std::string& Name() const { return name_; }
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    void SetBounds(int left, int top, int width, int height);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Enabled() const;
    void SetEnabled(bool enabled);

    // The tip shown while the mouse rests on the control, and given to screen readers as its
    // description.
    void SetHint(const std::string& hint);

    QWidget* Widget() const { return widget_; }

    // What a screen reader calls the control when what it shows does not say what it is for (a
    // file name box is named by its label, a grid by what it holds). Once named, the control's
    // caption or contents no longer rename it.
    void SetAccessibleName(const std::string& name);
    // What a screen reader adds after the name, such as which structure a label belongs to.
    void SetAccessibleDescription(const std::string& description);

    // The toolkit's hook: the control's form has been hidden by the program.
    virtual void FormHidden(Badge<TForm>) {}

  protected:
    TControl(TForm* owner, const std::string& name, QWidget* widget);
    // Screen readers and tests find a control by the text it shows, unless it has a name.
    void SetAccessibleText(const std::string& text);
    virtual void BoundsChanged() {}
    // Brings the control's bounds up to date before they are read or set: a control whose size
    // follows what it shows may put the measuring off until then.
    virtual void SettleBounds() const {}

  private:
    std::string name_;
    QWidget* widget_;
    bool visible_ = true;
    bool named_ = false;
};
