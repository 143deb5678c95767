// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FirstEvent.h"

#include <QWidget>

namespace {
// Watches one widget for the first event of a type; it goes with the widget, or once it has run.
class FirstEventWatch : public QObject {
  public:
    FirstEventWatch(QWidget* widget, QEvent::Type type, std::function<void()> action)
        : QObject(widget), type_(type), action_(std::move(action)) {
        widget->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == type_) {
            watched->removeEventFilter(this);
            const std::function<void()> action = std::move(action_);
            deleteLater();
            action();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QEvent::Type type_;
    std::function<void()> action_;
};
} // namespace

void WhenFirstEvent(QWidget* widget, QEvent::Type type, std::function<void()> action) {
    new FirstEventWatch(widget, type, std::move(action));
}

void WhenFirstShown(QWidget* widget, std::function<void()> action) {
    if (widget->isVisible())
        action();
    else
        WhenFirstEvent(widget, QEvent::Show, std::move(action));
}
