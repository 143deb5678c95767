#pragma once

#include "algorithms/DepthFirstRun.h"
#include "graph/TGraphWindow.h"

// The depth-first search window: which vertices the chosen one reaches, one vertex popped from
// the stack per step; every step repaints the markers, red for reached and blue for the others.
class TForm16 : public TGraphWindow {
  public:
    TForm16();

    void Button1Click();    // load the graph file
    void ComboBox2Change(); // start from the chosen vertex
    void Button2Click();    // one step
    void Button4Click();    // run to the end

    const DepthFirstRun& Search() const { return search_; }
    std::any SaveRun() const override { return search_; }
    void RestoreRun(const std::any& state) override {
        search_ = std::any_cast<DepthFirstRun>(state);
    }

  private:
    void ShowS();
    // Writes the visited label and repaints every marker from it.
    void ShowC();

    DepthFirstRun search_;
};

extern TForm16* Form16;
