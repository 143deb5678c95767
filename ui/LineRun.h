#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>

#include <array>
#include <cstddef>
#include <vector>

// A run of lines drawn with one opaque pen and nothing else in between, as the graph picture
// draws its edges. Stroking a wide round-capped pen costs Qt a few microseconds a line, so a long
// run is split between threads: each draws its share into a transparent layer of the image's
// size, and the layers are then laid over the image. The pixels are those of drawing every line
// one after another: an aliased opaque pen either paints a pixel in its colour or leaves it
// alone, so neither the order of the lines nor the layer they went into can change a pixel.
class LineRun {
  public:
    // From this many lines on, a run is drawn on several threads.
    static constexpr std::size_t ParallelLength = 512;

    LineRun(const QColor& color, int width) : color_(color), width_(width) {}

    void Add(int x1, int y1, int x2, int y2) { segments_.push_back({x1, y1, x2, y2}); }
    std::size_t Size() const { return segments_.size(); }
    // Draws the lines onto the image, which no painter may be active on.
    void Draw(QImage& image) const;
    // Draws the lines one after another with the painter and the pen it holds.
    void Draw(QPainter& painter) const { DrawRange(painter, 0, segments_.size()); }

  private:
    void DrawRange(QPainter& painter, std::size_t from, std::size_t to) const;
    void DrawRange(QImage& image, std::size_t from, std::size_t to) const;

    QColor color_;
    int width_;
    std::vector<std::array<int, 4>> segments_;
};
