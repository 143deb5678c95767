#include "ui/TCanvas.h"

#include <QPainter>

#include <map>
#include <utility>

namespace {
// Beyond this many areas since the last repaint, reporting starts afresh: more duplicates
// reach the window then, but the record cannot grow while a hidden form is drawn on.
constexpr std::size_t MaxReportedAreas = 4096;

using RectKey = std::array<int, 5>;

RectKey KeyOf(const TCanvasOp& op) {
    const QRect r = QRect(QPoint(op.x1, op.y1), QPoint(op.x2, op.y2)).normalized();
    return {r.left(), r.top(), r.right(), r.bottom(), op.width};
}

std::array<int, 4> SegmentOf(const TCanvasOp& op) {
    std::pair from{op.x1, op.y1}, to{op.x2, op.y2};
    if (to < from)
        std::swap(from, to);
    return {from.first, from.second, to.first, to.second};
}
} // namespace

TCanvas::TCanvas() = default;

QImage& TCanvas::Surface() {
    if (image_.isNull()) {
        image_ = QImage(pixels_, QImage::Format_ARGB32_Premultiplied);
        image_.fill(Qt::transparent);
        image_.setDevicePixelRatio(devicePixelRatio_);
    }
    return image_;
}

QColor TCanvas::Resolve(TColor color) const {
    if (color == clBtnHighlight)
        return palette_.color(QPalette::Light);
    if (color == clBtnShadow)
        return palette_.color(QPalette::Dark);
    return QColor((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
}

void TCanvas::Changed(const QRect& area) {
    if (!OnChanged)
        return;
    if (reported_.size() >= MaxReportedAreas)
        reported_.clear();
    if (reported_.insert({area.x(), area.y(), area.width(), area.height()}).second)
        OnChanged(area);
}

void TCanvas::Resize(int width, int height, qreal devicePixelRatio) {
    const QSize pixels(qMax(1, qCeil(width * devicePixelRatio)),
                       qMax(1, qCeil(height * devicePixelRatio)));
    if (pixels_ == pixels && qFuzzyCompare(devicePixelRatio_, devicePixelRatio))
        return;
    // What was drawn at the old size stays clipped to it.
    Rasterise();
    pixels_ = pixels;
    devicePixelRatio_ = devicePixelRatio;
    if (image_.isNull())
        return;
    QImage resized(pixels, QImage::Format_ARGB32_Premultiplied);
    resized.fill(Qt::transparent);
    resized.setDevicePixelRatio(devicePixelRatio);
    if (qFuzzyCompare(image_.devicePixelRatio(), devicePixelRatio)) {
        QPainter p(&resized);
        p.drawImage(0, 0, image_);
    }
    image_ = resized;
}

const QImage& TCanvas::Image() {
    Rasterise();
    return image_;
}

// Two shortcuts leave the pixels exactly as drawing every operation in order would:
// - A rectangle is skipped when a later one has the same bounds and pen width: that one paints
//   the very same pixels, opaquely, over whatever was drawn in between.
// - Within a run of lines of one pen, with nothing else drawn in between, a segment already
//   drawn (either way round) is skipped: opaque lines of one pen leave the same pixels whatever
//   their order and direction, and the picture draws each edge both ways.
void TCanvas::Rasterise() {
    if (rasterised_ >= ops_.size())
        return;
    std::map<RectKey, std::size_t> lastRectangle;
    for (std::size_t i = rasterised_; i < ops_.size(); ++i)
        if (ops_[i].kind == TCanvasOp::Kind::Rectangle)
            lastRectangle[KeyOf(ops_[i])] = i;

    QPainter p(&Surface());
    const QFontMetrics metrics(font_);
    p.setFont(font_);
    std::set<std::array<int, 4>> lineRun;
    TColor runColor = clBlack;
    int runWidth = 0;
    for (std::size_t i = rasterised_; i < ops_.size(); ++i) {
        const TCanvasOp& op = ops_[i];
        const QColor color = Resolve(op.color);
        switch (op.kind) {
        case TCanvasOp::Kind::Line:
            if (op.color != runColor || op.width != runWidth) {
                lineRun.clear();
                runColor = op.color;
                runWidth = op.width;
            }
            if (!lineRun.insert(SegmentOf(op)).second && color.alpha() == 255)
                break;
            p.setPen(QPen(color, op.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawLine(op.x1, op.y1, op.x2, op.y2);
            break;
        case TCanvasOp::Kind::Rectangle: {
            lineRun.clear();
            runWidth = 0;
            const auto last = lastRectangle.find(KeyOf(op));
            if (last->second != i && Resolve(ops_[last->second].color).alpha() == 255)
                break;
            p.setPen(QPen(color, op.width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            p.setBrush(Qt::white);
            p.drawRect(QRect(QPoint(op.x1, op.y1), QPoint(op.x2, op.y2)).normalized());
            break;
        }
        case TCanvasOp::Kind::Text:
            lineRun.clear();
            runWidth = 0;
            p.setPen(Qt::black);
            p.drawText(op.x1, op.y1 + metrics.ascent(), QString::fromStdString(op.text));
            break;
        }
    }
    rasterised_ = ops_.size();
}

void TCanvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void TCanvas::LineTo(int x, int y) {
    ops_.push_back({TCanvasOp::Kind::Line, penColor_, penWidth_, penX_, penY_, x, y, {}});
    const int pad = penWidth_ + 1;
    Changed(QRect(QPoint(penX_, penY_), QPoint(x, y)).normalized().adjusted(-pad, -pad, pad, pad));
    penX_ = x;
    penY_ = y;
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    ops_.push_back({TCanvasOp::Kind::Rectangle, penColor_, penWidth_, x1, y1, x2, y2, {}});
    const QRect r = QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized();
    const int pad = penWidth_ + 1;
    Changed(r.adjusted(-pad, -pad, pad, pad));
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    ops_.push_back({TCanvasOp::Kind::Text, clBlack, penWidth_, x, y, x, y, text});
    const QFontMetrics metrics(font_);
    Changed(QRect(x, y, metrics.horizontalAdvance(QString::fromStdString(text)) + 2,
                  metrics.height() + 2));
}

TCanvas::State TCanvas::Save() {
    Rasterise();
    return {ops_, image_, penColor_, penWidth_, penX_, penY_};
}

void TCanvas::Restore(const State& state) {
    const QRect all(QPoint(0, 0), QSizeF(QSizeF(pixels_) / devicePixelRatio_).toSize());
    ops_ = state.ops;
    image_ = state.image;
    // A state saved at another size is drawn again at this one.
    const bool sameSize = image_.isNull() || image_.size() == pixels_;
    rasterised_ = sameSize ? ops_.size() : 0;
    if (!sameSize)
        image_ = QImage();
    penColor_ = state.penColor;
    penWidth_ = state.penWidth;
    penX_ = state.penX;
    penY_ = state.penY;
    reported_.clear();
    Changed(all);
}

void TCanvas::Wipe() {
    ops_.clear();
    rasterised_ = 0;
    if (image_.isNull())
        return;
    const QRect all(QPoint(0, 0), image_.deviceIndependentSize().toSize());
    image_ = QImage();
    Changed(all);
}
