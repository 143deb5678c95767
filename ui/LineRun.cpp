// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LineRun.h"

#include <algorithm>
#include <barrier>
#include <cstring>
#include <sched.h>
#include <thread>

namespace {
constexpr unsigned MaxThreads = 8;

// The cores this process may run on (a taskset or a container limits them).
unsigned UsableCores() {
    cpu_set_t set;
    if (::sched_getaffinity(0, sizeof(set), &set) == 0)
        return static_cast<unsigned>(std::max(1, CPU_COUNT(&set)));
    return std::max(1u, std::thread::hardware_concurrency());
}

// An image whose area is transparent; the rest is left as allocated, and never read.
QImage LayerImage(QSize pixels, qreal devicePixelRatio, const QRect& area) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    const std::size_t bytes = static_cast<std::size_t>(area.width()) * sizeof(quint32);
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::memset(image.scanLine(y) + static_cast<std::size_t>(area.left()) * sizeof(quint32), 0,
                    bytes);
    return image;
}

// Copies the non-zero (non-transparent) pixels of rows first..last of the area of a layer onto
// an image, given by its pixels and the bytes of a row: threads that merge bands of one image
// take its pixels once, before they start (QImage::scanLine on a shared image is not safe from
// several threads at once).
void CopyOpaqueRows(const QImage& layer, uchar* image, qsizetype bytesPerLine, const QRect& area,
                    int first, int last) {
    const int left = area.left(), right = area.right();
    for (int y = first; y < last; ++y) {
        auto* out = reinterpret_cast<quint32*>(image + y * bytesPerLine);
        const auto* in = reinterpret_cast<const quint32*>(layer.constScanLine(y));
        for (int x = left; x <= right; ++x)
            out[x] = in[x] != 0 ? in[x] : out[x];
    }
}
} // namespace

void LineRun::DrawRange(QPainter& painter, std::size_t from, std::size_t to) const {
    for (std::size_t i = from; i < to; ++i) {
        const auto& s = segments_[i];
        painter.drawLine(s[0], s[1], s[2], s[3]);
    }
}

void LineRun::DrawRange(QImage& image, std::size_t from, std::size_t to) const {
    QPainter p(&image);
    p.setPen(QPen(color_, width_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    DrawRange(p, from, to);
}

QRect LineRun::Reach(QSize pixels, qreal devicePixelRatio) const {
    if (segments_.empty())
        return {};
    int left = segments_[0][0], top = segments_[0][1], right = left, bottom = top;
    for (const auto& s : segments_) {
        left = std::min({left, s[0], s[2]});
        right = std::max({right, s[0], s[2]});
        top = std::min({top, s[1], s[3]});
        bottom = std::max({bottom, s[1], s[3]});
    }
    // Half the pen's width each side, with a pixel's margin for the rounding of the outline.
    const int pad = width_ + 2;
    const QRect device(
        QPoint(qFloor((left - pad) * devicePixelRatio), qFloor((top - pad) * devicePixelRatio)),
        QPoint(qCeil((right + pad) * devicePixelRatio), qCeil((bottom + pad) * devicePixelRatio)));
    return device & QRect(QPoint(0, 0), pixels);
}

LineMask LineRun::Mask(QSize pixels, qreal devicePixelRatio) const {
    static const unsigned cores = UsableCores();
    const unsigned threads = static_cast<unsigned>(
        std::min<std::size_t>({cores, MaxThreads, segments_.size() / (ParallelLength / 2)}));
    const QRect area = Reach(pixels, devicePixelRatio);
    if (threads < 2) {
        QImage mask = LayerImage(pixels, devicePixelRatio, area);
        DrawRange(mask, 0, segments_.size());
        return {mask, area};
    }

    // Each thread draws its share of the lines into a layer of its own; once all have, each
    // merges a band of rows of every later layer into the first, which becomes the mask.
    std::vector<QImage> layers(threads);
    uchar* mask = nullptr;
    qsizetype bytesPerLine = 0;
    std::barrier drawn(threads, [&]() noexcept {
        mask = layers[0].bits();
        bytesPerLine = layers[0].bytesPerLine();
    });
    const long long rows = area.height();
    std::vector<std::thread> workers;
    workers.reserve(threads);
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            layers[t] = LayerImage(pixels, devicePixelRatio, area);
            DrawRange(layers[t], segments_.size() * t / threads,
                      segments_.size() * (t + 1) / threads);
            drawn.arrive_and_wait();
            const int first = area.top() + static_cast<int>(rows * t / threads);
            const int last = area.top() + static_cast<int>(rows * (t + 1) / threads);
            for (unsigned k = 1; k < threads; ++k)
                CopyOpaqueRows(layers[k], mask, bytesPerLine, area, first, last);
        });
    for (std::thread& w : workers)
        w.join();
    return {layers[0], area};
}

void LineRun::LayOver(const LineMask& mask, QImage& image) {
    const QRect area = mask.area & image.rect();
    CopyOpaqueRows(mask.image, image.bits(), image.bytesPerLine(), area, area.top(),
                   area.bottom() + 1);
}
