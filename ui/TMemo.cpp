// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TMemo.h"

#include "ui/FirstEvent.h"

#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <utility>

namespace {
// Qt 6.4's text control reads the first format of what is pasted without looking whether there
// is one, and an empty clipboard (a computer just started) has none: such a paste is nothing.
class MemoEdit : public QPlainTextEdit {
  protected:
    bool canInsertFromMimeData(const QMimeData* source) const override {
        return source && !source->formats().isEmpty() &&
               QPlainTextEdit::canInsertFromMimeData(source);
    }
    // Checked here as well, since a paste can arrive without canInsertFromMimeData having been
    // asked first.
    void insertFromMimeData(const QMimeData* source) override {
        if (source && !source->formats().isEmpty())
            QPlainTextEdit::insertFromMimeData(source);
    }
};
} // namespace

TMemo::TMemo(TForm* owner, const std::string& name)
    : TControl(owner, name, new MemoEdit), edit_(static_cast<QPlainTextEdit*>(Widget())) {
    edit_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab moves to the next control instead of typing a tab character.
    edit_->setTabChangesFocus(true);
    SetScrollBars(TScrollStyle::None);
}

// Waiting text is newer than what the box holds, so it is read first. Both paths agree on an empty
// memo: splitting an empty text gives one empty line, and an empty document has one empty block.
std::vector<std::string> TMemo::Lines() const {
    std::vector<std::string> lines;
    if (pending_) {
        for (const QString& line : pending_->split(QChar('\n')))
            lines.push_back(line.toStdString());
        return lines;
    }
    for (QTextBlock block = edit_->document()->begin(); block.isValid(); block = block.next())
        lines.push_back(block.text().toStdString());
    return lines;
}

void TMemo::SetLines(const std::vector<std::string>& lines) {
    QStringList list;
    for (const std::string& line : lines)
        list << QString::fromStdString(line);
    // Set even while hidden. Line breaks and runs of spaces shrink to single spaces: "a ", "" and
    // "b" become "a b".
    edit_->setAccessibleName(list.join(QChar(' ')).simplified());
    const QString text = list.join(QChar('\n'));
    if (edit_->isVisible()) {
        // A callback may still be waiting for the first show; with pending_ empty it does nothing,
        // rather than put older text over this one.
        pending_.reset();
        edit_->setPlainText(text);
        return;
    }
    // Only the first hidden call registers a callback. Setting A and then B before the memo is
    // shown leaves one callback, which shows B.
    if (!pending_)
        WhenFirstShown(edit_, [this] {
            // The exchange empties pending_ before the box takes the text, so Lines reads the box
            // from then on and the next hidden SetLines registers a new callback.
            if (pending_)
                edit_->setPlainText(*std::exchange(pending_, std::nullopt));
        });
    pending_ = text;
}

void TMemo::SetScrollBars(TScrollStyle style) {
    scrollBars_ = style;
    // Without scroll bars a memo still gets one when its text does not fit: in a font wider or
    // taller than the one its window was made for, the last lines would be out of reach.
    edit_->setVerticalScrollBarPolicy(style == TScrollStyle::None ? Qt::ScrollBarAsNeeded
                                                                  : Qt::ScrollBarAlwaysOn);
    edit_->setHorizontalScrollBarPolicy(style == TScrollStyle::Both ? Qt::ScrollBarAlwaysOn
                                                                    : Qt::ScrollBarAlwaysOff);
}
