#include "ui/FormWindow.h"

#include "ui/ReadingOrder.h"
#include "ui/TForm.h"
#include "ui/TPopupMenu.h"
#include "ui/TScreen.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QPainter>

#include <set>
#include <vector>

namespace {
// The form windows that exist. Qt asks the accessibility factory about every object, some of
// them half made or half destroyed, so the factory looks a window up instead of casting.
std::set<const QObject*>& FormWindows() {
    static std::set<const QObject*> windows;
    return windows;
}

// Screen readers announce windows by their role: a plain widget would be a "filler".
QAccessibleInterface* FormWindowAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String("QWidget") || !FormWindows().contains(object))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

// The widget that takes the focus for a control: the control itself, or the first part of a
// compound control (the page view inside the web-page control) that Tab can reach.
QWidget* TabStop(QWidget* control) {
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
    static const bool accessibleRoleInstalled = [] {
        QAccessible::installFactory(FormWindowAccessible);
        return true;
    }();
    (void)accessibleRoleInstalled;
    FormWindows().insert(this);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

FormWindow::~FormWindow() {
    FormWindows().erase(this);
}

bool FormWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        Screen().SystemActivated({}, form_);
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

bool FormWindow::focusNextPrevChild(bool next) {
    std::vector<QWidget*> controls;
    std::vector<QWidget*> stops;
    std::vector<ControlBox> boxes;
    for (QObject* child : children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control)
            continue;
        if (QWidget* stop = TabStop(control)) {
            controls.push_back(control);
            stops.push_back(stop);
            boxes.push_back({control->x(), control->y(), control->width(), control->height()});
        }
    }
    if (stops.empty())
        return QWidget::focusNextPrevChild(next);
    const std::vector<std::size_t> order = ReadingOrder(boxes);
    const QWidget* focus = focusWidget();
    std::size_t pick = next ? 0 : order.size() - 1;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const QWidget* control = controls[order[i]];
        if (focus && (control == focus || control->isAncestorOf(focus))) {
            pick = next ? (i + 1) % order.size() : (i + order.size() - 1) % order.size();
            break;
        }
    }
    stops[order[pick]]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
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
    form_->SyncCanvasSize();
    form_->SystemMovedOrResized();
}
