#pragma once

#include "ui/TCanvasOp.h"

#include <QFont>
#include <QImage>
#include <QPalette>

#include <functional>
#include <string>
#include <vector>

// A form's drawing surface. What is drawn goes into a retained image the size of the client
// area, painted over the form's background and under its controls, and into a record of the
// operations since the last wipe, which tests read.
class TCanvas {
  public:
    TCanvas();

    void SetPenColor(TColor color) { penColor_ = color; }
    TColor PenColor() const { return penColor_; }
    void SetPenWidth(int width) { penWidth_ = width < 1 ? 1 : width; }
    int PenWidth() const { return penWidth_; }

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Rectangle(int x1, int y1, int x2, int y2);
    void TextOut(int x, int y, const std::string& text);

    // Forgets every drawing: the image turns transparent and the record empties.
    void Wipe();

    const std::vector<TCanvasOp>& Ops() const { return ops_; }
    const QImage& Image() const { return image_; }

    // Called by the form: the client size and device pixel ratio, the font and the palette
    // that system colours come from, and where to report changed areas.
    void Resize(int width, int height, qreal devicePixelRatio);
    void SetFont(const QFont& font) { font_ = font; }
    void SetPalette(const QPalette& palette) { palette_ = palette; }
    std::function<void(const QRect&)> OnChanged;

  private:
    QColor Resolve(TColor color) const;
    void Changed(const QRect& area);

    QImage image_;
    QFont font_;
    QPalette palette_;
    std::vector<TCanvasOp> ops_;
    TColor penColor_ = clBlack;
    int penWidth_ = 1;
    int penX_ = 0;
    int penY_ = 0;
};
