// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TForm.h"

#include "ui/FormWindow.h"
#include "ui/TControl.h"
#include "ui/TPopupMenu.h"
#include "ui/TScreen.h"

#include <QShortcut>

TForm::TForm(const std::string& name) : name_(name), window_(new FormWindow(this)) {
    window_->setObjectName(QString::fromStdString(name));
    canvas_.SetFont(window_->font());
    canvas_.SetPalette(window_->palette());
    canvas_.OnChanged = [this](const QRect& area) { window_->update(area); };
    ApplyBounds();
    Screen().Register({}, this);
}

TForm::~TForm() {
    Screen().Unregister({}, this);
    popupMenu_.reset();
    controls_.clear();
    delete window_;
}

TPopupMenu* TForm::PopupMenu() {
    if (!popupMenu_)
        popupMenu_ = std::make_unique<TPopupMenu>(window_);
    return popupMenu_.get();
}

QWidget* TForm::ClientWidget() const {
    return window_;
}

void TForm::SetLeft(int left) {
    SetBounds(left, top_, width_, height_);
}
void TForm::SetTop(int top) {
    SetBounds(left_, top, width_, height_);
}
void TForm::SetWidth(int width) {
    SetBounds(left_, top_, width, height_);
}
void TForm::SetHeight(int height) {
    SetBounds(left_, top_, width_, height);
}

void TForm::SetBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    ApplyBounds();
}

int TForm::ClientWidth() const {
    return qMax(0, width_ - frame_.left() - frame_.right());
}
int TForm::ClientHeight() const {
    return qMax(0, height_ - frame_.top() - frame_.bottom());
}

void TForm::ApplyBounds() {
    applying_ = true;
    window_->move(left_, top_);
    window_->resize(ClientWidth(), ClientHeight());
    applying_ = false;
    SyncCanvasSize();
}

void TForm::SyncCanvasSize() {
    canvas_.Resize(window_->width(), window_->height(), window_->devicePixelRatioF());
}

void TForm::SystemMovedOrResized() {
    if (applying_ || !window_->isVisible())
        return;
    const QRect outer = window_->frameGeometry();
    const QRect inner = window_->geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    if (frame != frame_) {
        // The window manager has framed the window: keep the outer size the program asked for.
        // Only the size is applied again; moving it as well would make some managers shift it.
        frame_ = frame;
        applying_ = true;
        window_->resize(ClientWidth(), ClientHeight());
        applying_ = false;
        SyncCanvasSize();
        return;
    }
    left_ = outer.left();
    top_ = outer.top();
    width_ = outer.width();
    height_ = outer.height();
}

void TForm::SetCaption(const std::string& caption) {
    caption_ = caption;
    window_->setWindowTitle(QString::fromStdString(caption));
    window_->setAccessibleName(QString::fromStdString(caption));
}

void TForm::SetTabGroup(TControl* leader, const std::vector<TControl*>& followers) {
    for (const TControl* follower : followers)
        tabLeaders_.emplace_back(follower->Widget(), leader->Widget());
}

bool TForm::Visible() const {
    return Screen().IsShown(this);
}
void TForm::Show() {
    Screen().ShowForm({}, this);
}
void TForm::Hide() {
    Screen().HideForm({}, this);
}
void TForm::AddShortcut(const std::string& keys, std::function<void()> handler) {
    auto* shortcut = new QShortcut(QKeySequence(QString::fromStdString(keys)), window_);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, std::move(handler));
}

void TForm::Close() {
    Screen().CloseForm({}, this);
}
