// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TGraphEditor.h"

#include "editor/GraphChangeText.h"
#include "editor/GraphFileWriter.h"
#include "editor/TypedNumber.h"
#include "graph/GraphFile.h"
#include "graph/GraphLayout.h"
#include "graph/MatrixGrid.h"
#include "text/NumberText.h"
#include "ui/DecimalSeparator.h"
#include "ui/TApplication.h"
#include "ui/TColor.h"
#include "ui/TDialogs.h"
#include "ui/WorkArea.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {
// A press turns into a drag only when the pointer is more than 3 pixels from it on at least one
// axis. After a press at (100, 100), (103, 97) is still a click and (104, 100) starts a drag.
constexpr int DragStartPixels = 3;
constexpr int ScrollBarThickness = 16;
// The squares of the drawing area: vertices, self-loops, and the rings of a chosen warning.
constexpr int VertexHalf = 4;
// Half sides of 4, 8 and 11 let the three squares nest around one vertex, so a self-loop and a
// warning ring both stay visible outside the vertex's own square.
constexpr int LoopHalf = 8;
constexpr int RingHalf = 11;
const TColor GridColour = RGB(225, 225, 225);
// The chooser first shows the window of this rule, whose matrix shows the edges' lengths.
constexpr WeightRule FirstChosenRule = WeightRule::EuclideanEdges;

// The single editor, set by OpenGraphEditor and reset by the destructor, so that after the window
// is destroyed the next opening makes a new one instead of using a dead pointer.
TGraphEditor* Editor = nullptr;

// True only when the file system reports that nothing is there. A path whose status cannot be
// found out for another reason counts as present, so OpenFile goes on to read it and reports the
// failure. The error code overload keeps such failures from being thrown.
bool IsMissing(const std::string& path) {
    std::error_code error;
    return std::filesystem::status(path, error).type() == std::filesystem::file_type::not_found;
}
} // namespace

// Handlers are connected first, then the chooser is filled, the window is sized and laid out, and
// last Refresh fills every panel from the still unedited document. Buttons and shortcuts call the
// same methods, so an action behaves alike from either.
TGraphEditor::TGraphEditor()
    : TForm("GraphEditor"), Tools(*this), Drawing(*this), Typed(*this), Lists(*this),
      Preview(*this), Warned(*this),
      view_(EditorLayout::PreferredAreaPixels, EditorLayout::PreferredAreaPixels),
      notice_(new SpokenNotice(ClientWidget())) {
    ScrollBarHorizontal = Make<TScrollBar>("ScrollBarHorizontal");
    ScrollBarVertical = Make<TScrollBar>("ScrollBarVertical");
    ScrollBarHorizontal->SetKind(TScrollBarKind::Horizontal);
    ScrollBarVertical->SetKind(TScrollBarKind::Vertical);

    Tools.ButtonNew->OnClick = [this] { ButtonNewClick(); };
    Tools.ButtonOpen->OnClick = [this] { ButtonOpenClick(); };
    Tools.ButtonSave->OnClick = [this] { ButtonSaveClick(); };
    Tools.ButtonSaveAs->OnClick = [this] { ButtonSaveAsClick(); };
    Tools.ButtonUndo->OnClick = [this] { ButtonUndoClick(); };
    Tools.ButtonRedo->OnClick = [this] { ButtonRedoClick(); };
    Tools.ComboBoxWindow->OnChange = [this] { ComboBoxWindowChange(); };
    Tools.ButtonOpenInWindow->OnClick = [this] { ButtonOpenInWindowClick(); };
    Drawing.ButtonFit->OnClick = [this] { ButtonFitClick(); };
    Drawing.CheckBoxSnap->OnClick = [this] { Drawing.PaintBoxEdit->Invalidate(); };
    Drawing.PaintBoxEdit->OnPaint = [this](TCanvas& canvas) { DrawEditArea(canvas); };
    Drawing.PaintBoxEdit->OnMouseDown = [this](int x, int y) { PaintBoxEditMouseDown(x, y); };
    Drawing.PaintBoxEdit->OnMouseMove = [this](int x, int y) { PaintBoxEditMouseMove(x, y); };
    Drawing.PaintBoxEdit->OnMouseUp = [this](int x, int y) { PaintBoxEditMouseUp(x, y); };
    Typed.ButtonAddVertex->OnClick = [this] { ButtonAddVertexClick(); };
    Typed.ButtonMoveVertex->OnClick = [this] { ButtonMoveVertexClick(); };
    Typed.ButtonDeleteVertex->OnClick = [this] { ButtonDeleteVertexClick(); };
    Typed.ButtonToggleEdge->OnClick = [this] { ButtonToggleEdgeClick(); };
    Typed.ButtonDeleteSelected->OnClick = [this] { ButtonDeleteSelectedClick(); };
    Lists.ListVertices->OnSelect = [this] { ListVerticesSelect(); };
    Lists.ListEdges->OnSelect = [this] { ListEdgesSelect(); };
    Warned.ListWarnings->OnSelect = [this] { ListWarningsSelect(); };
    Preview.PaintBoxPreview->OnPaint = [this](TCanvas& canvas) { DrawPreview(canvas); };
    ScrollBarHorizontal->OnChange = [this] { LayOut(); };
    ScrollBarVertical->OnChange = [this] { LayOut(); };
    OnResize = [this] { FormResize(); };
    OnMouseWheel = [this](int dx, int dy) { FormMouseWheel(dx, dy); };
    OnFocusMoved = [this](const QRect& bounds) { FormFocusMoved(bounds); };
    OnCloseQuery = [this] { return FormCloseQuery(); };

    AddShortcut("Ctrl+N", [this] { ButtonNewClick(); });
    AddShortcut("Ctrl+Z", [this] { ButtonUndoClick(); });
    AddShortcut("Ctrl+Y", [this] { ButtonRedoClick(); });
    AddShortcut("Ctrl+Shift+Z", [this] { ButtonRedoClick(); });
    AddShortcut("Ctrl+O", [this] { ButtonOpenClick(); });
    AddShortcut("Ctrl+S", [this] { ButtonSaveClick(); });
    AddShortcut("Ctrl+Shift+S", [this] { ButtonSaveAsClick(); });
    AddShortcut("Del", [this] { ButtonDeleteSelectedClick(); });
    OnEscape = [this] { Select(0, 0); };

    // Comes before Refresh, which takes the matrix and the captions from the chosen window.
    SyncWindowChooser();
    const LayoutSize preferred = PreferredEditorClient(PanelSizes());
    SetBounds(Left(), Top(), preferred.width, preferred.height);
    LayOut();
    // LayOut fits the view only when the area's width differs from the view's. At the preferred
    // size they can be equal, so the first fit is made here.
    view_.Fit(document_.Graph());
    Refresh();
}

