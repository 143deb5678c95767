// SPDX-License-Identifier: GPL-3.0-or-later
#include "linear/PipePictures.h"

#include <QPainter>
#include <QPen>

namespace PipePictures {

namespace {

constexpr int LineWidth = 3;
// The walls' rows and the closed end's columns, measured from the picture's edges.
constexpr int WallInset = 10;
constexpr int EndInset = 0;
// The tip keeps close to the picture's edge; the tail stops short of the other edge so that the
// arrow at a pipe's left end leaves a gap before the row title.
constexpr int TipInset = 4;
constexpr int TailInset = 16;
// The head's slanting strokes are a pixel wider than the straight lines, so that they stay
// unbroken when the picture is scaled down.
constexpr int HeadStroke = LineWidth + 1;
constexpr int HeadLength = 42;
constexpr int HeadSpread = 34;

QImage Blank(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

// Antialiasing stays off so the picture holds pure black and pure white only, and the white,
// which the image control makes transparent, leaves no pale fringe around the lines.
void Bar(QImage& picture, int left, int top, int width, int height) {
    QPainter painter(&picture);
    painter.fillRect(left, top, width, height, Qt::black);
}

enum class LeftEnd { Closed, Open };

QImage Pipe(LeftEnd leftEnd) {
    QImage picture = Blank(PipeWidth, PipeHeight);
    const int bottomWall = PipeHeight - WallInset - LineWidth;
    Bar(picture, 0, WallInset, PipeWidth, LineWidth);
    Bar(picture, 0, bottomWall, PipeWidth, LineWidth);
    if (leftEnd == LeftEnd::Closed)
        Bar(picture, EndInset, WallInset, LineWidth, bottomWall + LineWidth - WallInset);
    return picture;
}

QImage Arrow() {
    QImage picture = Blank(ArrowWidth, ArrowHeight);
    const int middle = ArrowHeight / 2;
    Bar(picture, TipInset, middle - 1, ArrowWidth - TipInset - TailInset, LineWidth);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, HeadStroke, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(TipInset, middle, TipInset + HeadLength, middle - HeadSpread);
    painter.drawLine(TipInset, middle, TipInset + HeadLength, middle + HeadSpread);
    return picture;
}

} // namespace

QImage ClosedPipe() {
    return Pipe(LeftEnd::Closed);
}
QImage OpenPipe() {
    return Pipe(LeftEnd::Open);
}
QImage ArrowLeft() {
    return Arrow();
}
QImage ArrowRight() {
    return Arrow().mirrored(true, false);
}

} // namespace PipePictures
