// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FirstShow.h"

#include <QEvent>
#include <QWidget>

namespace {
// Watches one widget for its first show; it goes with the widget, or once it has run.
class ShowWatch : public QObject {
  public:
    ShowWatch(QWidget* widget, std::function<void()> action)
        : QObject(widget), action_(std::move(action)) {
        widget->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            const std::function<void()> action = std::move(action_);
            deleteLater();
            action();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> action_;
};
} // namespace

void WhenFirstShown(QWidget* widget, std::function<void()> action) {
    if (widget->isVisible())
        action();
    else
        new ShowWatch(widget, std::move(action));
}
