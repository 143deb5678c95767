// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>

#include <functional>

class QWidget;

// Runs the action when the widget first receives an event of the type, before the widget itself
// handles it.
void WhenFirstEvent(QWidget* widget, QEvent::Type type, std::function<void()> action);

// Runs the action once, at the turn of the event loop after the widget's next paint: by then the
// paint is on the screen. Dropped if the widget goes first.
void WhenPainted(QWidget* widget, std::function<void()> action);

// Runs the action just before the widget is first shown on the screen, or at once if it is shown
// already. The program creates every window at start-up and shows few of them: what only the
// screen needs of a control (views laid over it) is made there.
void WhenFirstShown(QWidget* widget, std::function<void()> action);

// Runs the action once, at the turn of the event loop after the widget's first paint, so that
// the widget is on the screen before the action's work begins. Whatever could reach a handler
// sooner runs the action first, before it is handled: a press of a mouse button or a key, a
// shortcut, a context menu, a wheel turn, a drop or a typed text, a timer, and, until the paint,
// a queued call (a screen reader's request comes as one).
void AfterFirstPaint(QWidget* widget, std::function<void()> action);
