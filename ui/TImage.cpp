// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TImage.h"

#include "ui/AccessibleRole.h"

#include <QPainter>
#include <QWidget>

namespace {
QImage WithTransparentWhite(const QImage& picture) {
    QImage transparent = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < transparent.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(transparent.scanLine(y));
        for (int x = 0; x < transparent.width(); ++x)
            if ((line[x] & 0xFFFFFF) == 0xFFFFFF)
                line[x] = qRgba(255, 255, 255, 0);
    }
    return transparent;
}
} // namespace

class PictureWidget : public QWidget {
  public:
    // The picture as given, and as shown: with its white turned transparent, made at the first
    // paint (a window full of pictures is built at start-up and shown, if ever, much later).
    QImage picture;
    QImage shown;

    QRect DrawnRect() const {
        if (picture.isNull())
            return {};
        QSize size = picture.size();
        if (size.width() > width() || size.height() > height())
            size.scale(this->size(), Qt::KeepAspectRatio);
        return QRect(QPoint(0, 0), size);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        if (picture.isNull())
            return;
        if (shown.isNull())
            shown = WithTransparentWhite(picture);
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(DrawnRect(), shown);
    }
};

TImage::TImage(TForm* owner, const std::string& name)
    : TControl(owner, name, new PictureWidget), picture_(static_cast<PictureWidget*>(Widget())) {
    // A screen reader announces a picture as one, by the name the window gives it.
    GiveAccessibleRole(picture_, QAccessible::Graphic);
    picture_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

TImage::~TImage() {
    TakeAccessibleRole(picture_);
}

void TImage::SetPicture(const QImage& picture) {
    picture_->picture = picture;
    picture_->shown = QImage();
    picture_->update();
}

QRect TImage::DrawnRect() const {
    return picture_->DrawnRect();
}
