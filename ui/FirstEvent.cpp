// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FirstEvent.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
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

// Watches every event of the application until its action has run.
class FirstPaintWork : public QObject {
  public:
    FirstPaintWork(QWidget* widget, std::function<void()> action)
        : QObject(QCoreApplication::instance()), widget_(widget), action_(std::move(action)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Paint:
            if (!painted_ && watched == widget_) {
                painted_ = true;
                // The paint reaches the screen when the repaint that sent this event ends.
                QTimer::singleShot(0, this, [this] { Run(); });
            }
            break;
        case QEvent::MetaCall:
            // After the paint, the action is itself the next queued call but for those queued
            // by the paint's own handling.
            if (!painted_)
                Run();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
        case QEvent::Drop:
        case QEvent::InputMethod:
        case QEvent::Timer:
            Run();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    void Run() {
        if (!action_)
            return;
        QCoreApplication::instance()->removeEventFilter(this);
        const std::function<void()> action = std::move(action_);
        action_ = nullptr;
        deleteLater();
        action();
    }

    QPointer<QWidget> widget_;
    std::function<void()> action_;
    bool painted_ = false;
};
} // namespace

void AfterFirstPaint(QWidget* widget, std::function<void()> action) {
    new FirstPaintWork(widget, std::move(action));
}

void WhenFirstEvent(QWidget* widget, QEvent::Type type, std::function<void()> action) {
    new FirstEventWatch(widget, type, std::move(action));
}

void WhenPainted(QWidget* widget, std::function<void()> action) {
    // The paint is handed to the window system when the repaint that sent this event ends.
    WhenFirstEvent(widget, QEvent::Paint,
                   [widget, action = std::move(action)] { QTimer::singleShot(0, widget, action); });
}

void WhenFirstShown(QWidget* widget, std::function<void()> action) {
    if (widget->isVisible())
        action();
    else
        WhenFirstEvent(widget, QEvent::Show, std::move(action));
}
