// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CaptionButton.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

// Draws a push button in two layers: the style paints the face without text, then paintEvent lays
// the separately kept caption over it, using CaptionArea and CaptionFlags for the layout.
CaptionButton::CaptionButton(QWidget* parent) : QPushButton(parent) {}

void CaptionButton::SetCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void CaptionButton::SetWordWrap(bool wrap) {
    wordWrap_ = wrap;
    update();
}

QRect CaptionButton::CaptionArea() const {
    return rect().adjusted(3, 1, -3, -1);
}

int CaptionButton::CaptionFlags() const {
    return Qt::AlignCenter | (wordWrap_ ? Qt::TextWordWrap : Qt::TextSingleLine);
}

void CaptionButton::keyPressEvent(QKeyEvent* event) {
    // The keypad's Enter carries KeypadModifier, so that one is masked out. Repeats of a held key
    // go to the base class and do not click again here.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !event->isAutoRepeat()) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void CaptionButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Otherwise the style would draw the button's own text under the caption.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    QRect area = CaptionArea();
    if (isDown())
        area.translate(1, 1);
    painter.drawText(area, CaptionFlags(), caption_);
}