TGraphEditor::~TGraphEditor() {
    if (Editor == this)
        Editor = nullptr;
}

// Measured afresh at each call. PreferredEditorClient and LayOutEditor both work from these sizes,
// so the size asked for the window and the placing of its panels rest on the same measurements.
EditorPanelSizes TGraphEditor::PanelSizes() const {
    EditorPanelSizes sizes;
    sizes.toolbar = Tools.Sizes();
    sizes.footer = Drawing.FooterSizes();
    sizes.statusHeight = Drawing.StatusHeight();
    sizes.typed = Typed.Sizes();
    sizes.warningsHeight = EditorWarningsPanel::Height();
    sizes.lists = EditorListsPanel::Size();
    sizes.preview = EditorPreviewPanel::Size();
    return sizes;
}

// The preferred size is that of the client area, so the frame is added before the total is capped
// to the work area and centred in it. With a preferred width of 800, a frame of 16 and a work area
// of 1000, the window is 816 wide and starts 92 pixels in. When the cap cuts it down, LayOut
// brings in scroll bars.
void TGraphEditor::PlaceOnScreen() {
    const LayoutSize preferred = PreferredEditorClient(PanelSizes());
    const int frameWidth = Width() - ClientWidth();
    const int frameHeight = Height() - ClientHeight();
    // Remembered so that FormResize can tell whether the frame that finally appears is the one
    // counted on here.
    placedFrame_ = {frameWidth, frameHeight};
    const QRect work = ScreenWorkArea();
    int width = preferred.width + frameWidth;
    int height = preferred.height + frameHeight;
    if (!work.isEmpty()) {
        width = std::min(width, work.width());
        height = std::min(height, work.height());
        SetBounds(work.left() + (work.width() - width) / 2,
                  work.top() + (work.height() - height) / 2, width, height);
    } else {
        // With no work area known, the window keeps its position and takes its full preferred
        // size.
        SetBounds(Left(), Top(), width, height);
    }
    LayOut();
}

// Lays out at every resize, and once in the window's life also checks the frame. A frame of zero
// by zero is taken as not yet there, so the check waits for a later resize.
void TGraphEditor::FormResize() {
    const LayoutSize frame{Width() - ClientWidth(), Height() - ClientHeight()};
    if (Visible() && !framed_ && frame != LayoutSize{}) {
        // Set before PlaceOnScreen, which changes the bounds: a resize arising from that must not
        // place the window again.
        framed_ = true;
        // Sized before the window manager framed it: sized again for the frame it has.
        if (frame != placedFrame_)
            PlaceOnScreen();
    }
    LayOut();
}

void TGraphEditor::FormMouseWheel(int dx, int dy) {
    // A notch moves the content by the height of a few rows of controls.
    constexpr int Notch = 120;
    constexpr int NotchPixels = 60;
    // A turn with no sideways part scrolls sideways when only that bar is shown.
    const bool sideways = dx != 0 || !ScrollBarVertical->Visible();
    TScrollBar* bar = sideways ? ScrollBarHorizontal : ScrollBarVertical;
    // Multiplying before dividing keeps fine turns: a turn of 30 moves the content by 30 * 60 /
    // 120 = 15 pixels, whereas 30 / 120 alone would be 0. A positive turn lowers the position, a
    // negative one raises it.
    const int turn = dx != 0 ? dx : dy;
    if (bar->Visible())
        bar->SetPosition(bar->Position() - turn * NotchPixels / Notch);
}

void TGraphEditor::FormFocusMoved(const QRect& bounds) {
    // Scrolled by as little as brings the control, with a margin, into the part shown.
    const auto follow = [](TScrollBar* bar, int low, int high, int shown) {
        if (!bar->Visible())
            return;
        const int margin = EditorLayout::Margin;
        // The move forward is limited to low - margin, so a control longer than the part shown
        // keeps its start in view. With a margin of 10 and 300 pixels shown, a control from 250 to
        // 320 moves by min(30, 240) = 30, and one from 50 to 500 by min(210, 40) = 40.
        if (low - margin < 0)
            bar->SetPosition(bar->Position() + low - margin);
        else if (high + margin > shown)
            bar->SetPosition(bar->Position() + std::min(high + margin - shown, low - margin));
    };
    // The far edge is the near edge plus the size, since QRect's right() and bottom() lie one
    // pixel short of it. The part shown ends where the other scroll bar begins, if that bar is
    // visible.
    follow(ScrollBarHorizontal, bounds.left(), bounds.left() + bounds.width(),
           ScrollBarVertical->Visible() ? ScrollBarVertical->Left() : ClientWidth());
    follow(ScrollBarVertical, bounds.top(), bounds.top() + bounds.height(),
           ScrollBarHorizontal->Visible() ? ScrollBarHorizontal->Top() : ClientHeight());
}

