// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PasteGuard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <optional>

namespace {

// Stops a paste into an editable text widget when the clipboard it would read offers no formats.
// The filter sorts out the event first, then the widget, and queries the clipboard last, so that a
// query which may wait on another program is made for pastes alone.
bool TakesText(QObject* watched) {
    if (auto* line = qobject_cast<QLineEdit*>(watched))
        return !line->isReadOnly();
    if (auto* text = qobject_cast<QTextEdit*>(watched))
        return !text->isReadOnly();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(watched))
        return !plain->isReadOnly();
    // A text area's events arrive at its viewport.
    if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->parentWidget())
        if (qobject_cast<QTextEdit*>(widget->parentWidget()) ||
            qobject_cast<QPlainTextEdit*>(widget->parentWidget()))
            return TakesText(widget->parentWidget());
    return qobject_cast<QAbstractSpinBox*>(watched) != nullptr;
}

// The clipboard a paste reads: Ctrl+V and Shift+Insert the clipboard, a middle click the
// selection; none for any other event.
std::optional<QClipboard::Mode> PasteOf(const QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<const QKeyEvent*>(event)->matches(QKeySequence::Paste))
        return QClipboard::Clipboard;
    // The paste belongs to the button's release, so the press passes untouched; without a separate
    // selection a middle click is no paste.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<const QMouseEvent*>(event)->button() == Qt::MiddleButton &&
        QGuiApplication::clipboard()->supportsSelection())
        return QClipboard::Selection;
    return std::nullopt;
}

} // namespace

bool PasteGuard::eventFilter(QObject* watched, QEvent* event) {
    const std::optional<QClipboard::Mode> mode = PasteOf(event);
    if (!mode || !TakesText(watched))
        return false;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(*mode);
    // True ends the event here, before the widget sees it; any format at all, even one that is not
    // text, lets it through.
    return data == nullptr || data->formats().isEmpty();
}

void InstallPasteGuard() {
    // The application owns the guard as its child, so it must exist before this call; without one
    // nothing is installed.
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(new PasteGuard(application));
}
