#include "ui/TImage.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QWidget>

#include <set>

class PictureWidget : public QWidget {
  public:
    QImage picture;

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
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(DrawnRect(), picture);
    }
};

namespace {
// The pictures of the toolkit, looked up by the accessibility factory (see FormWindow.cpp).
std::set<const QObject*>& Pictures() {
    static std::set<const QObject*> pictures;
    return pictures;
}

// A screen reader announces a picture as one, by the name the window gives it.
QAccessibleInterface* PictureAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String("QWidget") || !Pictures().contains(object))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
}
} // namespace

TImage::TImage(TForm* owner, const std::string& name)
    : TControl(owner, name, new PictureWidget), picture_(static_cast<PictureWidget*>(Widget())) {
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(PictureAccessible);
        return true;
    }();
    (void)accessibleInstalled;
    Pictures().insert(picture_);
    picture_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

TImage::~TImage() {
    Pictures().erase(picture_);
}

void TImage::SetPicture(const QImage& picture) {
    QImage transparent = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < transparent.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(transparent.scanLine(y));
        for (int x = 0; x < transparent.width(); ++x)
            if ((line[x] & 0xFFFFFF) == 0xFFFFFF)
                line[x] = qRgba(255, 255, 255, 0);
    }
    picture_->picture = transparent;
    picture_->update();
}

QRect TImage::DrawnRect() const {
    return picture_->DrawnRect();
}
