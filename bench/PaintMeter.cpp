// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/PaintMeter.h"

#include <QPaintEvent>
#include <QWidget>
#include <benchmark/benchmark.h>

// Listens to the window as an event filter from construction to destruction and passes each event
// on, adding to its totals only while armed. The window is not owned and must outlive the meter.
PaintMeter::PaintMeter(QWidget* window) : window_(window) {
    window_->installEventFilter(this);
}

PaintMeter::~PaintMeter() {
    window_->removeEventFilter(this);
}

bool PaintMeter::eventFilter(QObject* watched, QEvent* event) {
    if (armed_ && watched == window_ && event->type() == QEvent::Paint) {
        paints_ += 1;
        // The rectangles of a region do not overlap, so their areas add up without counting a
        // pixel twice.
        for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
            pixels_ += static_cast<double>(r.width()) * r.height();
    }
    return QObject::eventFilter(watched, event);
}

void PaintMeter::Report(benchmark::State& state) const {
    const double area = static_cast<double>(window_->width()) * window_->height();
    state.counters["paints"] = benchmark::Counter(paints_, benchmark::Counter::kAvgIterations);
    // The library divides by the iterations: 960000 pixels in an 800 x 600 window over 2
    // iterations give 1. A window without area reports 0.
    state.counters["painted"] =
        benchmark::Counter(area > 0 ? pixels_ / area : 0, benchmark::Counter::kAvgIterations);
}
