// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/BareMenuWindow.h"

#include <QPushButton>

namespace {
// One row of the table from which the bare copy of the main menu is built, with fixed places in
// the window's own coordinates.
struct ButtonPlace {
    const char* caption;
    QRect bounds;
    bool visible;
};
} // namespace

BareMenuWindow::BareMenuWindow() {
    setGeometry(100, 100, 800, 600);
    setWindowTitle(QStringLiteral("main"));
    // The rows follow Button1 to Button11 of the real menu. The first must stay visible, since the
    // click measurement presses the first button it finds.
    const ButtonPlace buttons[] = {
        {"СТРУКТУРЫ ДАННЫХ", {305, 50, 190, 40}, true},
        {"стеки", {442, 280, 140, 40}, false},
        {"Простые СД", {24, 190, 170, 40}, true},
        {"деки", {442, 370, 140, 40}, false},
        {"Статические СД", {218, 190, 170, 40}, true},
        {"очереди", {442, 460, 140, 40}, false},
        {"Полустатические СД", {412, 190, 170, 40}, true},
        {"графы", {636, 280, 140, 40}, false},
        {"Нелинейные СД", {606, 190, 170, 40}, true},
        {"выход", {720, 510, 50, 40}, true},
        {"помощь", {30, 510, 50, 40}, true},
    };
    for (const ButtonPlace& b : buttons) {
        // The window is the parent and deletes the buttons with itself.
        auto* button = new QPushButton(QString::fromUtf8(b.caption), this);
        button->setGeometry(b.bounds);
        // An explicit hide lasts when the window is shown later.
        button->setVisible(b.visible);
    }
}
