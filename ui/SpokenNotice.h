// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

// Says a sentence through the screen reader without moving the keyboard focus and without a pixel
// on the screen. Screen readers ignore label texts that change, and Qt 6.4 has no announcement of
// its own, but a screen reader speaks a notification as it shows: the notice is a widget of that
// role, one pixel large and painting nothing, that carries the sentence as its name and shows anew
// for every sentence.
class SpokenNotice : public QWidget {
  public:
    explicit SpokenNotice(QWidget* parent);
    ~SpokenNotice() override;
    SpokenNotice(const SpokenNotice&) = delete;
    SpokenNotice& operator=(const SpokenNotice&) = delete;

    void Say(const QString& sentence);
    // The last sentence said, for tests.
    QString Said() const { return accessibleName(); }
};
