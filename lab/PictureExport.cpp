// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/PictureExport.h"

#include "lab/CanvasSvg.h"
#include "ui/TForm.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

namespace {

// Exports the drawn part of a form's canvas as a raster image or as SVG. Both ways start from
// PictureArea, which unites the bounds of the recorded operations, adds this margin and clips to
// the window, so the two formats show the same section. The image is then copied from the canvas's
// pixels, while the SVG is written anew from the record with the window's palette and font.
constexpr int Margin = 10;

TColor ToColor(const QColor& color) {
    return RGB(color.red(), color.green(), color.blue());
}

QRect OpBounds(const TCanvasOp& op, const QFontMetrics& metrics) {
    if (op.kind == TCanvasOp::Kind::Text)
        return QRect(op.x1, op.y1, metrics.horizontalAdvance(QString::fromStdString(op.text)),
                     metrics.height());
    // Padding by the full pen width covers the stroke: a line from (10, 10) to (50, 10) of width 2
    // takes x 8 to 52 and y 8 to 12.
    const int pad = op.width;
    return QRect(QPoint(op.x1, op.y1), QPoint(op.x2, op.y2))
        .normalized()
        .adjusted(-pad, -pad, pad, pad);
}

} // namespace

QRect PictureArea(TForm& form) {
    const QWidget* window = form.ClientWidget();
    const QFontMetrics metrics(window->font());
    QRect area;
    for (const TCanvasOp& op : form.Canvas()->Ops())
        area |= OpBounds(op, metrics);
    if (area.isEmpty())
        return {};
    return area.adjusted(-Margin, -Margin, Margin, Margin).intersected(window->rect());
}

QImage PictureImage(TForm& form) {
    const QRect area = PictureArea(form);
    if (area.isEmpty())
        return {};
    const QWidget* window = form.ClientWidget();
    const QImage& canvas = form.Canvas()->Image();
    const qreal ratio = canvas.isNull() ? 1.0 : canvas.devicePixelRatio();
    // Sized in device pixels: an area of 200 by 100 at ratio 1.5 gives 300 by 150.
    QImage image((QSizeF(area.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(window->palette().color(QPalette::Window));
    if (!canvas.isNull()) {
        QPainter painter(&image);
        painter.drawImage(QPointF(0, 0), canvas,
                          QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

// Callers make sure first that PictureArea is not empty, as SavePicture does.
QByteArray PictureSvg(TForm& form) {
    const QRect area = PictureArea(form);
    const QWidget* window = form.ClientWidget();
    const QPalette palette = window->palette();
    SvgCanvasStyle style;
    style.left = area.left();
    style.top = area.top();
    style.width = area.width();
    style.height = area.height();
    style.background = ToColor(palette.color(QPalette::Window));
    style.resolve = [palette](TColor color) {
        if (color == clBtnHighlight)
            return ToColor(palette.color(QPalette::Light));
        if (color == clBtnShadow)
            return ToColor(palette.color(QPalette::Dark));
        return color;
    };
    const QFont font = window->font();
    style.fontFamily = QFontInfo(font).family().toStdString();
    // QFontInfo describes the font really in use and gives pixels even if the size was set in
    // points.
    style.fontPixelSize = QFontInfo(font).pixelSize();
    style.ascent = QFontMetrics(font).ascent();
    return QByteArray::fromStdString(CanvasSvg(form.Canvas()->Ops(), style));
}
