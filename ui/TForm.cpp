// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TForm.h"

#include "ui/FormWindow.h"
#include "ui/ScreenBoxOf.h"
#include "ui/SpokenWindowName.h"
#include "ui/TControl.h"
#include "ui/TPopupMenu.h"
#include "ui/TScreen.h"

#include <QApplication>
#include <QShortcut>
#include <QWindow>

TForm::TForm(const std::string& name) : name_(name), window_(new FormWindow(this)) {
    window_->setObjectName(QString::fromStdString(name));
    canvas_.SetFont(window_->font());
    canvas_.SetPalette(window_->palette());
    canvas_.OnChanged = [this](const QRect& area) { window_->update(area); };
    ApplyBounds();
    Screen().Register({}, this);
    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()))
        QObject::connect(
            application, &QApplication::focusChanged, window_, [this](QWidget*, QWidget* now) {
                if (OnFocusMoved && now && window_->isAncestorOf(now))
                    OnFocusMoved(QRect(now->mapTo(window_, QPoint(0, 0)), now->size()));
            });
}

TForm::~TForm() {
    Screen().Unregister({}, this);
    popupMenu_.reset();
    controls_.clear();
    delete window_;
}

void TForm::SetRole(FormRole role) {
    role_ = role;
    window_->setAttribute(Qt::WA_ShowWithoutActivating, role == FormRole::Accessory);
}

// A dialog-type window that Qt knows as the owner's child is transient for it (window managers keep
// it above its owner), whatever native window each show makes.
void TForm::SetOwner(TForm* owner) {
    owner_ = owner;
    const Qt::WindowFlags kind = owner ? Qt::Dialog : Qt::Window;
    window_->setParent(owner ? owner->window_ : nullptr,
                       (window_->windowFlags() & ~Qt::WindowType_Mask) | kind);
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

namespace {
// The frame that the window manager last put around a window of the program. Every window of the
// program gets the same decorations, so a window that has not been framed yet is placed with this
// frame in mind and lands at its place at once instead of moving once the manager reports.
QMargins knownFrame;
// How many times a window is put back when the window system leaves it elsewhere than asked
// before the window system's word is taken: a manager that insists must not make us fight it.
constexpr int PlacementRetries = 2;
} // namespace

QMargins TForm::KnownFrame() {
    return knownFrame;
}

QRect TForm::ClientRect() const {
    return QRect(left_ + frame_.left(), top_ + frame_.top(), ClientWidth(), ClientHeight());
}

void TForm::ApplyBounds() {
    if (frame_.isNull())
        frame_ = knownFrame;
    // The client area's place, not the frame's: Qt then asks the window manager for static
    // gravity, and the window lands where it is put whatever the manager has reported so far.
    requested_ = ClientRect();
    // A visible window already where it belongs gets no report; a later one is the user's.
    retries_ = window_->isVisible() && window_->geometry() == requested_ ? PlacementRetries : 0;
    applying_ = true;
    window_->setGeometry(requested_);
    applying_ = false;
    SyncCanvasSize();
}

void TForm::SyncCanvasSize() {
    canvas_.Resize(window_->width(), window_->height(), window_->devicePixelRatioF());
}

void TForm::SystemMovedOrResized() {
    if (applying_ || !window_->isVisible())
        return;
    // The platform window's margins, not the widget's frame geometry: the widget learns of a
    // new frame only with its next move, and a window placed where it belongs does not move.
    const QMargins frame =
        window_->windowHandle() ? window_->windowHandle()->frameMargins() : QMargins();
    const QRect inner = window_->geometry();
    const QRect outer = inner.marginsAdded(frame);
    if (!frame.isNull() && frame != frame_) {
        // The window manager has framed the window: keep the outer bounds the program asked for.
        frame_ = frame;
        knownFrame = frame;
        ApplyBounds();
        return;
    }
    // Under a scale factor the window system rounds the client area it reports to logical
    // pixels: a window within a pixel of its place is there, and keeps the bounds it was given.
    if (SamePlace(ScreenBoxOf(inner), ScreenBoxOf(requested_), PlacementTolerance)) {
        retries_ = PlacementRetries;
        return;
    }
    // While the window system has not yet answered the program's own placement, what it reports
    // is a passing state (a window being framed, or its native window made again for the page
    // view): put the window back rather than take it as the form's bounds.
    if (retries_ < PlacementRetries) {
        const int retries = retries_ + 1;
        ApplyBounds();
        retries_ = retries;
        return;
    }
    // The user moved or resized the window.
    left_ = outer.left();
    top_ = outer.top();
    width_ = outer.width();
    height_ = outer.height();
    requested_ = inner;
}

void TForm::SetCaption(const std::string& caption) {
    caption_ = caption;
    window_->setWindowTitle(QString::fromStdString(caption));
    window_->setAccessibleName(QString::fromStdString(SpokenWindowName(caption)));
}

void TForm::SetTabGroup(TControl* leader, const std::vector<TControl*>& followers) {
    for (const TControl* follower : followers)
        tabLeaders_.emplace_back(follower->Widget(), leader->Widget());
}

bool TForm::Visible() const {
    return Screen().IsShown(this);
}
void TForm::Hidden(Badge<TScreen>) {
    for (const std::unique_ptr<TControl>& control : controls_)
        control->FormHidden({});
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
