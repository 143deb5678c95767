// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "algorithms/DijkstraRun.h"
#include "graph/TGraphWindow.h"

// The Dijkstra window: shortest distances from the chosen vertex, one vertex taken per step,
// the taken vertices' edges drawn red so that they grow into the tree of shortest paths.
class TForm4 : public TGraphWindow {
  public:
    TForm4();

    void Button1Click();    // load the graph file
    void ComboBox1Change(); // start from the chosen vertex
    void Button2Click();    // one step
    void Button4Click();    // run to the end

    const DijkstraRun& Dijkstra() const { return dijkstra_; }
    const GraphRun& Run() const override { return dijkstra_; }

  private:
    void PutRun(const GraphRun& run) override { dijkstra_.Assign(run); }
    void ShowF();
    void ShowD();
    void ShowP();

    DijkstraRun dijkstra_;
};

extern TForm4* Form4;