// Finds which scroll bars are needed, sets them, then places every panel shifted by their
// positions. It runs on each resize and on each scroll, so it must give the same layout for the
// same client size.
void TGraphEditor::LayOut() {
    // Placing the scroll bars changes their positions, which lays out again.
    if (laying_)
        return;
    laying_ = true;
    const EditorPanelSizes sizes = PanelSizes();
    LayoutSize client{ClientWidth(), ClientHeight()};
    EditorLayout layout = LayOutEditor(sizes, client);
    // A scroll bar takes room from the other direction, which may then need one too.
    bool horizontal = false;
    bool vertical = false;
    // The second pass catches a bar made necessary by the first. With a client of 800 by 600 and
    // content of 790 by 700, the first pass adds the vertical bar and leaves a width of 784; if
    // the content still needs 790, the second adds the horizontal bar too and leaves 784 by 584.
    for (int pass = 0; pass < 2; ++pass) {
        horizontal = layout.content.width > client.width;
        vertical = layout.content.height > client.height;
        client = {ClientWidth() - (vertical ? ScrollBarThickness : 0),
                  ClientHeight() - (horizontal ? ScrollBarThickness : 0)};
        layout = LayOutEditor(sizes, client);
    }
    // The last pass laid out again after its own test, so the need for bars is judged once more
    // against the layout that will be used.
    horizontal = layout.content.width > client.width;
    vertical = layout.content.height > client.height;
    ScrollBarHorizontal->SetVisible(horizontal);
    ScrollBarVertical->SetVisible(vertical);
    // The range is the part of the content that does not fit, so the furthest position brings the
    // content's end to the edge of the client area. It is 0 when everything fits.
    ScrollBarHorizontal->SetRange(std::max(0, layout.content.width - client.width), client.width);
    ScrollBarVertical->SetRange(std::max(0, layout.content.height - client.height), client.height);
    ScrollBarHorizontal->SetBounds(0, client.height, client.width, ScrollBarThickness);
    ScrollBarVertical->SetBounds(client.width, 0, ScrollBarThickness, client.height);
    // Read only after the ranges are set, as that can move the positions. A hidden bar counts as
    // 0, so content that fits is not left shifted.
    const LayoutOffset offset{horizontal ? ScrollBarHorizontal->Position() : 0,
                              vertical ? ScrollBarVertical->Position() : 0};

    // Compared before the view is resized below. Scrolling also comes through here and leaves the
    // width alone, so it does not disturb the view's present scale.
    const bool areaResized = layout.area.width != view_.Width();
    layout_ = layout;
    Tools.Place(layout.toolbar, offset);
    Drawing.Place(layout, offset);
    Typed.Place(layout.typed, offset);
    Lists.Place(layout.lists, offset);
    Preview.Place(layout.preview, offset);
    Warned.Place(layout.warnings, offset);
    if (areaResized) {
        view_.Resize(layout.area.width, layout.area.height);
        view_.Fit(document_.Graph());
        Drawing.PaintBoxEdit->Invalidate();
    }
    laying_ = false;
}

// Called at each opening, so it leaves the chooser alone when the captions are the same. Otherwise
// the user's choice is kept if it is still offered; failing that the window with FirstChosenRule
// is shown, then the first in the list, then nothing.
void TGraphEditor::SyncWindowChooser() {
    std::vector<std::string> captions;
    for (const GraphWindowTarget& target : GraphWindowTargets())
        captions.push_back(target.caption);
    TComboBox& chooser = *Tools.ComboBoxWindow;
    if (chooser.Items() == captions)
        return;
    const std::string chosen = chooser.Text();
    chooser.Clear();
    for (const std::string& caption : captions)
        chooser.AddItem(caption);
    std::string shown = captions.empty() ? std::string() : captions.front();
    for (const GraphWindowTarget& target : GraphWindowTargets())
        if (target.rule == FirstChosenRule) {
            shown = target.caption;
            break;
        }
    if (std::find(captions.begin(), captions.end(), chosen) != captions.end())
        shown = chosen;
    chooser.SetText(shown);
    // The matrix, the preview and their captions follow the choice. While the window is being
    // constructed the constructor's own Refresh does this.
    if (Visible())
        Refresh();
}

// The choice is held only as the chooser's text and is matched by caption, so the first of two
// equal captions would win. The pointer leads into the list of targets, and callers use it without
// storing it.
const GraphWindowTarget* TGraphEditor::ChosenTarget() const {
    for (const GraphWindowTarget& target : GraphWindowTargets())
        if (target.caption == Tools.ComboBoxWindow->Text())
            return &target;
    return nullptr;
}

// Falls back to FirstChosenRule when the text matches no window, so the matrix and the preview
// have a rule to read the graph by even with an empty chooser.
WeightRule TGraphEditor::ChosenRule() const {
    const GraphWindowTarget* target = ChosenTarget();
    return target ? target->rule : FirstChosenRule;
}

ClickSnap TGraphEditor::Snap() const {
    return Drawing.CheckBoxSnap->Checked() ? ClickSnap::WholeNumbers : ClickSnap::PixelPrecision;
}

