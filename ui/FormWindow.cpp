#include "ui/FormWindow.h"

#include "ui/TForm.h"
#include "ui/TScreen.h"

#include <QCloseEvent>
#include <QPainter>

FormWindow::FormWindow(TForm* form) : QWidget(nullptr, Qt::Window), form_(form) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool FormWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        Screen().SystemActivated(form_);
    return QWidget::event(event);
}

void FormWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    painter.drawImage(QPoint(0, 0), form_->canvas_.Image());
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
