// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SpokenNotice.h"

#include "ui/AccessibleRole.h"

SpokenNotice::SpokenNotice(QWidget* parent) : QWidget(parent) {
    GiveAccessibleRole(this, QAccessible::Notification);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    // Hidden until it first speaks: a notification that shows with its window would be read out
    // as the window opens.
    setVisible(false);
}

SpokenNotice::~SpokenNotice() {
    TakeAccessibleRole(this);
}

void SpokenNotice::Say(const QString& sentence) {
    // Only a notification's showing is spoken, so it hides first; the same sentence twice (two
    // steps that change nothing) is spoken twice.
    setVisible(false);
    setAccessibleName(sentence);
    setVisible(true);
}
