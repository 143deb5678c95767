// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QObject;
class QPoint;
class QWidget;

// The menu that the right mouse button opens on a form's free area and on its drawings. Each
// item may have a keyboard shortcut, which works in the form whether the menu is open or not.
// Windows and helpers above the toolkit add their items; the menu stays closed while it has none.
class TPopupMenu {
  public:
    explicit TPopupMenu(QWidget* owner);
    ~TPopupMenu();
    TPopupMenu(const TPopupMenu&) = delete;
    TPopupMenu& operator=(const TPopupMenu&) = delete;

    // shortcut in Qt's portable text form ("Ctrl+O", "F8"), or empty for none.
    void AddItem(const std::string& caption, const std::string& shortcut,
                 std::function<void()> onClick);
    void AddSeparator();
    bool Empty() const { return items_.empty(); }

    std::vector<std::string> Captions() const;
    // Runs the item's handler as a click on it would; false when there is no such item.
    bool Click(const std::string& caption);
    void Popup(const QPoint& globalPosition);

  private:
    QWidget* owner_;
    QMenu* menu_ = nullptr;
    std::vector<QAction*> items_;
    // Where the separators stand: before the item of each index.
    std::vector<std::size_t> separatorsBefore_;
    // Gives the items' keys to the menu where a focused control would take them.
    QObject* keys_ = nullptr;
};