// Numbers count from 1 and list rows from 0, so Select(3, 0) marks row 2 of the vertices and row
// -1, meaning none, of the edges. Callers pass at most one number other than 0, and it must exist
// in the current graph, because the record is fetched by it. The typed boxes are filled for a
// selection and left alone when it is cleared.
void TGraphEditor::Select(int vertex, int edge) {
    selectedVertex_ = vertex;
    selectedEdge_ = edge;
    Lists.ListVertices->SetSelected(vertex - 1);
    Lists.ListEdges->SetSelected(edge - 1);
    if (vertex > 0) {
        const EditorVertex& v = document_.Graph().Vertex(vertex);
        Typed.EditVertex->SetText(IntToStr(vertex));
        Typed.EditX->SetText(CoordinateText(v.x));
        Typed.EditY->SetText(CoordinateText(v.y));
        // The selected vertex also becomes the start of a typed edge, so only the other end
        // remains to be typed.
        Typed.EditFrom->SetText(IntToStr(vertex));
    }
    if (edge > 0) {
        const GraphEdgeRecord& e = document_.Graph().edges[std::size_t(edge - 1)];
        Typed.EditFrom->SetText(IntToStr(e.from));
        Typed.EditTo->SetText(IntToStr(e.to));
    }
    Drawing.PaintBoxEdit->Invalidate();
}

// The document has already accepted or refused the edit by the time its result arrives here.
// Unchanged passes silently, a refusal is explained to the user, and only Done refreshes the
// window. Callers test the result again where the status line or the selection depends on success.
void TGraphEditor::Apply(EditResult result) {
    if (result == EditResult::Unchanged)
        return;
    if (result != EditResult::Done) {
        MessageDlg(EditRefusalText(result), TMsgDlgType::Information, TMsgDlgButtons::OK);
        return;
    }
    Refresh();
}

// Brings everything shown into line with the document after an edit, an undo, a new graph, a save
// or a change of the chosen window. Order matters: the selection is checked and the warnings are
// found before RefreshLists shows them.
void TGraphEditor::Refresh() {
    const EditorGraph& graph = document_.Graph();
    if (const std::string change = GraphChangeText(said_, graph); !change.empty())
        notice_->Say(QString::fromStdString(change));
    // Stored after the comparison above, so the next Refresh speaks only of what has changed since
    // this one.
    said_ = graph;
    // The selection is held by number, and the graph may have shrunk. With vertex 5 selected and 4
    // vertices left, it drops to 0 before any code can look up the missing record.
    if (selectedVertex_ > graph.VertexCount())
        selectedVertex_ = 0;
    if (selectedEdge_ > graph.EdgeCount())
        selectedEdge_ = 0;
    // Must be renewed with each change of the graph: DrawMovingParts uses the vertex numbers in
    // the warnings as indexes into an array sized for the current graph, and stale ones could
    // point past its end.
    warnings_ = GroupGraphWarnings(graph, FindGraphWarnings(graph));
    view_.FitIfOutside(graph);
    RefreshLists();

    const GraphWindowTarget* target = ChosenTarget();
    const std::optional<TGraphData> read = WindowGraph(graph, ChosenRule());
    // When the graph cannot be given in the form the chosen rule needs, the grid is filled from an
    // empty graph, so no matrix of an earlier graph stays on show.
    FillMatrixGrid(*Lists.StringGridMatrix, read ? *read : TGraphData());
    Lists.FitMatrix();
    const std::string window = target ? "окна «" + target->caption + "»" : "окна";
    Lists.LabelMatrix->SetCaption("матрица смежности " + window);
    Preview.LabelPreview->SetCaption(
        "рисунок " + window + " (800 × 600, от x = " + IntToStr(EditorPreviewPanel::ShownLeft) +
        ", y = " + IntToStr(EditorPreviewPanel::ShownTop) + ")");
    Lists.LabelCounts->SetCaption("n = " + IntToStr(graph.VertexCount()) +
                                  ", m = " + IntToStr(graph.EdgeCount()));

    Tools.ButtonUndo->SetEnabled(document_.CanUndo());
    Tools.ButtonRedo->SetEnabled(document_.CanRedo());
    SetCaption(std::string("редактор графа") + (fileName_.empty() ? "" : " — " + fileName_) +
               (document_.Modified() ? " *" : ""));
    Drawing.PaintBoxEdit->Invalidate();
    Preview.PaintBoxPreview->Invalidate();
}

void TGraphEditor::RefreshLists() {
    const EditorGraph& graph = document_.Graph();
    const char separator = DecimalSeparator();
    std::vector<std::vector<std::string>> rows;
    for (const EditorVertex& v : graph.vertices)
        rows.push_back({CoordinateText(v.x), CoordinateText(v.y)});
    Lists.ListVertices->SetRows(rows);
    rows.clear();
    for (const GraphEdgeRecord& e : graph.edges) {
        const EditorVertex& a = graph.Vertex(e.from);
        const EditorVertex& b = graph.Vertex(e.to);
        // Long double can have a wider range and precision than double, depending on the platform,
        // which helps the squares of large coordinates. Ends at (0, 0) and (3, 4) give a length of
        // 5.
        const long double dx = static_cast<long double>(a.x) - b.x;
        const long double dy = static_cast<long double>(a.y) - b.y;
        const double length = static_cast<double>(std::sqrt(dx * dx + dy * dy));
        rows.push_back({IntToStr(e.from), IntToStr(e.to), FloatToStr(length, separator)});
    }
    Lists.ListEdges->SetRows(rows);
    rows.clear();
    for (const GraphWarning& warning : warnings_)
        rows.push_back({warning.text});
    Warned.ListWarnings->SetRows(rows);
    Warned.LabelWarnings->SetCaption(warnings_.empty()
                                         ? "предупреждений нет"
                                         : "предупреждения: " + IntToStr(int(warnings_.size())));
    // The rows have just been replaced, so the highlighted ones are set again from the fields; a
    // selection of 0 becomes row -1.
    Lists.ListVertices->SetSelected(selectedVertex_ - 1);
    Lists.ListEdges->SetSelected(selectedEdge_ - 1);
}

