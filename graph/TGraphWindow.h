// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/GraphPicture.h"
#include "graph/GraphRunEvent.h"
#include "graph/GraphWindowDesign.h"
#include "graph/TGraphData.h"
#include "graph/WeightRule.h"
#include "ui/TButton.h"
#include "ui/TComboBox.h"
#include "ui/TEdit.h"
#include "ui/TForm.h"
#include "ui/TLabel.h"
#include "ui/TMemo.h"
#include "ui/TStringGrid.h"

#include <any>
#include <functional>
#include <optional>
#include <string>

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

    // Told after every start, step and reset of the window's algorithm.
    std::function<void(GraphRunEvent)> OnRunChanged;
    // A copy of the algorithm's state, and putting one back: the lab steps back by putting back
    // the state after the start and pressing the step button again.
    virtual std::any SaveRun() const = 0;
    virtual void RestoreRun(const std::any& state) = 0;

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
    void ShowSolvedMessage() const;

    void DrawPicture(VertexSquares squares, int start);
    // Stroking a complete graph's edges takes longer than a frame: once a graph is read, they are
    // begun on other threads for the picture that the load or the choice of a start vertex draws.
    void AnticipatePicture(TCanvas::Begin begin);
    // The same for the graph in the file that the file name field names, read now and kept only
    // as a picture to come: for a load that draws the picture at once, begun when its button goes
    // down. A file that cannot be read prepares nothing; the load reports it as ever.
    void AnticipateLoad();
    void RunChanged(GraphRunEvent event) const {
        if (OnRunChanged)
            OnRunChanged(event);
    }

    TGraphData graph_;
    GraphPicture picture_;

  private:
    void AnticipatePictureOf(const TGraphData& graph, TCanvas::Begin begin);
    void LayOutColumns();
    void LayOutStacked();
    void DrawLabelBevel(const GraphWindowDesign::Bevel& bevel);

    GraphWindowDesign design_;
    GraphSource source_ = GraphSource::Initial;
    std::optional<int> chosen_;
};
