// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "algorithms/DepthFirstRun.h"
#include "algorithms/TSearchWindow.h"

// The depth-first search window: which vertices the chosen one reaches, one vertex popped from
// the stack per step; every step repaints the markers, red for reached and blue for the others.
class TForm16 : public TSearchWindow<DepthFirstRun> {
  public:
    TForm16();

  private:
    // The stack, then the picture without markers, then the visited marks and the markers.
    void ShowStart(int start) override;
    void ShowFrontier() override;
    // Repaints every marker from the visited marks: red for reached, blue for the others.
    void AfterVisitedShown() override;
};

extern TForm16* Form16;
