// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TPopupMenu.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

// Builds a menu from QActions that it shares with the owner widget, so a click, a shortcut and
// Click all trigger the same action. items_ lists the actions in the order added and leaves
// separators out, so a menu of separators alone counts as empty and Popup does not open it.
TPopupMenu::TPopupMenu(QWidget* owner) : owner_(owner), menu_(new QMenu(owner)) {
    menu_->setObjectName("PopupMenu");
}

// Nothing is deleted here: the menu and its actions are children of the owner widget, which
// destroys them.
TPopupMenu::~TPopupMenu() = default;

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
    menu_->addAction(action);
    items_.push_back(action);
}

void TPopupMenu::AddSeparator() {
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

void TPopupMenu::Popup(const QPoint& globalPosition) {
    if (!items_.empty())
        menu_->popup(globalPosition);
}