// Draws from the bottom up: grid, axes, edges, then rings and vertices. During a drag the edges of
// the dragged vertex are left to DrawMovingParts, so that they can be redrawn without the rest.
void TGraphEditor::DrawEditArea(TCanvas& canvas) {
    const EditorGraph& graph = document_.Graph();
    const int width = view_.Width();
    const int height = view_.Height();
    // The whole numbers, where the grid is on.
    if (Snap() == ClickSnap::WholeNumbers) {
        canvas.SetPenColor(GridColour);
        canvas.SetPenWidth(1);
        for (int column : view_.GridColumns()) {
            canvas.MoveTo(column, 0);
            canvas.LineTo(column, height);
        }
        for (int row : view_.GridRows()) {
            canvas.MoveTo(0, row);
            canvas.LineTo(width, row);
        }
    }
    const AreaPixel origin = view_.ToPixel({0, 0});
    canvas.SetPenColor(clGray);
    canvas.SetPenWidth(1);
    canvas.MoveTo(origin.x, 0);
    canvas.LineTo(origin.x, height);
    canvas.MoveTo(0, origin.y);
    canvas.LineTo(width, origin.y);
    canvas.TextOut(origin.x + 3, origin.y + 2, "0");

    // While a vertex is dragged, the edges that stay where they are form the layer kept below
    // the mark; each motion rewinds to it and draws only what moves.
    for (int k = 1; k <= graph.EdgeCount(); ++k)
        if (!dragging_ || !Touches(graph.edges[std::size_t(k - 1)], pressedVertex_))
            DrawEdge(canvas, k);
    // Marked after the fixed edges and before anything that moves: what is drawn earlier survives
    // a rewind, what is drawn later is replaced at the next motion.
    if (dragging_)
        dragLayer_ = canvas.KeepHere();
    DrawMovingParts(canvas);
}

// The document is not changed until the button is released, so the dragged vertex is shown at
// drag_ instead of its stored point. Edges, rings and squares all ask here and therefore move
// together.
AreaPixel TGraphEditor::Place(int vertex) const {
    if (dragging_ && vertex == pressedVertex_)
        return drag_;
    return view_.ToPixel(document_.Graph().Vertex(vertex));
}

// DrawEditArea leaves out the edges that pass this test and DrawMovingParts draws them, so both
// must use the same test, or an edge would be drawn twice or not at all.
bool TGraphEditor::Touches(const GraphEdgeRecord& edge, int vertex) {
    return edge.from == vertex || edge.to == vertex;
}

void TGraphEditor::DrawEdge(TCanvas& canvas, int k) const {
    const GraphEdgeRecord& e = document_.Graph().edges[std::size_t(k - 1)];
    const bool selected = k == selectedEdge_;
    canvas.SetPenColor(selected ? SelectedColour : clBlack);
    canvas.SetPenWidth(selected ? 3 : 2);
    const AreaPixel a = Place(e.from);
    const AreaPixel b = Place(e.to);
    // A line from a vertex to itself would have no length, so a self-loop is shown as a square
    // around its vertex.
    if (e.from == e.to) {
        canvas.Rectangle(a.x - LoopHalf, a.y - LoopHalf, a.x + LoopHalf, a.y + LoopHalf);
        return;
    }
    canvas.MoveTo(a.x, a.y);
    canvas.LineTo(b.x, b.y);
}

// What a motion of a drag draws again: the dragged vertex's edges (all edges' place otherwise),
// the rings of the chosen warning and every vertex, which stand above all edges.
void TGraphEditor::DrawMovingParts(TCanvas& canvas) const {
    const EditorGraph& graph = document_.Graph();
    if (dragging_)
        for (int k = 1; k <= graph.EdgeCount(); ++k)
            if (Touches(graph.edges[std::size_t(k - 1)], pressedVertex_))
                DrawEdge(canvas, k);
    // Vertices are numbered from 1, so there is one extra entry and entry 0 stays unused.
    std::vector<bool> warned(std::size_t(graph.VertexCount() + 1));
    for (const GraphWarning& warning : warnings_)
        for (int v : warning.vertices)
            warned[std::size_t(v)] = true;
    const int chosenWarning = Warned.ListWarnings->Selected();
    // The list's selected row is checked against the warnings as they are now, since a refresh may
    // have left fewer of them.
    if (chosenWarning >= 0 && chosenWarning < int(warnings_.size())) {
        canvas.SetPenColor(WarnedColour);
        canvas.SetPenWidth(2);
        for (int v : warnings_[std::size_t(chosenWarning)].vertices) {
            const AreaPixel at = Place(v);
            canvas.Rectangle(at.x - RingHalf, at.y - RingHalf, at.x + RingHalf, at.y + RingHalf);
        }
    }
    for (int i = 1; i <= graph.VertexCount(); ++i) {
        const AreaPixel at = Place(i);
        canvas.SetPenWidth(3);
        // Selection takes precedence over a warning, so a selected vertex shows as selected even
        // when a warning names it.
        canvas.SetPenColor(i == selectedVertex_     ? SelectedColour
                           : warned[std::size_t(i)] ? WarnedColour
                                                    : VertexColour);
        canvas.Rectangle(at.x - VertexHalf, at.y - VertexHalf, at.x + VertexHalf,
                         at.y + VertexHalf);
        canvas.TextOut(at.x + 6, at.y - 18, IntToStr(i));
    }
}

void TGraphEditor::DrawPreview(TCanvas& canvas) {
    // One rule serves both for reading the graph and for the edge test, so that the picture does
    // not mix two windows' ways of reading it.
    const WeightRule rule = ChosenRule();
    const std::optional<TGraphData> graph = WindowGraph(document_.Graph(), rule);
    if (!graph)
        return;
    DrawGraphPicture(canvas, PreviewWindowWidth, PreviewWindowHeight, *graph, EdgeTestFor(rule),
                     VertexSquares::BlueWithRedStart, 0, preview_);
}

