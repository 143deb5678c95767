// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/LineRun.h"
#include "ui/TCanvasOp.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPalette>
#include <QTimer>

#include <array>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

// A form's drawing surface. What is drawn goes into a retained image the size of the client
// area, painted over the form's background and under its controls, and into a record of the
// operations since the last wipe, which tests read.
class TCanvas {
  public:
    TCanvas();

    void SetPenColor(TColor color) { penColor_ = color; }
    void SetPenWidth(int width) { penWidth_ = width < 1 ? 1 : width; }

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Rectangle(int x1, int y1, int x2, int y2);
    void TextOut(int x, int y, const std::string& text);

    // Forgets every drawing: the image turns transparent and the record empties.
    void Wipe();

    // Prepares for a drawing expected soon (a picture that this click or the next one draws):
    // draw runs on a scratch canvas of this one's size, and the masks of its long runs of lines
    // are begun on other threads, at once or once the form has repainted and then not repainted
    // for a frame (so that they take no processor time from what this click shows). When this
    // canvas later rasterises the very same run, it takes the mask prepared; anything else is drawn
    // as usual. Neither the record nor the pixels depend on whether a drawing was prepared.
    // Preparing the same drawing again keeps what was prepared for it.
    enum class Begin { Now, AfterRepaint };
    void Anticipate(const std::function<void(TCanvas&)>& draw, Begin begin);
    // Masks prepared and not taken yet, and of them those begun.
    std::size_t PreparedMasks() const { return prepared_.size(); }
    std::size_t BegunMasks() const;

    // Everything the canvas holds: the record, its pixels and the pen. Putting a state back
    // shows exactly what was shown when it was taken.
    struct State {
        std::vector<TCanvasOp> ops;
        QImage image;
        TColor penColor = clBlack;
        int penWidth = 1;
        int penX = 0;
        int penY = 0;
    };
    State Save();
    void Restore(const State& state);

    // A point in what has been drawn since the last wipe, to go back to: a graph window marks the
    // canvas after every step of its run and steps back by rewinding to the mark before. Taking a
    // mark costs nothing; rewinding draws at most what was drawn since the latest picture kept
    // at or before it (the canvas keeps a few of the pictures it has rasterised on the way).
    struct Mark {
        std::uint64_t generation = 0;
        std::size_t ops = 0;
        TColor penColor = clBlack;
        int penWidth = 1;
        int penX = 0;
        int penY = 0;
    };
    Mark MarkHere() const;
    // The same, keeping the picture as it is now, so that a rewind to this mark or past it never
    // draws what came before it again (a run's start keeps its whole graph picture this way).
    Mark KeepHere();
    // Drops everything drawn after the mark. A mark taken before the last wipe or restore names
    // drawings that are gone: the canvas then stays as that left it, with the mark's pen.
    void Rewind(const Mark& mark);

    const std::vector<TCanvasOp>& Ops() const { return ops_; }
    // The drawings as pixels. Operations are recorded at once and rasterised when the image is
    // read, so that a square redrawn several times before the next repaint (every step of a run
    // redraws all of them) costs one drawing. Null until something is drawn, and again after a
    // wipe: sixteen forms of 800 by 600 pixels would otherwise hold 30 MB from start-up on.
    const QImage& Image();
    // Called by the form once it has repainted: every area reported before is on screen.
    void Painted();

    // Called by the form: the client size and device pixel ratio, the font and the palette
    // that system colours come from, and where to report changed areas.
    void Resize(int width, int height, qreal devicePixelRatio);
    void SetFont(const QFont& font) { font_ = font; }
    void SetPalette(const QPalette& palette) { palette_ = palette; }
    std::function<void(const QRect&)> OnChanged;

  private:
    QColor Resolve(TColor color) const;
    void Changed(const QRect& area);
    QImage& Surface();
    // Draws the operations recorded since the last rasterisation, or those before end.
    void Rasterise();
    void RasteriseTo(std::size_t end);
    // Where drawing the operation changes pixels, as the drawing reported it.
    static QRect AreaOf(const TCanvasOp& op, const QFontMetrics& metrics);

    QImage image_;
    // Operations before this index are in the image.
    std::size_t rasterised_ = 0;
    QSize pixels_{1, 1};
    qreal devicePixelRatio_ = 1;
    struct AreaHash {
        std::size_t operator()(const std::array<int, 4>& a) const noexcept;
    };
    // The areas reported since the last repaint. A step redraws the same squares again and
    // again; reporting each once keeps the window's pending region small, where Qt's region
    // arithmetic grows with the square of its number of rectangles.
    std::unordered_set<std::array<int, 4>, AreaHash> reported_;
    // Past a few hundred separate areas (a whole picture), one growing area is reported instead.
    QRect overflow_;
    // Where anything has been drawn since the last wipe: all that a wipe changes.
    QRect drawnBounds_;
    // The mask of a long run, for this image's size: the last one made, the one prepared, or a
    // new one.
    LineMask RunMask(LineRun run, QSize pixels, qreal devicePixelRatio);

    // The last long run of lines and its mask: a picture drawn again after a wipe lays the
    // mask over instead of stroking every line again.
    LineRun lastRun_;
    LineMask lastRunMask_;
    // Masks begun by Anticipate (or waiting for the next repaint to begin), with their runs.
    struct Prepared {
        LineRun run;
        QSize pixels;
        qreal devicePixelRatio = 1;
        std::shared_future<LineMask> mask;
    };
    static void BeginMask(Prepared& prepared);
    std::vector<Prepared> prepared_;
    QTimer beginPrepared_;
    QFont font_;
    QPalette palette_;
    std::vector<TCanvasOp> ops_;
    // Counts the wipes and restores: a mark of an earlier generation names lost drawings.
    std::uint64_t generation_ = 0;
    // Pictures rasterised on the way, each with the number of operations it holds, oldest first.
    struct Keyframe {
        std::size_t ops = 0;
        QImage image;
    };
    std::vector<Keyframe> keyframes_;
    void KeepKeyframe(std::size_t spacing);
    void NewGeneration();
    TColor penColor_ = clBlack;
    int penWidth_ = 1;
    int penX_ = 0;
    int penY_ = 0;
};
