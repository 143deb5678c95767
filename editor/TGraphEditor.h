// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/EditorDrawingPanel.h"
#include "editor/EditorLayout.h"
#include "editor/EditorListsPanel.h"
#include "editor/EditorPreviewPanel.h"
#include "editor/EditorToolbar.h"
#include "editor/EditorTypedPanel.h"
#include "editor/EditorView.h"
#include "editor/EditorWarningsPanel.h"
#include "editor/GraphDocument.h"
#include "editor/GraphWarnings.h"
#include "editor/GraphWindowTarget.h"
#include "graph/GraphPicture.h"
#include "ui/SpokenNotice.h"
#include "ui/TForm.h"
#include "ui/TScrollBar.h"

#include <optional>
#include <string>
#include <vector>

// What opening a file that is not there does.
enum class MissingFile {
    // Says that the file cannot be read, and keeps the graph being edited.
    Refuse,
    // Starts an empty graph that a save will write under that name.
    StartNew,
};

// The graph editor, "редактор графа": draw a graph with the mouse or type it, see what the
// chosen graph window will draw and what its picture hides, and save it as a graph file. A window
// of its own, made when first opened, sized to the screen it opens on.
class TGraphEditor : public TForm {
  public:
    TGraphEditor();
    ~TGraphEditor() override;

    EditorToolbar Tools;
    EditorDrawingPanel Drawing;
    EditorTypedPanel Typed;
    EditorListsPanel Lists;
    EditorPreviewPanel Preview;
    EditorWarningsPanel Warned;
    // Shown when the window is too small for its content.
    TScrollBar* ScrollBarHorizontal;
    TScrollBar* ScrollBarVertical;

    // Opens the file in the editor (after asking about unsaved changes); an empty path starts
    // a new graph only when nothing is being edited. False when the user kept the old graph or
    // the file was refused.
    bool OpenFile(const std::string& path, MissingFile missing = MissingFile::Refuse);

    const GraphDocument& Document() const { return document_; }
    const std::string& FileName() const { return fileName_; }
    const std::vector<GraphWarning>& Warnings() const { return warnings_; }
    const GraphPicture& PreviewPicture() const { return preview_; }
    // What the screen reader was last told of the graph.
    QString Spoken() const { return notice_->Said(); }
    const EditorView& View() const { return view_; }
    const EditorLayout& Layout() const { return layout_; }
    // How the chosen graph window reads the file.
    WeightRule ChosenRule() const;
    // The selected vertex or edge record (numbers from 1), 0 for none.
    int SelectedVertex() const { return selectedVertex_; }
    int SelectedEdge() const { return selectedEdge_; }

    // The chooser offers the graph windows that start-up has set.
    void SyncWindowChooser();
    // Sizes and places the window to fit the screen it opens on.
    void PlaceOnScreen();

    void ButtonNewClick();
    void ButtonOpenClick();
    bool ButtonSaveClick();
    bool ButtonSaveAsClick();
    void ButtonUndoClick();
    void ButtonRedoClick();
    void ComboBoxWindowChange();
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
    void FormResize();
    void FormMouseWheel(int dx, int dy);
    void FormFocusMoved(const QRect& bounds);
    bool FormCloseQuery();

  private:
    enum class Unsaved { Saved, Discarded, Kept };
    // Asks whether to save unsaved changes; Kept when the user cancels or the save fails.
    Unsaved SettleUnsaved();
    bool SaveTo(const std::string& path);
    void StartGraph(EditorGraph graph, const std::string& fileName, const std::string& status);
    void Apply(EditResult result);
    void Refresh();
    void RefreshLists();
    EditorPanelSizes PanelSizes() const;
    void LayOut();
    void DrawEditArea(TCanvas& canvas);
    AreaPixel Place(int vertex) const;
    static bool Touches(const GraphEdgeRecord& edge, int vertex);
    // Edge record k (from 1) as the area shows it.
    void DrawEdge(TCanvas& canvas, int k) const;
    void DrawMovingParts(TCanvas& canvas) const;
    void DrawPreview(TCanvas& canvas);
    ClickSnap Snap() const;
    std::optional<double> TypedReal(TEdit* edit, const char* what);
    // The point typed into the x and y boxes.
    std::optional<EditorVertex> TypedPoint();
    void DeleteVertexNumbered(int vertex);
    std::optional<int> TypedVertex(TEdit* edit, const char* what);
    void Select(int vertex, int edge);
    const GraphWindowTarget* ChosenTarget() const;

    GraphDocument document_;
    std::string fileName_;
    std::vector<GraphWarning> warnings_;
    GraphPicture preview_;
    EditorView view_;
    // Says every change of the graph to a screen reader, from the graph last said.
    SpokenNotice* notice_;
    EditorGraph said_;
    EditorLayout layout_;
    bool laying_ = false;
    // The frame that the window's size was last chosen for: the window manager may report
    // another once the window is first shown, and only then is the size chosen again (a frame
    // that changes later comes with the user's maximising).
    LayoutSize placedFrame_;
    bool framed_ = false;
    int selectedVertex_ = 0;
    int selectedEdge_ = 0;
    // A press on a vertex: where, and whether it has become a drag.
    int pressedVertex_ = 0;
    AreaPixel press_;
    bool dragging_ = false;
    AreaPixel drag_;
    // The canvas's mark above the edges that a drag leaves in place.
    TCanvas::Mark dragLayer_;
};

// The editor, made on first use and shown, with the file opened in it (none for an empty path).
TGraphEditor& OpenGraphEditor(const std::string& path, MissingFile missing = MissingFile::Refuse);
// The editor if it has been made, else null.
TGraphEditor* GraphEditorIfMade();
