// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FocusRing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

#include <set>

// Watches the whole program's input: which device the student uses now, and where the focus goes.
class FocusRingWatcher : public QObject {
  public:
    // The watcher of the running application, made with the first ring; it goes with the
    // application object.
    static FocusRingWatcher* Instance() {
        if (!current && qApp) {
            current = new FocusRingWatcher(qApp);
            // A filter on the application object sees events before the widgets they are meant
            // for, so the keyboard state is already current when a control handles its key.
            qApp->installEventFilter(current);
            // With the watcher as context, the connection ends when the watcher does.
            QObject::connect(qApp, &QApplication::focusChanged, current,
                             [] { current->UpdateAll(); });
        }
        return current;
    }
    // A ring destroyed after the watcher then gets null from Existing and skips Remove.
    ~FocusRingWatcher() override { current = nullptr; }
    // Unlike Instance, this makes no watcher, so a ring's destructor cannot bring one into being.
    static FocusRingWatcher* Existing() { return current; }

    bool KeyboardInUse() const { return keyboard_; }
    void Add(FocusRing* ring) { rings_.insert(ring); }
    void Remove(FocusRing* ring) { rings_.erase(ring); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            // Only the change of state updates the rings; while the keyboard stays in use,
            // focusChanged moves them.
            if (NavigationKey(static_cast<QKeyEvent*>(event)->key()) && !keyboard_) {
                keyboard_ = true;
                UpdateAll();
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (keyboard_) {
                keyboard_ = false;
                UpdateAll();
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    using QObject::QObject;
    static inline FocusRingWatcher* current = nullptr;

    static bool NavigationKey(int key) {
        switch (key) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
        case Qt::Key_Escape:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
            return true;
        default:
            return false;
        }
    }

    void UpdateAll() {
        for (FocusRing* ring : rings_)
            ring->Follow();
    }

    bool keyboard_ = false;
    std::set<FocusRing*> rings_;
};

FocusRing::FocusRing(QWidget* form) : QWidget(form) {
    // The ring lies over the control, so mouse events must pass through to what is beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Leaves the inside of the frame unfilled, so the control still shows through.
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    // An explicit hide keeps Qt from showing the ring along with the form.
    hide();
    if (FocusRingWatcher* watcher = FocusRingWatcher::Instance())
        watcher->Add(this);
}

FocusRing::~FocusRing() {
    if (FocusRingWatcher* watcher = FocusRingWatcher::Existing())
        watcher->Remove(this);
}

void FocusRing::Follow() {
    QWidget* form = parentWidget();
    // The control of this form that holds the focus; none when the focus is in another window,
    // a message box over this form included.
    QWidget* control = QApplication::focusWidget();
    if (control && control->window() != form)
        control = nullptr;
    // Climbs from a nested part to the form's direct child, whose geometry is in the form's
    // coordinates, as setGeometry needs. If the form itself has the focus, the climb passes it and
    // ends at null, and the ring hides.
    while (control && control->parentWidget() != form)
        control = control->parentWidget();
    FocusRingWatcher* watcher = FocusRingWatcher::Instance();
    if (!control || control == this || !watcher || !watcher->KeyboardInUse()) {
        hide();
        return;
    }
    setGeometry(control->geometry());
    // Puts the ring above its siblings; a control created or raised since would otherwise cover
    // it.
    raise();
    show();
    update();
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor colour = palette().color(QPalette::Active, QPalette::Highlight);
    const QRect r = rect();
    painter.fillRect(QRect(r.left(), r.top(), r.width(), Width), colour);
    // QRect's bottom and right are inclusive: at height 20 the bottom is 19, so the strip starts
    // at 18 and fills rows 18 and 19.
    painter.fillRect(QRect(r.left(), r.bottom() - Width + 1, r.width(), Width), colour);
    painter.fillRect(QRect(r.left(), r.top(), Width, r.height()), colour);
    painter.fillRect(QRect(r.right() - Width + 1, r.top(), Width, r.height()), colour);
}
