// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// Asks the clipboard's owner once before a text field pastes. The X11 toolkit asks an owner for
// its formats afresh each time it found none, and a field's paste asks up to three times, each
// waiting up to 5 seconds for an owner that never answers: 15 seconds of a frozen program. The
// guard asks first; when the owner offers nothing (or does not answer) the paste has nothing to
// insert and goes no further, and otherwise the formats are known and the field asks no more.
class PasteGuard : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Puts a guard in front of every widget of the application; it lives as long as the application.
void InstallPasteGuard();
