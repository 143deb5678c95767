// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "algorithms/SpanningTreeRun.h"
#include "graph/TGraphWindow.h"

// The minimum spanning tree window: Kruskal's rule on the complete graph of the file's points,
// one edge per step; the vertex squares show the colour classes as they merge.
class TForm14 : public TGraphWindow {
  public:
    TForm14();

    void Button1Click(); // load the points and start a new tree
    void Button2Click(); // one step
    void Button4Click(); // run to the end

    const SpanningTreeRun& Tree() const { return tree_; }
    const GraphRun& Run() const override { return tree_; }

  private:
    void PutRun(const GraphRun& run) override { tree_.Assign(run); }
    void ShowAB();
    void ShowLength();
    void DrawSquares();

    SpanningTreeRun tree_;
};

extern TForm14* Form14;
