// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TPaintBox.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

// Shows a TPaintBox's canvas through a movable view and feeds left-button input back to it.
// Invalidate has OnPaint draw the canvas; a paint event only copies the finished image, shifted by
// the view origin. Mouse positions are shifted the opposite way before UserPress, UserDrag and
// UserRelease pass them to the handlers. Widget and owner point at each other, so the owner's
// destructor calls Forget, after which the widget just paints white.
class PaintBoxWidget : public QWidget {
  public:
    explicit PaintBoxWidget(TPaintBox* owner) : owner_(owner) {
        // Qt no longer erases the background, so paintEvent must fill its whole area itself,
        // including any part the canvas does not cover.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    void Forget() { owner_ = nullptr; }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), Qt::white);
        if (!owner_)
            return;
        const QImage& image = owner_->canvas_.Image();
        if (!image.isNull())
            painter.drawImage(QPoint(-owner_->viewLeft_, -owner_->viewTop_), image);
        owner_->canvas_.Painted();
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (owner_ && event->button() == Qt::LeftButton)
            owner_->UserPress(X(event), Y(event));
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        // A move event has no button of its own; the held ones are in buttons().
        if (owner_ && (event->buttons() & Qt::LeftButton))
            owner_->UserDrag(X(event), Y(event));
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (owner_ && event->button() == Qt::LeftButton)
            owner_->UserRelease(X(event), Y(event));
    }

  private:
    // With viewLeft_ at 100, a mouse position of 12.6 rounds to 13 and becomes canvas column 113.
    int X(QMouseEvent* event) const { return qRound(event->position().x()) + owner_->viewLeft_; }
    int Y(QMouseEvent* event) const { return qRound(event->position().y()) + owner_->viewTop_; }

    TPaintBox* owner_;
};

TPaintBox::TPaintBox(TForm* owner, const std::string& name)
    : TControl(owner, name, new PaintBoxWidget(this)),
      box_(static_cast<PaintBoxWidget*>(Widget())) {
    canvas_.SetFont(box_->font());
    canvas_.SetPalette(box_->palette());
    canvas_.OnChanged = [this](const QRect& area) {
        // The area comes in canvas coordinates: a change at column 150 with viewLeft_ at 100
        // repaints from column 50 of the box.
        box_->update(area.translated(-viewLeft_, -viewTop_));
    };
    SyncCanvasSize();
}

TPaintBox::~TPaintBox() {
    box_->Forget();
}

void TPaintBox::SetCanvasSize(int width, int height) {
    canvasWidth_ = width;
    canvasHeight_ = height;
    SyncCanvasSize();
}

// Moving the view needs no OnPaint, since the whole canvas is already drawn; the origin is taken
// as given, without limiting it to the canvas.
void TPaintBox::SetViewOrigin(int left, int top) {
    viewLeft_ = left;
    viewTop_ = top;
    box_->update();
}

void TPaintBox::BoundsChanged() {
    SyncCanvasSize();
}

void TPaintBox::SyncCanvasSize() {
    // Each dimension falls back separately: a canvas set to 800 by 0 in a box of 300 by 200
    // becomes 800 by 200.
    const int width = canvasWidth_ > 0 ? canvasWidth_ : Width();
    const int height = canvasHeight_ > 0 ? canvasHeight_ : Height();
    canvas_.Resize(width, height, box_->devicePixelRatioF());
}

void TPaintBox::Invalidate() {
    canvas_.Wipe();
    if (OnPaint)
        OnPaint(canvas_);
    box_->update();
}

void TPaintBox::UserPress(int x, int y) {
    if (OnMouseDown)
        OnMouseDown(x, y);
}
void TPaintBox::UserDrag(int x, int y) {
    if (OnMouseMove)
        OnMouseMove(x, y);
}
void TPaintBox::UserRelease(int x, int y) {
    if (OnMouseUp)
        OnMouseUp(x, y);
}
