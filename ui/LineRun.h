// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>

#include <array>
#include <cstddef>
#include <vector>

// A run of lines drawn with one opaque pen and nothing else in between, as the graph picture
// draws its edges. An aliased opaque pen either paints a pixel in its colour or leaves it alone,
// whatever is under it and whatever order the lines come in; so a run can be drawn into a mask
// of its own (transparent where no line went) and the mask laid over the image, with the very
// pixels of drawing the lines one after another onto it. Stroking a wide round-capped pen costs
// Qt a few microseconds a line, so a long run's mask is drawn on several threads, each into a
// layer of its own, and the layers are merged; and the canvas keeps the last mask, since the
// same picture comes back whenever a start vertex is chosen.
// The lines of a run alone, on an image of the canvas image's size, ratio and format: within the
// area the lines can reach, transparent where no line went; outside it, never written or read.
struct LineMask {
    QImage image;
    QRect area; // in device pixels
};

class LineRun {
  public:
    // From this many lines on, a run is drawn through a mask, on several threads.
    static constexpr std::size_t ParallelLength = 512;

    LineRun() = default;
    LineRun(const QColor& color, int width) : color_(color), width_(width) {}

    void Add(int x1, int y1, int x2, int y2) { segments_.push_back({x1, y1, x2, y2}); }
    std::size_t Size() const { return segments_.size(); }
    bool Opaque() const { return color_.alpha() == 255; }
    bool SameLines(const LineRun& other) const {
        return color_ == other.color_ && width_ == other.width_ && segments_ == other.segments_;
    }

    // Draws the lines one after another with the painter and the pen it holds.
    void Draw(QPainter& painter) const { DrawRange(painter, 0, segments_.size()); }
    // The mask of an opaque run, for an image of the given size and ratio in
    // Format_ARGB32_Premultiplied.
    LineMask Mask(QSize pixels, qreal devicePixelRatio) const;
    // Lays a mask over an image of the same size and format: its non-transparent pixels replace
    // the image's.
    static void LayOver(const LineMask& mask, QImage& image);

  private:
    // The device pixels that the lines can reach, within an image of the given size.
    QRect Reach(QSize pixels, qreal devicePixelRatio) const;
    void DrawRange(QPainter& painter, std::size_t from, std::size_t to) const;
    void DrawRange(QImage& image, std::size_t from, std::size_t to) const;

    QColor color_;
    int width_ = 1;
    std::vector<std::array<int, 4>> segments_;
};
