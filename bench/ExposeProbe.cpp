// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/ExposeProbe.h"

#include "bench/ProcessFigures.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

ExposeProbe::ExposeProbe(QWidget* window, std::function<void()> action)
    : window_(window), action_(std::move(action)) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool ExposeProbe::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && watched == window_ && !fired_) {
        fired_ = true;
        // The paint is flushed to the window system when the repaint that sent this event ends;
        // a queued call runs after that.
        QMetaObject::invokeMethod(
            this, [this] { action_(); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void ReportShownFigure() {
    ReportFigure("exposed_ns", MonotonicNanoseconds());
}

void ReportStartedFigures() {
    ReportFigure("rss_kb", ResidentKibibytes());
    ReportFigure("webengine_loaded", LibraryMapped(WebEngineLibrary) ? 1 : 0);
}
