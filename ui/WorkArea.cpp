// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WorkArea.h"

#include "ui/TForm.h"
#include "ui/TScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

// Looks the screen up afresh on each call, so the result follows the active form.
QRect ScreenWorkArea() {
    const QScreen* screen = nullptr;
    if (const TForm* active = Screen().ActiveForm())
        screen = active->ClientWidget()->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // With no screen at all, callers get a null rectangle.
    return screen ? screen->availableGeometry() : QRect();
}
