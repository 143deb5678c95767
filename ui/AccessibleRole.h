// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

class QWidget;

// The role a screen reader announces a plain widget of the toolkit by: a form's window as a
// window, a picture as a picture, where Qt would say "filler". Given when the widget is made and
// taken back before it goes.
void GiveAccessibleRole(const QWidget* widget, QAccessible::Role role);
void TakeAccessibleRole(const QWidget* widget);
