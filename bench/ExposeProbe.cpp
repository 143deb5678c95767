// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/ExposeProbe.h"

#include "bench/ProcessFigures.h"

#include <QEvent>
#include <QWidget>

ExposeProbe::ExposeProbe(QWidget* window, std::function<void()> action)
    : action_(std::move(action)) {
    window->installEventFilter(this);
}

bool ExposeProbe::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && !fired_) {
        fired_ = true;
        // The paint is flushed to the window system when the repaint that sent this event ends;
        // a queued call runs after that.
        QMetaObject::invokeMethod(
            this, [this] { action_(); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void ReportStartUpFigures() {
    ReportFigure("exposed_ns", MonotonicNanoseconds());
    ReportFigure("rss_kb", ResidentKibibytes());
    ReportFigure("webengine_loaded", LibraryMapped(WebEngineLibrary) ? 1 : 0);
}
