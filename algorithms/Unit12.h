#pragma once

#include "algorithms/BreadthFirstRun.h"
#include "graph/TGraphWindow.h"

// The breadth-first search window: which vertices the chosen one reaches, one vertex taken out
// of the queue per step, the edges by which vertices are reached drawn red.
class TForm12 : public TGraphWindow {
  public:
    TForm12();

    void Button1Click();    // load the graph file
    void ComboBox2Change(); // start from the chosen vertex
    void Button2Click();    // one step
    void Button4Click();    // run to the end

    const BreadthFirstRun& Search() const { return search_; }
    std::any SaveRun() const override { return search_; }
    void RestoreRun(const std::any& state) override {
        search_ = std::any_cast<BreadthFirstRun>(state);
    }

  private:
    void ShowQ();
    void ShowC();

    BreadthFirstRun search_;
};

extern TForm12* Form12;
