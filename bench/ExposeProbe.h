// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Runs an action once, after a window's first paint has been handed to the window system: the
// moment a user first sees the window.
class ExposeProbe : public QObject {
  public:
    ExposeProbe(QWidget* window, std::function<void()> action);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void()> action_;
    bool fired_ = false;
};

// Reports the figures of a finished start-up: when the window was first painted, the resident
// set, and whether the web engine is loaded.
void ReportStartUpFigures();
