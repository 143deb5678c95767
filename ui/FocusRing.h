// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// The keyboard focus ring of a form: a frame two pixels wide in the palette's highlight colour,
// drawn inside the control that holds the focus, over whatever the control paints. It shows only
// while the keyboard is in use (from a Tab, Enter, Space, Escape or arrow key until the next
// mouse press), so that a student working with the mouse sees every window as before.
class FocusRing : public QWidget {
  public:
    explicit FocusRing(QWidget* form);
    ~FocusRing() override;

    static constexpr int Width = 2;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    friend class FocusRingWatcher;
    // Places the ring on the control of the form that holds the focus, or hides it.
    void Follow();
};
