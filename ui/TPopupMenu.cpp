// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TPopupMenu.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

namespace {

// The menu's shortcuts work in the window's default state: an edit box or a combo box with the
// focus claims some keys for itself (Ctrl+E moves to the end of the line), and for the keys of
// the menu's items the window's claim wins.
class MenuKeysFirst : public QObject {
  public:
    MenuKeysFirst(QWidget* owner, const std::vector<QAction*>& items)
        : QObject(owner), owner_(owner), items_(items) {
        owner->installEventFilter(this);
    }

    // Watches a widget of the window that may claim keys.
    void Watch(QWidget* widget) { widget->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded) {
            // Widgets made later (the combo box's line edit) are watched too.
            if (auto* child = dynamic_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
                WatchAll(child);
            return false;
        }
        if (event->type() != QEvent::ShortcutOverride || watched == owner_)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const QAction* item : items_) {
            if (!item->shortcut().isEmpty() && item->shortcut() == pressed) {
                // Not taken by the widget: the shortcut runs.
                event->ignore();
                return true;
            }
        }
        return false;
    }

  private:
    void WatchAll(QWidget* widget) {
        Watch(widget);
        for (QWidget* child : widget->findChildren<QWidget*>())
            Watch(child);
    }

    QWidget* owner_;
    const std::vector<QAction*>& items_;
};

} // namespace

TPopupMenu::TPopupMenu(QWidget* owner) : owner_(owner) {
    auto* keys = new MenuKeysFirst(owner, items_);
    for (QWidget* child : owner->findChildren<QWidget*>())
        keys->Watch(child);
    keys_ = keys;
}

TPopupMenu::~TPopupMenu() {
    delete keys_;
}

void TPopupMenu::AddItem(const std::string& caption, const std::string& shortcut,
                         std::function<void()> onClick) {
    auto* action = new QAction(QString::fromStdString(caption), owner_);
    if (!shortcut.empty()) {
        action->setShortcut(QKeySequence(QString::fromStdString(shortcut)));
        action->setShortcutContext(Qt::WindowShortcut);
    }
    QObject::connect(action, &QAction::triggered, owner_, [onClick = std::move(onClick)] {
        if (onClick)
            onClick();
    });
    // Added to the window as well, so that the shortcut works while the menu is closed.
    owner_->addAction(action);
    items_.push_back(action);
    if (menu_)
        menu_->addAction(action);
}

void TPopupMenu::AddSeparator() {
    separatorsBefore_.push_back(items_.size());
    if (menu_)
        menu_->addSeparator();
}

std::vector<std::string> TPopupMenu::Captions() const {
    std::vector<std::string> captions;
    for (const QAction* item : items_)
        captions.push_back(item->text().toStdString());
    return captions;
}

bool TPopupMenu::Click(const std::string& caption) {
    // The caption must match exactly; of two items with the same caption, the one added first is
    // triggered.
    for (QAction* item : items_) {
        if (item->text().toStdString() == caption) {
            item->trigger();
            return true;
        }
    }
    return false;
}

// The menu's widget is made when it first opens: most windows' menus never do, and each costs
// the memory of a window of its own.
void TPopupMenu::Popup(const QPoint& globalPosition) {
    if (items_.empty())
        return;
    if (!menu_) {
        menu_ = new QMenu(owner_);
        menu_->setObjectName("PopupMenu");
        std::size_t separator = 0;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            for (; separator < separatorsBefore_.size() && separatorsBefore_[separator] == i;
                 ++separator)
                menu_->addSeparator();
            menu_->addAction(items_[i]);
        }
    }
    menu_->popup(globalPosition);
}
