// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/CompanionPlacement.h"

#include <algorithm>

namespace {
// Finds a companion window's rectangle by trying places in order of preference. The size is first
// cut to the free area; later places may shrink it further or move it off the state labels.
// QRect's right() and bottom() are the last pixels inside, hence the + 1 and - 1 terms.
constexpr int Gap = 8;
// Narrower than this, the pseudo-code's lines no longer fit.
constexpr int MinReadableWidth = 280;
// Lower than this, too few of its lines show at once.
constexpr int MinReadableHeight = 300;
} // namespace

QRect CompanionPlace(const CompanionSurroundings& around, QSize preferred) {
    const QRect& free = around.free;
    const QRect& window = around.window;
    const QSize size = preferred.boundedTo(free.size());
    const QRect beside[] = {
        QRect(QPoint(window.right() + 1 + Gap, window.top()), size),
        QRect(QPoint(window.left() - Gap - size.width(), window.top()), size),
        QRect(QPoint(window.left(), window.bottom() + 1 + Gap), size),
    };
    for (const QRect& place : beside)
        if (free.contains(place))
            return place;

    // The size already fits the free area, so the upper limit is not below the lower one, as
    // std::clamp requires.
    const int top = std::clamp(window.top(), free.top(), free.bottom() + 1 - size.height());
    // With the free area starting at 0, a picture at 300 leaves a strip of 292, which passes; one
    // at 280 leaves 272, which does not.
    const int strip = around.pictureLeft - Gap - free.left();
    if (strip >= MinReadableWidth) {
        QRect place(free.left(), top, std::min(size.width(), strip), size.height());
        if (!place.intersects(around.labels))
            return place;
        // Above the labels, or below them, where that leaves enough to read.
        const int above = around.labels.top() - Gap - free.top();
        const int below = free.bottom() - around.labels.bottom() - Gap;
        if (above >= MinReadableHeight || below >= MinReadableHeight) {
            if (above >= below) {
                // With labels at 400, a free top of 0 and a height of 520, the top is max(0, -128)
                // = 0 and the bottom 391.
                place.setTop(std::max(free.top(), around.labels.top() - Gap - size.height()));
                place.setBottom(around.labels.top() - Gap - 1);
            } else {
                place.moveTop(around.labels.bottom() + 1 + Gap);
                place.setBottom(std::min(place.bottom(), free.bottom()));
            }
        }
        return place;
    }

    QRect place(QPoint(free.right() + 1 - size.width(), top), size);
    if (place.intersects(around.labels)) {
        place.moveTop(around.labels.bottom() + 1 + Gap);
        place.setBottom(std::min(place.bottom(), free.bottom()));
    }
    return place;
}