// Only notes what was pressed and where. Whether it is a click or a drag is decided by later
// motion, so nothing is selected or edited until the release.
void TGraphEditor::PaintBoxEditMouseDown(int x, int y) {
    pressedVertex_ = view_.VertexAt(document_.Graph(), {x, y});
    press_ = {x, y};
    dragging_ = false;
}

// Does nothing unless the press was on a vertex. Once a drag has begun, coming back within the
// threshold does not turn it into a click again.
void TGraphEditor::PaintBoxEditMouseMove(int x, int y) {
    if (pressedVertex_ == 0)
        return;
    if (!dragging_ && std::abs(x - press_.x) <= DragStartPixels &&
        std::abs(y - press_.y) <= DragStartPixels)
        return;
    const bool began = !dragging_;
    dragging_ = true;
    // The pointer goes to a graph point and back to a pixel, so with snapping on, the vertex is
    // shown where a release would put it and not under the pointer.
    drag_ = view_.ToPixel(view_.ClickedPoint({x, y}, Snap()));
    TCanvas& canvas = *Drawing.PaintBoxEdit->Canvas();
    // The layer of what stays is drawn once a drag begins, and again only when the canvas was
    // wiped since (a resize, a repaint of the whole area).
    if (began || canvas.MarkHere().generation != dragLayer_.generation) {
        // The full repaint runs DrawEditArea, which sets a new mark and draws the moving parts
        // itself, so there is nothing more to do for this motion.
        Drawing.PaintBoxEdit->Invalidate();
        return;
    }
    canvas.Rewind(dragLayer_);
    DrawMovingParts(canvas);
}

// Acts on what the press began. A drag moves the vertex. A click on a vertex selects it, deselects
// it if it was selected, or toggles an edge to it from another selected one: clicking 2 and then 5
// toggles edge 2–5. Elsewhere a click selects an edge under it, or else adds a vertex.
void TGraphEditor::PaintBoxEditMouseUp(int x, int y) {
    const int pressed = pressedVertex_;
    // Cleared, like dragging_ below, before the edit is applied: a repaint or a dialog may follow,
    // and the vertex must by then be drawn from the document and not at drag_.
    pressedVertex_ = 0;
    if (dragging_) {
        dragging_ = false;
        const EditorVertex point = view_.ClickedPoint({x, y}, Snap());
        Drawing.LabelStatus->SetCaption("вершина " + IntToStr(pressed) + " перемещена");
        Apply(document_.MoveVertex(pressed, point.x, point.y));
        Select(pressed, 0);
        return;
    }
    if (pressed != 0) {
        if (selectedVertex_ == 0 || selectedVertex_ == pressed) {
            Select(selectedVertex_ == pressed ? 0 : pressed, 0);
            Drawing.LabelStatus->SetCaption(selectedVertex_
                                                ? "выбрана вершина " + IntToStr(pressed) +
                                                      ": щёлкните другую, чтобы соединить"
                                                : "");
            return;
        }
        // Copied because the selection can change before the status line is written.
        const int from = selectedVertex_;
        Apply(document_.ToggleEdge(from, pressed));
        Drawing.LabelStatus->SetCaption("ребро " + IntToStr(from) + "–" + IntToStr(pressed));
        Select(0, 0);
        return;
    }
    if (const int edge = view_.EdgeAt(document_.Graph(), {x, y})) {
        Select(0, edge);
        Drawing.LabelStatus->SetCaption("выбрано ребро " + IntToStr(edge) + ": Delete удалит его");
        return;
    }
    const EditorVertex point = view_.ClickedPoint({x, y}, Snap());
    const EditResult result = document_.AddVertex(point.x, point.y);
    Apply(result);
    if (result == EditResult::Done) {
        Drawing.LabelStatus->SetCaption("добавлена вершина " +
                                        IntToStr(document_.Graph().VertexCount()));
        // With nothing left selected, the next click on a vertex starts a new pair instead of
        // joining it to an earlier one.
        Select(0, 0);
    }
}

// When the text is no number, the user has been told by the time the empty result returns, so
// callers just stop. TypedVertex works in the same way.
std::optional<double> TGraphEditor::TypedReal(TEdit* edit, const char* what) {
    const std::optional<double> value = ParseTypedCoordinate(edit->Text());
    if (!value)
        MessageDlg(std::string("«") + edit->Text() + "» не является числом (" + what + ")",
                   TMsgDlgType::Information, TMsgDlgButtons::OK);
    return value;
}

std::optional<int> TGraphEditor::TypedVertex(TEdit* edit, const char* what) {
    const std::optional<int> value = TryStrToInt(edit->Text());
    if (!value)
        MessageDlg(std::string("«") + edit->Text() + "» не является номером вершины (" + what + ")",
                   TMsgDlgType::Information, TMsgDlgButtons::OK);
    return value;
}

// Stops at the first box that fails, so two bad boxes bring one message and not two.
std::optional<EditorVertex> TGraphEditor::TypedPoint() {
    const std::optional<double> x = TypedReal(Typed.EditX, "x");
    if (!x)
        return std::nullopt;
    const std::optional<double> y = TypedReal(Typed.EditY, "y");
    if (!y)
        return std::nullopt;
    return EditorVertex{*x, *y};
}

void TGraphEditor::ButtonAddVertexClick() {
    const std::optional<EditorVertex> point = TypedPoint();
    if (!point)
        return;
    const EditResult result = document_.AddVertex(point->x, point->y);
    Apply(result);
    if (result == EditResult::Done) {
        Drawing.LabelStatus->SetCaption("добавлена вершина " +
                                        IntToStr(document_.Graph().VertexCount()));
        // A new vertex takes the highest number, which is the count. Unlike one added by a click,
        // it is selected, so the boxes show it ready for a further move or edge.
        Select(document_.Graph().VertexCount(), 0);
    }
}

