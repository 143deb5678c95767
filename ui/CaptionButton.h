// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

// The widget behind TButton: a push button face with a caption painted centred, optionally
// word-wrapped, in the space inside the bevel.
class CaptionButton : public QPushButton {
  public:
    explicit CaptionButton(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    void SetWordWrap(bool wrap);
    QRect CaptionArea() const;
    int CaptionFlags() const;
    QString Caption() const { return caption_; }

  protected:
    // Enter presses the focused button, as Space does.
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QString caption_;
    bool wordWrap_ = false;
};
