#include "ui/TCanvas.h"

#include <QPainter>

TCanvas::TCanvas() {
    image_ = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
    image_.fill(Qt::transparent);
}

QColor TCanvas::Resolve(TColor color) const {
    if (color == clBtnHighlight)
        return palette_.color(QPalette::Light);
    if (color == clBtnShadow)
        return palette_.color(QPalette::Dark);
    return QColor((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
}

void TCanvas::Changed(const QRect& area) {
    if (OnChanged)
        OnChanged(area);
}

void TCanvas::Resize(int width, int height, qreal devicePixelRatio) {
    const QSize pixels(qMax(1, qCeil(width * devicePixelRatio)),
                       qMax(1, qCeil(height * devicePixelRatio)));
    if (image_.size() == pixels && qFuzzyCompare(image_.devicePixelRatio(), devicePixelRatio))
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

void TCanvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void TCanvas::LineTo(int x, int y) {
    ops_.push_back({TCanvasOp::Kind::Line, penColor_, penWidth_, penX_, penY_, x, y, {}});
    QPainter p(&image_);
    p.setPen(QPen(Resolve(penColor_), penWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(penX_, penY_, x, y);
    const int pad = penWidth_ + 1;
    Changed(QRect(QPoint(penX_, penY_), QPoint(x, y)).normalized().adjusted(-pad, -pad, pad, pad));
    penX_ = x;
    penY_ = y;
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    ops_.push_back({TCanvasOp::Kind::Rectangle, penColor_, penWidth_, x1, y1, x2, y2, {}});
    QPainter p(&image_);
    p.setPen(QPen(Resolve(penColor_), penWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::white);
    const QRect r = QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized();
    p.drawRect(r);
    const int pad = penWidth_ + 1;
    Changed(r.adjusted(-pad, -pad, pad, pad));
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    ops_.push_back({TCanvasOp::Kind::Text, clBlack, penWidth_, x, y, x, y, text});
    QPainter p(&image_);
    p.setFont(font_);
    p.setPen(Qt::black);
    const QString s = QString::fromStdString(text);
    const QFontMetrics metrics(font_);
    p.drawText(x, y + metrics.ascent(), s);
    Changed(QRect(x, y, metrics.horizontalAdvance(s) + 2, metrics.height() + 2));
}

void TCanvas::Wipe() {
    ops_.clear();
    image_.fill(Qt::transparent);
    Changed(QRect(QPoint(0, 0), image_.deviceIndependentSize().toSize()));
}
