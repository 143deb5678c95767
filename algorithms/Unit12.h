// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "algorithms/BreadthFirstRun.h"
#include "algorithms/TSearchWindow.h"

// The breadth-first search window: which vertices the chosen one reaches, one vertex taken out
// of the queue per step, the edges by which vertices are reached drawn red.
class TForm12 : public TSearchWindow<BreadthFirstRun> {
  public:
    TForm12();

  private:
    // The picture with the start marked red, then the queue and the visited marks.
    void ShowStart(int start) override;
    void ShowFrontier() override;
};

extern TForm12* Form12;
