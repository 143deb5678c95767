// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/GraphPicture.h"
#include "graph/GraphRun.h"
#include "graph/GraphRunEvent.h"
#include "graph/GraphWindowDesign.h"
#include "graph/TGraphData.h"
#include "graph/WeightRule.h"
#include "ui/Signal.h"
#include "ui/TButton.h"
#include "ui/TComboBox.h"
#include "ui/TEdit.h"
#include "ui/TForm.h"
#include "ui/TLabel.h"
#include "ui/TMemo.h"
#include "ui/TStringGrid.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Where a window's graph comes from: the five empty vertices it starts with, or a file.
enum class GraphSource { Initial, File };

// The frame that the graph windows share: the file box and its load button, the matrix grid, the
// step and run buttons, the task and theory buttons, the state labels, the legend, and in most of
// them the vertex chooser. It holds the window's graph and the positions its last picture left;
// each window gives its design and adds its algorithm, its load sequence and its handlers.
class TGraphWindow : public TForm {
  public:
    TLabel* Label1;   // caption of the file box
    TEdit* Edit1;     // graph file name
    TButton* Button1; // load the file
    TStringGrid* StringGrid1;
    TButton* Button2;     // one step
    TButton* Button4;     // run to the end
    TButton* Button3;     // task statement
    TButton* Button5;     // theory
    TComboBox* ComboBox1; // vertex chooser of the Dijkstra window, else null
    TComboBox* ComboBox2; // vertex chooser of the two search windows, else null
    TLabel* Label2;       // state label; the spanning tree window has none
    TLabel* Label3;       // state label
    TLabel* Label4;       // caption of the chooser, or the spanning tree's "b=" label
    TLabel* Label5;       // state label; the search windows have none
    TMemo* Memo1;         // legend

    const TGraphData& Graph() const { return graph_; }
    const GraphPicture& Picture() const { return picture_; }
    // The chooser of the window, null in the spanning tree window.
    TComboBox* Chooser() const;

    // What follows the window's run (the lab, its companion window, whatever else): told after
    // every start, step, step back, solved press and reset, in the order they connected.
    Signal<GraphRunEvent> RunEvents;

    // The run as it stands. Its presses since it began (0 right after the start, and without a
    // run; the first press that only said that it has ended counts as one), and whether the last
    // press said so.
    virtual const GraphRun& Run() const = 0;
    bool HasRun() const { return !history_.empty(); }
    int Steps() const { return history_.empty() ? 0 : static_cast<int>(history_.size()) - 1; }
    bool Solved() const { return solved_; }

    // The window's own buttons, as its shortcuts and helpers press them: load the file named in
    // the file box, one step, run to the end.
    void Load() { Button1->Click(); }
    void Step() { Button2->Click(); }
    void RunToEnd() { Button4->Click(); }
    // Puts the run, the labels and the picture back exactly as they were one press ago, from the
    // copy kept after that press: no step is done again. False when no press can be taken back.
    bool StepBack();

    // The graph file that the file box names; setting it reads nothing.
    std::string FileName() const { return Edit1->Text(); }
    void SetFileName(const std::string& fileName) { Edit1->SetText(fileName); }
    // The state labels, top to bottom, in the order of the run's label texts.
    std::vector<TLabel*> StateLabels() const;

    void FormCreate();
    void FormActivate();
    void Button3Click();
    void Button5Click();

  protected:
    TGraphWindow(const std::string& name, GraphWindowDesign design);

    // Reads the named file under the window's weight rule. On success the graph replaces the
    // window's; on refusal a message box says why and nothing changes.
    bool AcceptGraphFile(const std::string& fileName);
    // Empties the chooser and lists the vertices 1..n; no vertex is chosen then.
    void RefillChooser();
    // What a change of the chooser starts from: the vertex its text names, or nothing (and no
    // vertex chosen) while no file has been accepted or the text is not one of 1..n.
    std::optional<int> TakeChoice();
    bool VertexChosen() const { return chosen_.has_value(); }
    // The box that the step and run buttons show when they cannot start.
    void ShowNotStartedMessage() const;
    // The box that the step button shows once the algorithm has ended.
    void ShowSolvedMessage();

    void DrawPicture(VertexSquares squares, int start);
    // Stroking a complete graph's edges takes longer than a frame: once a graph is read, they are
    // begun on other threads for the picture that the load or the choice of a start vertex draws.
    void AnticipatePicture(TCanvas::Begin begin);
    // The same for the graph in the file that the file name field names, read now and kept only
    // as a picture to come: for a load that draws the picture at once, begun when its button goes
    // down. A file that cannot be read prepares nothing; the load reports it as ever.
    void AnticipateLoad();
    // Keeps a copy of the run after a start or a step, and tells the followers.
    void RunChanged(GraphRunEvent event);
    // Takes the state of a run of the window's algorithm, for a step back.
    virtual void PutRun(const GraphRun& run) = 0;

    TGraphData graph_;
    GraphPicture picture_;

  private:
    void AnticipatePictureOf(const TGraphData& graph, TCanvas::Begin begin);
    void LayOutColumns();
    void LayOutStacked();
    void DrawLabelBevel(const GraphWindowDesign::Bevel& bevel);

    // Writes the state labels from the run.
    void ShowRunLabels();

    // The run and the canvas after its start (first) and after each press since.
    struct Snapshot {
        std::unique_ptr<GraphRun> run;
        TCanvas::Mark canvas;
    };
    std::vector<Snapshot> history_;
    bool solved_ = false;
    GraphWindowDesign design_;
    GraphSource source_ = GraphSource::Initial;
    std::optional<int> chosen_;
};
