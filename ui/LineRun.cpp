#include "ui/LineRun.h"

#include <QPainter>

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

void LineRun::Draw(QImage& image) const {
    static const unsigned cores = UsableCores();
    const unsigned threads = static_cast<unsigned>(
        std::min<std::size_t>({cores, MaxThreads, segments_.size() / (ParallelLength / 2)}));
    if (threads < 2 || color_.alpha() != 255 ||
        image.format() != QImage::Format_ARGB32_Premultiplied) {
        DrawRange(image, 0, segments_.size());
        return;
    }

    std::vector<QImage> layers(threads);
    std::vector<std::thread> workers;
    workers.reserve(threads);
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back([this, &image, &layers, t, threads] {
            QImage& layer = layers[t];
            layer = QImage(image.size(), QImage::Format_ARGB32_Premultiplied);
            layer.fill(Qt::transparent);
            layer.setDevicePixelRatio(image.devicePixelRatio());
            DrawRange(layer, segments_.size() * t / threads, segments_.size() * (t + 1) / threads);
        });
    for (std::thread& w : workers)
        w.join();
    workers.clear();

    // Every layer pixel is either transparent (zero) or the pen's opaque colour, so laying a
    // layer over the image is copying its non-zero pixels. The threads take bands of rows.
    const int rows = image.height();
    const int columns = image.width();
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            const int first = static_cast<int>(static_cast<long long>(rows) * t / threads);
            const int last = static_cast<int>(static_cast<long long>(rows) * (t + 1) / threads);
            for (int y = first; y < last; ++y) {
                auto* out = reinterpret_cast<quint32*>(bits + y * stride);
                for (const QImage& layer : layers) {
                    const auto* in = reinterpret_cast<const quint32*>(layer.constScanLine(y));
                    for (int x = 0; x < columns; ++x)
                        out[x] = in[x] != 0 ? in[x] : out[x];
                }
            }
        });
    for (std::thread& w : workers)
        w.join();
}