void TGraphEditor::ButtonMoveVertexClick() {
    const std::optional<int> vertex = TypedVertex(Typed.EditVertex, "вершина №");
    if (!vertex)
        return;
    const std::optional<EditorVertex> point = TypedPoint();
    if (!point)
        return;
    // The typed number is not checked against the graph here; the document's result decides.
    // Select runs only after Done, when the vertex is known to exist.
    const EditResult result = document_.MoveVertex(*vertex, point->x, point->y);
    Apply(result);
    if (result == EditResult::Done) {
        Drawing.LabelStatus->SetCaption("вершина " + IntToStr(*vertex) + " перемещена");
        Select(*vertex, 0);
    }
}

// Takes the number by value, which matters when it is given selectedVertex_: Refresh may reset
// that field before the status line is written.
void TGraphEditor::DeleteVertexNumbered(int vertex) {
    const EditResult result = document_.DeleteVertex(vertex);
    Apply(result);
    if (result == EditResult::Done) {
        Drawing.LabelStatus->SetCaption("вершина " + IntToStr(vertex) +
                                        " удалена; следующие номера уменьшились на 1");
        // Later vertices have moved down, so that after deleting 3 the former 5 is 4. A number
        // kept from before could mean another vertex.
        Select(0, 0);
    }
}

void TGraphEditor::ButtonDeleteVertexClick() {
    if (const std::optional<int> vertex = TypedVertex(Typed.EditVertex, "вершина №"))
        DeleteVertexNumbered(*vertex);
}

void TGraphEditor::ButtonToggleEdgeClick() {
    const std::optional<int> from = TypedVertex(Typed.EditFrom, "ребро из");
    if (!from)
        return;
    const std::optional<int> to = TypedVertex(Typed.EditTo, "в");
    if (!to)
        return;
    // ToggleEdge reports Done both for adding and for removing, so the counts before and after
    // tell which of the two happened.
    const int before = document_.Graph().EdgeCount();
    const EditResult result = document_.ToggleEdge(*from, *to);
    Apply(result);
    if (result == EditResult::Done)
        Drawing.LabelStatus->SetCaption(
            "ребро " + IntToStr(*from) + "–" + IntToStr(*to) +
            (document_.Graph().EdgeCount() > before ? " добавлено" : " убрано"));
}

void TGraphEditor::ButtonDeleteSelectedClick() {
    if (selectedEdge_ > 0) {
        // Copied because deleting can make Refresh clear the field: with edge 7 of 7 selected, 6
        // remain and the selection becomes 0 before the status is written.
        const int edge = selectedEdge_;
        Apply(document_.DeleteEdge(edge));
        Drawing.LabelStatus->SetCaption("ребро №" + IntToStr(edge) + " удалено");
        Select(0, 0);
    } else if (selectedVertex_ > 0) {
        DeleteVertexNumbered(selectedVertex_);
    } else {
        Drawing.LabelStatus->SetCaption("ничего не выбрано");
    }
}

void TGraphEditor::ButtonUndoClick() {
    if (document_.Undo()) {
        Drawing.LabelStatus->SetCaption("отменено");
        Refresh();
    }
}

void TGraphEditor::ButtonRedoClick() {
    if (document_.Redo()) {
        Drawing.LabelStatus->SetCaption("возвращено");
        Refresh();
    }
}

// Changes only the view and not the graph, so a repaint is enough and the lists and warnings stay
// as they are.
void TGraphEditor::ButtonFitClick() {
    view_.Fit(document_.Graph());
    Drawing.PaintBoxEdit->Invalidate();
}

void TGraphEditor::ComboBoxWindowChange() {
    Refresh();
}

void TGraphEditor::ListVerticesSelect() {
    const int row = Lists.ListVertices->Selected();
    // Without this test a report of no row would become Select(0, 0) and clear a selected edge.
    // ListEdgesSelect guards a selected vertex in the same way.
    if (row >= 0)
        Select(row + 1, 0);
}

void TGraphEditor::ListEdgesSelect() {
    const int row = Lists.ListEdges->Selected();
    if (row >= 0)
        Select(0, row + 1);
}

void TGraphEditor::ListWarningsSelect() {
    // A row that gathers many cases may be wider than the list: its tip shows it whole.
    const int row = Warned.ListWarnings->Selected();
    Warned.ListWarnings->SetHint(
        row >= 0 && row < int(warnings_.size()) ? warnings_[std::size_t(row)].text : std::string());
    // The rings are drawn from the list's own selection, so a repaint is all it takes to show the
    // newly chosen warning.
    Drawing.PaintBoxEdit->Invalidate();
}

// Kept tells the caller to give up what it was about to do. Saved also covers a graph with nothing
// to save. After Yes, a failed write or a cancelled file dialog gives Kept, so the graph is not
// dropped unsaved.
TGraphEditor::Unsaved TGraphEditor::SettleUnsaved() {
    if (!document_.Modified())
        return Unsaved::Saved;
    const TModalResult answer =
        MessageDlg("Граф изменён. Сохранить изменения" +
                       (fileName_.empty() ? std::string() : " в файле " + fileName_) + "?",
                   TMsgDlgType::Custom, TMsgDlgButtons::YesNoCancel);
    if (answer == TModalResult::Yes)
        return ButtonSaveClick() ? Unsaved::Saved : Unsaved::Kept;
    return answer == TModalResult::No ? Unsaved::Discarded : Unsaved::Kept;
}

// The common end of starting and opening a graph. The selection is cleared because its numbers
// belonged to the former graph, and the view is fitted outright, as Refresh itself only calls
// FitIfOutside.
void TGraphEditor::StartGraph(EditorGraph graph, const std::string& fileName,
                              const std::string& status) {
    document_.Replace(std::move(graph));
    fileName_ = fileName;
    selectedVertex_ = 0;
    selectedEdge_ = 0;
    view_.Fit(document_.Graph());
    Drawing.LabelStatus->SetCaption(status);
    Refresh();
}

