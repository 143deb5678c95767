// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Runs an action once, after a window's first paint has been handed to the window system: the
// moment a user first sees the window. It watches the whole application, and is made after
// anything else that acts on that paint, so that its action is queued before theirs.
class ExposeProbe : public QObject {
  public:
    ExposeProbe(QWidget* window, std::function<void()> action);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
    std::function<void()> action_;
    bool fired_ = false;
};

// Reports when the window was first painted.
void ReportShownFigure();
// Reports the figures of a finished start-up (for the program, once its other windows are made):
// the resident set, and whether the web engine is loaded.
void ReportStartedFigures();
