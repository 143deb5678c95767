// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/GraphDocument.h"
#include "editor/GraphWarnings.h"
#include "graph/GraphPicture.h"
#include "ui/TButton.h"
#include "ui/TCheckBox.h"
#include "ui/TComboBox.h"
#include "ui/TEdit.h"
#include "ui/TForm.h"
#include "ui/TLabel.h"
#include "ui/TListView.h"
#include "ui/TPaintBox.h"
#include "ui/TStringGrid.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class TGraphWindow;

// Where the editing area shows the graph: file units to the area's pixels, y growing upwards.
struct EditView {
    double left = -1;
    double bottom = -1;
    double pixelsPerUnit = 40;
};

// The graph editor, "редактор графа": draw a graph with the mouse or type it, see what the graph
// windows will draw and what their picture hides, and save it as a graph file. A window of its
// own, made when first opened.
class TGraphEditor : public TForm {
  public:
    TGraphEditor();
    ~TGraphEditor() override;

    // File and history.
    TButton* ButtonNew;
    TButton* ButtonOpen;
    TButton* ButtonSave;
    TButton* ButtonSaveAs;
    TButton* ButtonUndo;
    TButton* ButtonRedo;
    TComboBox* ComboBoxWindow; // which graph window "открыть в окне…" loads
    TButton* ButtonOpenInWindow;
    // The editing area and its grid.
    TPaintBox* PaintBoxEdit;
    TCheckBox* CheckBoxSnap;
    TButton* ButtonFit;
    TLabel* LabelStatus;
    // Typed edits.
    TLabel* LabelVertex;
    TEdit* EditVertex;
    TLabel* LabelX;
    TEdit* EditX;
    TLabel* LabelY;
    TEdit* EditY;
    TButton* ButtonAddVertex;
    TButton* ButtonMoveVertex;
    TButton* ButtonDeleteVertex;
    TLabel* LabelFrom;
    TEdit* EditFrom;
    TLabel* LabelTo;
    TEdit* EditTo;
    TButton* ButtonToggleEdge;
    TButton* ButtonDeleteSelected;
    // The graph as lists.
    TLabel* LabelVertices;
    TListView* ListVertices;
    TLabel* LabelEdges;
    TListView* ListEdges;
    // What the windows will show.
    TLabel* LabelCounts;
    TLabel* LabelMatrix;
    TStringGrid* StringGridMatrix;
    TLabel* LabelPreview;
    TPaintBox* PaintBoxPreview;
    TLabel* LabelWarnings;
    TListView* ListWarnings;

    // Opens the file in the editor (after asking about unsaved changes); an empty path starts
    // a new graph only when nothing is being edited. False when the user kept the old graph or
    // the file was refused.
    bool OpenFile(const std::string& path);

    const GraphDocument& Document() const { return document_; }
    const std::string& FileName() const { return fileName_; }
    const std::vector<GraphWarning>& Warnings() const { return warnings_; }
    const GraphPicture& PreviewPicture() const { return preview_; }
    const EditView& View() const { return view_; }
    // The selected vertex or edge record (numbers from 1), 0 for none.
    int SelectedVertex() const { return selectedVertex_; }
    int SelectedEdge() const { return selectedEdge_; }
    // The pixel of the editing area where a point of the file stands, and back.
    std::pair<int, int> ToPixel(double x, double y) const;
    std::pair<double, double> ToFile(int px, int py) const;

    void ButtonNewClick();
    void ButtonOpenClick();
    bool ButtonSaveClick();
    bool ButtonSaveAsClick();
    void ButtonUndoClick();
    void ButtonRedoClick();
    void ButtonOpenInWindowClick();
    void ButtonFitClick();
    void ButtonAddVertexClick();
    void ButtonMoveVertexClick();
    void ButtonDeleteVertexClick();
    void ButtonToggleEdgeClick();
    void ButtonDeleteSelectedClick();
    void ListVerticesSelect();
    void ListEdgesSelect();
    void ListWarningsSelect();
    void PaintBoxEditMouseDown(int x, int y);
    void PaintBoxEditMouseMove(int x, int y);
    void PaintBoxEditMouseUp(int x, int y);
    bool FormCloseQuery();

  private:
    enum class Unsaved { Saved, Discarded, Kept };
    // Asks whether to save unsaved changes; Kept when the user cancels or the save fails.
    Unsaved SettleUnsaved();
    bool SaveTo(const std::string& path);
    void Apply(EditResult result);
    void Refresh();
    void RefreshLists();
    void RefitIfOutside();
    void Fit();
    void DrawEditArea(TCanvas& canvas);
    void DrawPreview(TCanvas& canvas);
    int VertexAt(int x, int y) const;
    int EdgeAt(int x, int y) const;
    // The point of the file that a click at the pixel means: on whole numbers when the grid is
    // on, else rounded to what a pixel can tell apart.
    std::pair<double, double> ClickedPoint(int x, int y) const;
    std::optional<double> TypedReal(TEdit* edit, const char* what);
    // The point typed into the x and y boxes.
    std::optional<EditorVertex> TypedPoint();
    void DeleteVertexNumbered(int vertex);
    std::optional<int> TypedVertex(TEdit* edit, const char* what);
    void Select(int vertex, int edge);

    GraphDocument document_;
    std::string fileName_;
    std::vector<GraphWarning> warnings_;
    GraphPicture preview_;
    EditView view_;
    int selectedVertex_ = 0;
    int selectedEdge_ = 0;
    // A press on a vertex: where, and whether it has become a drag.
    int pressedVertex_ = 0;
    int pressX_ = 0;
    int pressY_ = 0;
    bool dragging_ = false;
    int dragX_ = 0;
    int dragY_ = 0;
};

// The editor, made on first use and shown, with the file opened in it (none for an empty path).
TGraphEditor& OpenGraphEditor(const std::string& path);
// The editor if it has been made, else null.
TGraphEditor* GraphEditorIfMade();

// The item of the graph windows' right-button menu that opens the editor on the file named in the
// window's file box.
inline constexpr const char* EditGraphMenuItem = "редактировать граф…";

// Adds EditGraphMenuItem (Ctrl+E) to the right-button menus of the four graph windows.
void AddGraphEditorMenuItems();

// How "открыть в окне…" brings a graph window up the way the graph topic menu does (its place,
// size and caption). The editor sits below the topic menu and cannot name it: start-up sets this.
void SetGraphWindowOpener(std::function<void(TGraphWindow&)> opener);
