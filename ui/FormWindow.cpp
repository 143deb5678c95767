// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FormWindow.h"

#include "ui/AccessibleRole.h"
#include "ui/FocusRing.h"
#include "ui/FrameReport.h"
#include "ui/ReadingOrder.h"
#include "ui/TForm.h"
#include "ui/TPopupMenu.h"
#include "ui/TScreen.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QPainter>
#include <QShortcut>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <vector>

namespace {
// The widget that takes the focus for a control: the control itself, or the first part of a
// compound control (the page view inside the web-page control) that Tab can reach.
QWidget* TabStop(QWidget* control) {
    // Visibility is taken relative to the window, so the controls of a form that is still hidden
    // count as well.
    if (control->isWindow() || !control->isVisibleTo(control->window()) || !control->isEnabled())
        return nullptr;
    if (control->focusPolicy() & Qt::TabFocus)
        return control;
    for (QWidget* part : control->findChildren<QWidget*>())
        if ((part->focusPolicy() & Qt::TabFocus) && !part->isWindow() &&
            part->isVisibleTo(control) && part->isEnabled())
            return part;
    return nullptr;
}
} // namespace

FormWindow::FormWindow(TForm* form) : QWidget(nullptr, Qt::Window), form_(form) {
    // Screen readers announce the window as one; a plain widget would be a "filler".
    GiveAccessibleRole(this, QAccessible::Window);
    // Qt leaves the background uncleared, so paintEvent has to cover the whole exposed rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    // OnEscape is looked up at each press, so it may be set or replaced after the window is made.
    QObject::connect(escape, &QShortcut::activated, [this] {
        if (form_->OnEscape)
            form_->OnEscape();
    });
    focusRing_ = new FocusRing(this);
}

void FormWindow::ReleaseNativeWindow() {
    // A visible window keeps its native window; a hidden one that has none yet has nothing to give
    // back.
    if (!isVisible() && testAttribute(Qt::WA_WState_Created))
        destroy();
}

FormWindow::~FormWindow() {
    TakeAccessibleRole(this);
}

bool FormWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        Screen().SystemActivated({}, form_);
        // A window that has no focus yet, or whose focused control has gone, gives it to its
        // first control in reading order, as Tab would; Qt would take the first one created.
        const QWidget* focus = focusWidget();
        if (!focus || !focus->isVisibleTo(this)) {
            const TabChain chain = Chain();
            // The order holds indices into stops; with no stop at all the focus stays as it was.
            if (!chain.stops.empty())
                chain.stops[chain.order.front()]->setFocus(Qt::ActiveWindowFocusReason);
        }
    }
    return QWidget::event(event);
}

void FormWindow::contextMenuEvent(QContextMenuEvent* event) {
    TPopupMenu* menu = form_->PopupMenu();
    if (menu->Empty()) {
        QWidget::contextMenuEvent(event);
        return;
    }
    menu->Popup(event->globalPos());
    event->accept();
}

FormWindow::TabChain FormWindow::Chain() const {
    TabChain chain;
    std::vector<ControlBox> boxes;
    for (QObject* child : children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control)
            continue;
        if (QWidget* stop = TabStop(control)) {
            // The three lists grow together, so one index names the same control in each. The box
            // is that of the control, not of the part inside it that takes the focus.
            chain.controls.push_back(control);
            chain.stops.push_back(stop);
            boxes.push_back({control->x(), control->y(), control->width(), control->height()});
        }
    }
    std::vector<std::optional<std::size_t>> leaderOf(chain.controls.size());
    const auto at = [&](const QWidget* w) {
        return std::find(chain.controls.begin(), chain.controls.end(), w) - chain.controls.begin();
    };
    // A pair counts only while both its controls are in the chain: at() gives the list's size for
    // a missing one, and the follower then gets no leader.
    for (const auto& [follower, leader] : form_->tabLeaders_) {
        const auto f = at(follower), l = at(leader);
        if (f < std::ssize(chain.controls) && l < std::ssize(chain.controls))
            leaderOf[f] = static_cast<std::size_t>(l);
    }
    chain.order = FollowLeaders(ReadingOrder(boxes), leaderOf);
    return chain;
}

// Builds the chain anew on each Tab, so controls shown, hidden, enabled or moved since the last
// one are taken into account.
bool FormWindow::focusNextPrevChild(bool next) {
    const TabChain chain = Chain();
    if (chain.stops.empty())
        return QWidget::focusNextPrevChild(next);
    const std::vector<std::size_t>& order = chain.order;
    const QWidget* focus = focusWidget();
    // Stands when the focus lies on none of the chain's controls: Tab starts at the first,
    // Shift+Tab at the last.
    std::size_t pick = next ? 0 : order.size() - 1;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const QWidget* control = chain.controls[order[i]];
        if (focus && (control == focus || control->isAncestorOf(focus))) {
            // Wraps at both ends. With three controls, Shift+Tab from the first gives (0 + 3 - 1)
            // % 3 = 2, the last; adding the size before subtracting keeps the unsigned index from
            // wrapping below zero.
            pick = next ? (i + 1) % order.size() : (i + order.size() - 1) % order.size();
            break;
        }
    }
    chain.stops[order[pick]]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void FormWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    painter.drawImage(QPoint(0, 0), form_->canvas_.Image());
    form_->canvas_.Painted();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The toolkit decides what a close means: the main form quits, others hide.
    event->ignore();
    form_->Close();
}

void FormWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    form_->SystemMovedOrResized();
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The canvas is synced before OnResize runs, so a handler that draws finds it already matched
    // to the new size.
    form_->SyncCanvasSize();
    form_->SystemMovedOrResized();
    if (form_->OnResize)
        form_->OnResize();
}

void FormWindow::wheelEvent(QWheelEvent* event) {
    if (!form_->OnMouseWheel) {
        QWidget::wheelEvent(event);
        return;
    }
    form_->OnMouseWheel(event->angleDelta().x(), event->angleDelta().y());
    event->accept();
}

bool FormWindow::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    // Qt handles the event only after this returns, so the look at the frame waits for the event
    // loop; with the window as context, the call is dropped if the window goes first.
    if (MayReportFrame(eventType, message))
        QTimer::singleShot(0, this, [this] { form_->SystemMovedOrResized(); });
    return QWidget::nativeEvent(eventType, message, result);
}