// Settles unsaved changes first, then reads, and replaces the graph only once reading has
// succeeded. A file that is refused therefore leaves the current graph and file name in place,
// even if the user chose to discard the changes.
bool TGraphEditor::OpenFile(const std::string& path, MissingFile missing) {
    // An empty path leaves the current graph untouched and counts as success.
    if (path.empty())
        return true;
    if (SettleUnsaved() == Unsaved::Kept)
        return false;
    // Nothing is written to disk yet. The path becomes the file name, so the first save goes there
    // without asking for one.
    if (missing == MissingFile::StartNew && IsMissing(path)) {
        StartGraph({}, path, "новый файл: он появится, когда граф будет сохранён");
        return true;
    }
    // A file that cannot be loaded is turned into a CannotOpen error, so it and a file with bad
    // contents share one message path below.
    const std::optional<std::string> bytes = LoadGraphFileBytes(path);
    std::variant<EditorGraph, GraphReadError> read =
        bytes ? ReadEditorGraph(*bytes)
              : std::variant<EditorGraph, GraphReadError>(
                    GraphReadError{GraphReadErrorKind::CannotOpen, 0, {}, 0});
    if (const auto* error = std::get_if<GraphReadError>(&read)) {
        MessageDlg(GraphReadErrorMessage(*error, path), TMsgDlgType::Information,
                   TMsgDlgButtons::OK);
        return false;
    }
    StartGraph(std::move(std::get<EditorGraph>(read)), path, "файл открыт");
    return true;
}

void TGraphEditor::ButtonNewClick() {
    if (SettleUnsaved() == Unsaved::Kept)
        return;
    // The empty file name makes the next save ask where to write.
    StartGraph({}, {}, "новый граф");
}

void TGraphEditor::ButtonOpenClick() {
    if (document_.Modified() && SettleUnsaved() == Unsaved::Kept)
        return;
    const std::optional<std::string> path =
        FileDialog(TFileDialogKind::Open, "Открыть граф", fileName_);
    if (path)
        OpenFile(*path);
}

// A graph without vertices is refused before anything is written, so an existing file at the path
// keeps its contents. True means that the file now holds the graph.
bool TGraphEditor::SaveTo(const std::string& path) {
    if (document_.Graph().vertices.empty()) {
        MessageDlg("В графе нет вершин: окна не прочтут такой файл", TMsgDlgType::Information,
                   TMsgDlgButtons::OK);
        return false;
    }
    const SaveFailure failure = SaveGraphFile(path, WriteGraphFile(document_.Graph()));
    if (failure != SaveFailure::None) {
        MessageDlg("Не удалось записать файл " + path + ": " + SaveFailureText(failure),
                   TMsgDlgType::Information, TMsgDlgButtons::OK);
        return false;
    }
    // The name and the saved mark change only after a successful write; a failure leaves the graph
    // modified and under its old name. Both come before Refresh, which builds the window's title
    // from them.
    fileName_ = path;
    document_.MarkSaved();
    Drawing.LabelStatus->SetCaption("файл сохранён");
    Refresh();
    return true;
}

// The result lets SettleUnsaved and ButtonOpenInWindowClick stop when nothing was saved, including
// when the user cancels the choice of a name.
bool TGraphEditor::ButtonSaveClick() {
    if (fileName_.empty())
        return ButtonSaveAsClick();
    return SaveTo(fileName_);
}

bool TGraphEditor::ButtonSaveAsClick() {
    const std::optional<std::string> path =
        FileDialog(TFileDialogKind::Save, "Сохранить граф как",
                   fileName_.empty() ? std::string("graph.txt") : fileName_);
    return path && SaveTo(*path);
}

void TGraphEditor::ButtonOpenInWindowClick() {
    const GraphWindowTarget* target = ChosenTarget();
    // A listed window may have no way to open it, so both the choice and its open function are
    // checked before the call.
    if (!target || !target->open) {
        MessageDlg("Выберите окно: поиск в ширину, в глубину, алгоритм Дейкстры или Краскала",
                   TMsgDlgType::Information, TMsgDlgButtons::OK);
        return;
    }
    if (fileName_.empty() || document_.Modified()) {
        // The window reads the file, so the file must hold what the editor shows.
        if (MessageDlg("Окно читает граф из файла. Сохранить граф сейчас?", TMsgDlgType::Custom,
                       TMsgDlgButtons::YesNo) != TModalResult::Yes ||
            !ButtonSaveClick())
            return;
    }
    // The name is read here, after any save, because saving an unnamed graph has only just given
    // it one.
    target->open(fileName_);
}

// Only Kept holds the window open; answering No lets it close and the changes are lost.
bool TGraphEditor::FormCloseQuery() {
    return SettleUnsaved() != Unsaved::Kept;
}

// Makes the editor on first use and reuses it afterwards. The editor is returned whether or not
// the file was opened, so a caller that needs to know must look at FileName or Document.
TGraphEditor& OpenGraphEditor(const std::string& path, MissingFile missing) {
    if (!Editor) {
        Editor = new TGraphEditor();
        // Destroyed with the other windows, before Qt goes.
        if (TApplication* application = TApplication::Current())
            application->AdoptLater(Editor);
        // Done only for a new editor and before it is shown, so later openings leave the window
        // where the user has put it.
        Editor->PlaceOnScreen();
    }
    // Repeated at each opening, since the set of graph windows may have changed since the editor
    // was made. Showing comes before opening the file, so questions and messages appear with the
    // editor in view.
    Editor->SyncWindowChooser();
    Editor->Show();
    Editor->OpenFile(path, missing);
    return *Editor;
}

TGraphEditor* GraphEditorIfMade() {
    return Editor;
}
