// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LineRun.h"

#include <algorithm>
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

QImage TransparentImage(QSize pixels, qreal devicePixelRatio) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

// Copies the non-zero (non-transparent) pixels of rows first..last of a layer onto the image.
void CopyOpaqueRows(const QImage& layer, QImage& image, int first, int last) {
    const int columns = image.width();
    for (int y = first; y < last; ++y) {
        auto* out = reinterpret_cast<quint32*>(image.scanLine(y));
        const auto* in = reinterpret_cast<const quint32*>(layer.constScanLine(y));
        for (int x = 0; x < columns; ++x)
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

QImage LineRun::Mask(QSize pixels, qreal devicePixelRatio) const {
    static const unsigned cores = UsableCores();
    const unsigned threads = static_cast<unsigned>(
        std::min<std::size_t>({cores, MaxThreads, segments_.size() / (ParallelLength / 2)}));
    if (threads < 2) {
        QImage mask = TransparentImage(pixels, devicePixelRatio);
        DrawRange(mask, 0, segments_.size());
        return mask;
    }

    // Each thread draws its share of the lines into a layer of its own; then each merges a band
    // of rows of every later layer into the first, which becomes the mask.
    std::vector<QImage> layers(threads);
    std::vector<std::thread> workers;
    workers.reserve(threads);
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back([this, &layers, pixels, devicePixelRatio, t, threads] {
            layers[t] = TransparentImage(pixels, devicePixelRatio);
            DrawRange(layers[t], segments_.size() * t / threads,
                      segments_.size() * (t + 1) / threads);
        });
    for (std::thread& w : workers)
        w.join();
    workers.clear();
    QImage& mask = layers[0];
    // Detach now, on this thread, so that the bands below write into one buffer.
    mask.bits();
    const long long rows = mask.height();
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back([&layers, &mask, rows, t, threads] {
            const int first = static_cast<int>(rows * t / threads);
            const int last = static_cast<int>(rows * (t + 1) / threads);
            for (unsigned k = 1; k < layers.size(); ++k)
                CopyOpaqueRows(layers[k], mask, first, last);
        });
    for (std::thread& w : workers)
        w.join();
    return mask;
}

void LineRun::LayOver(const QImage& mask, QImage& image) {
    CopyOpaqueRows(mask, image, 0, std::min(mask.height(), image.height()));
}
