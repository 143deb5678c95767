// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

class QTextLayout;

// The widget behind TButton: a push button face with a caption painted centred, optionally
// word-wrapped, in the space inside the bevel.
class CaptionButton : public QPushButton {
  public:
    explicit CaptionButton(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    void SetWordWrap(bool wrap);
    QRect CaptionArea() const;
    int CaptionFlags() const;
    // Where the caption's lines lie as they are painted.
    QRect CaptionBounds() const;
    QString Caption() const { return caption_; }

  protected:
    // Enter presses the focused button, as Space does.
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // Lays the caption's lines out one caption pitch apart, centred in the area, for a font
    // whose own lines are taller than the pitch; returns where they lie.
    QRect LayOutLines(QTextLayout& layout, const QRect& area) const;
    bool UsesOwnLines() const;

    QString caption_;
    bool wordWrap_ = false;
};
