// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CaptionButton.h"

#include "ui/WindowFont.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>

#include <cmath>
#include <vector>

// Draws a push button whose style paints only the face, with the caption painted over it by one of
// two routes. When the font's lines are no taller than the caption pitch, Qt's own text drawing
// does it; otherwise the lines are placed one by one at that pitch. Painting and the reported
// bounds share this choice, the area and the line layout, so they agree while the button is not
// pressed.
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

bool CaptionButton::UsesOwnLines() const {
    return CaptionLinePitch(font()) < QFontMetrics(font()).height();
}

QRect CaptionButton::CaptionBounds() const {
    const QRect area = CaptionArea();
    if (!UsesOwnLines())
        return QFontMetrics(font()).boundingRect(area, CaptionFlags(), caption_);
    QTextLayout layout(caption_, font(), this);
    return LayOutLines(layout, area);
}

QRect CaptionButton::LayOutLines(QTextLayout& layout, const QRect& area) const {
    const int pitch = CaptionLinePitch(font());
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(wordWrap_ ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    std::vector<QTextLine> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        lines.push_back(line);
    }
    layout.endLayout();
    // Positions wait until all lines exist, since the top depends on their number: two lines at
    // pitch 13 in a height of 30 start 2 pixels below the area's top.
    const int top = area.top() + (area.height() - pitch * static_cast<int>(lines.size())) / 2;
    QRect bounds;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int lineTop = top + pitch * static_cast<int>(i);
        // The letters stand in the middle of the font's taller line box.
        lines[i].setPosition(
            QPointF(area.left(), lineTop - std::floor((lines[i].height() - pitch) / 2)));
        // The line is as wide as the area, so the bounds take the text's natural width instead.
        const QRectF text = lines[i].naturalTextRect();
        bounds |= QRect(static_cast<int>(std::floor(text.left())), lineTop,
                        static_cast<int>(std::ceil(text.width())), pitch);
    }
    return bounds;
}

void CaptionButton::keyPressEvent(QKeyEvent* event) {
    // Keypad Enter carries the keypad modifier, so that one is masked out; a held key's repeats
    // don't click here.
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
    // Leaves the style only the face to draw; the caption follows below.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    QRect area = CaptionArea();
    if (isDown())
        area.translate(1, 1);
    if (!UsesOwnLines()) {
        painter.drawText(area, CaptionFlags(), caption_);
        return;
    }
    QTextLayout layout(caption_, font(), this);
    LayOutLines(layout, area);
    // The lines already hold widget coordinates, the pressed shift included, so the origin adds
    // nothing.
    layout.draw(&painter, QPointF(0, 0));
}
