// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace benchmark {
class State;
}
class QWidget;

// Counts a window's paint events and the pixels they cover while armed, and reports both per
// benchmark iteration, with the painted pixels as a share of the window's area: a share above 1
// means that an iteration repainted the whole window more than once.
class PaintMeter : public QObject {
  public:
    explicit PaintMeter(QWidget* window);
    ~PaintMeter() override;

    void Arm() { armed_ = true; }
    void Disarm() { armed_ = false; }
    void Report(benchmark::State& state) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
    bool armed_ = false;
    double paints_ = 0;
    double pixels_ = 0;
};
