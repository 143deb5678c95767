// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "algorithms/GraphAlgorithm.h"
#include "algorithms/TraversalStep.h"
#include "algorithms/Unit13.h"
#include "graph/MatrixGrid.h"
#include "graph/TGraphWindow.h"

#include <optional>
#include <string>
#include <utility>

// The design the two search windows share: the chooser, the default file, the buttons' texts and
// places and the grid, with the window's algorithm (its weight rule and messages) and its task and
// theory pages. Each window adds its labels and legend.
GraphWindowDesign SearchWindowDesign(const GraphAlgorithm& algorithm, const char* taskPage,
                                     const char* theoryPage);

// What the breadth-first and depth-first windows share: the load of a graph file, the start from
// the chosen vertex, the step that draws a red line to every vertex reached and the run to the end.
// SearchRun is the search itself (its queue or stack); the windows differ only in what a start and
// a step show, and in which order.
template <class SearchRun> class TSearchWindow : public TGraphWindow {
  public:
    void Button1Click();    // load the graph file
    void ComboBox2Change(); // start from the chosen vertex
    void Button2Click();    // one step
    void Button4Click();    // run to the end

    const SearchRun& Search() const { return search_; }
    const GraphRun& Run() const override { return search_; }

  protected:
    TSearchWindow(const std::string& name, GraphWindowDesign design);

    void PutRun(const GraphRun& run) override { search_.Assign(run); }

    // Shows a search just started from the vertex: the picture and the state labels, in the
    // window's order.
    virtual void ShowStart(int start) = 0;
    // Writes the label of the queue or stack.
    virtual void ShowFrontier() = 0;
    // Whatever a window draws once the visited label is written; nothing by default.
    virtual void AfterVisitedShown() {}

    // Writes the visited label, then lets the window draw after it.
    void ShowVisited();
    // The state labels after a step: the queue or stack first, then the visited marks.
    void ShowState();

    SearchRun search_;
};

template <class SearchRun>
TSearchWindow<SearchRun>::TSearchWindow(const std::string& name, GraphWindowDesign design)
    : TGraphWindow(name, std::move(design)) {
    SetBounds(100, 100, 800, 600);
    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    Button4->OnClick = [this] { Button4Click(); };
    ComboBox2->OnChange = [this] { ComboBox2Change(); };
}

template <class SearchRun> void TSearchWindow<SearchRun>::Button1Click() {
    CoverWipe(this);
    const std::string fileName = Edit1->Text();
    if (!AcceptGraphFile(fileName))
        return;
    FillMatrixGrid(*StringGrid1, graph_);
    RefillChooser();
    AnticipatePicture(TCanvas::Begin::AfterRepaint);
    RunChanged(GraphRunEvent::Reset);
}

template <class SearchRun> void TSearchWindow<SearchRun>::ComboBox2Change() {
    const std::optional<int> start = TakeChoice();
    if (!start) {
        RunChanged(GraphRunEvent::Reset);
        return;
    }
    search_.Start(*start);
    ShowStart(*start);
    RunChanged(GraphRunEvent::Started);
}

template <class SearchRun> void TSearchWindow<SearchRun>::Button2Click() {
    if (!VertexChosen()) {
        ShowNotStartedMessage();
        return;
    }
    const std::optional<TraversalStep> step = search_.Step(graph_);
    if (!step) {
        ShowSolvedMessage();
        return;
    }
    for (const int j : step->reached)
        DrawReachedVertex(*Canvas(), picture_.layout, step->v, j);
    ShowState();
    RunChanged(GraphRunEvent::Stepped);
}

template <class SearchRun> void TSearchWindow<SearchRun>::ShowVisited() {
    Label2->SetCaption(search_.ShowC(graph_.n));
    AfterVisitedShown();
}

template <class SearchRun> void TSearchWindow<SearchRun>::ShowState() {
    ShowFrontier();
    ShowVisited();
}

template <class SearchRun> void TSearchWindow<SearchRun>::Button4Click() {
    if (!VertexChosen()) {
        ShowNotStartedMessage();
        return;
    }
    while (!search_.Ended())
        Button2->Click();
}
