// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TGraphEditor.h"

#include "algorithms/Unit12.h"
#include "algorithms/Unit14.h"
#include "algorithms/Unit16.h"
#include "algorithms/Unit4.h"
#include "editor/GraphFileWriter.h"
#include "graph/GraphFile.h"
#include "graph/MatrixGrid.h"
#include "text/NumberText.h"
#include "ui/DecimalSeparator.h"
#include "ui/TApplication.h"
#include "ui/TColor.h"
#include "ui/TDialogs.h"
#include "ui/TPopupMenu.h"

#include <algorithm>
#include <cmath>

namespace {
// Turns clicks, typed fields and list choices into edits of document_, and shows the outcome as a
// drawing, lists, a matrix, a preview and warnings. An edit's result goes to Apply, which either
// reports a refusal or calls Refresh to derive everything shown from the document again. Vertices
// and edges are selected by numbers from 1, with 0 for none, and list rows are one less. Drawing
// and hit tests share the mapping in view_. Opening, starting anew and closing first pass through
// SettleUnsaved, so that changes are not dropped without asking.
constexpr int EditAreaSize = 460;
// The part of an 800 by 600 graph window that the picture can reach: the plot frame from x = 400
// and the vertex numbers a few pixels left of their squares, up to y = 23 for the numbers above
// the marker frame and 550 for the plot frame's lowest level.
constexpr int PreviewLeft = 385;
constexpr int PreviewTop = 18;
constexpr int PreviewWidth = 340;
constexpr int PreviewHeight = 544;
// Reach to each side of a vertex's centre, so a vertex answers clicks in a square of 15 by 15
// pixels.
constexpr int VertexHitPixels = 7;
constexpr int EdgeHitPixels = 4;
// The pointer must go further than this in x or y before a press becomes a drag, so that a
// slightly shaky click still counts as a click.
constexpr int DragStartPixels = 3;
// A coordinate so far off that its pixel would overflow is drawn at this distance instead.
constexpr double FarPixels = 100000;

const TColor WarnedColour = RGB(230, 120, 0);
const TColor GridColour = RGB(225, 225, 225);
const TColor SelectedColour = clRed;

// The function object lives inside a function so that it is built at first use, whatever the order
// in which other static objects are initialised.
std::function<void(TGraphWindow&)>& WindowOpener() {
    static std::function<void(TGraphWindow&)> opener;
    return opener;
}

// A window is reached through a function so that the form pointer is read when the window is
// wanted, not when this table is built.
struct GraphWindowChoice {
    const char* name;
    TGraphWindow* (*window)();
};

// The graph windows in the order of the graph topic menu, by its captions.
const GraphWindowChoice WindowChoices[] = {
    {"Поиск в ширину", [] { return static_cast<TGraphWindow*>(Form12); }},
    {"Поиск в глубину", [] { return static_cast<TGraphWindow*>(Form16); }},
    {"Алгоритм Дейкстры", [] { return static_cast<TGraphWindow*>(Form4); }},
    {"Алгоритм Краскала", [] { return static_cast<TGraphWindow*>(Form14); }},
};

// The one shared editor, made by OpenGraphEditor; the destructor sets it back to null, so that the
// next call makes a new one.
TGraphEditor* Editor = nullptr;

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    // For two spaces, "7" and a space, first and last are both 2, which gives a length of 1.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Clamps before rounding, because lround has no defined result for a value that does not fit its
// type.
int ClampedPixel(double value) {
    return static_cast<int>(std::lround(std::clamp(value, -FarPixels, FarPixels)));
}

double SegmentDistance(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax;
    const double dy = by - ay;
    const double length = dx * dx + dy * dy;
    // The nearest point of the whole line, as a fraction of the way from a to b. A segment without
    // length, such as a loop, is treated as the point a, which avoids dividing by zero.
    double t = length == 0 ? 0 : ((px - ax) * dx + (py - ay) * dy) / length;
    // Beyond an end, the end itself is nearest: for (13, 4) and the segment from (0, 0) to (10,
    // 0), t falls from 1.3 to 1 and the distance is 5, not 4.
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}
} // namespace

// Makes the controls, places them, connects their events and only then shows the empty document,
// since Refresh writes to nearly all of them.
TGraphEditor::TGraphEditor() : TForm("GraphEditor") {
    ButtonNew = Make<TButton>("ButtonNew");
    ButtonOpen = Make<TButton>("ButtonOpen");
    ButtonSave = Make<TButton>("ButtonSave");
    ButtonSaveAs = Make<TButton>("ButtonSaveAs");
    ButtonUndo = Make<TButton>("ButtonUndo");
    ButtonRedo = Make<TButton>("ButtonRedo");
    ComboBoxWindow = Make<TComboBox>("ComboBoxWindow");
    ButtonOpenInWindow = Make<TButton>("ButtonOpenInWindow");
    PaintBoxEdit = Make<TPaintBox>("PaintBoxEdit");
    CheckBoxSnap = Make<TCheckBox>("CheckBoxSnap");
    ButtonFit = Make<TButton>("ButtonFit");
    LabelStatus = Make<TLabel>("LabelStatus");
    LabelVertex = Make<TLabel>("LabelVertex");
    EditVertex = Make<TEdit>("EditVertex");
    LabelX = Make<TLabel>("LabelX");
    EditX = Make<TEdit>("EditX");
    LabelY = Make<TLabel>("LabelY");
    EditY = Make<TEdit>("EditY");
    ButtonAddVertex = Make<TButton>("ButtonAddVertex");
    ButtonMoveVertex = Make<TButton>("ButtonMoveVertex");
    ButtonDeleteVertex = Make<TButton>("ButtonDeleteVertex");
    LabelFrom = Make<TLabel>("LabelFrom");
    EditFrom = Make<TEdit>("EditFrom");
    LabelTo = Make<TLabel>("LabelTo");
    EditTo = Make<TEdit>("EditTo");
    ButtonToggleEdge = Make<TButton>("ButtonToggleEdge");
    ButtonDeleteSelected = Make<TButton>("ButtonDeleteSelected");
    LabelVertices = Make<TLabel>("LabelVertices");
    ListVertices = Make<TListView>("ListVertices");
    LabelEdges = Make<TLabel>("LabelEdges");
    ListEdges = Make<TListView>("ListEdges");
    LabelCounts = Make<TLabel>("LabelCounts");
    LabelMatrix = Make<TLabel>("LabelMatrix");
    StringGridMatrix = Make<TStringGrid>("StringGridMatrix");
    LabelPreview = Make<TLabel>("LabelPreview");
    PaintBoxPreview = Make<TPaintBox>("PaintBoxPreview");
    LabelWarnings = Make<TLabel>("LabelWarnings");
    ListWarnings = Make<TListView>("ListWarnings");

    // Outer size 1270 × 720 at (60, 20): the window fits a 1366 × 768 screen, common in classrooms.
    SetBounds(60, 20, 1270, 720);

    const auto button = [](TButton* control, int left, int top, int width, const char* caption) {
        control->SetBounds(left, top, width, 26);
        control->SetCaption(caption);
    };
    button(ButtonNew, 10, 10, 70, "новый");
    button(ButtonOpen, 85, 10, 80, "открыть…");
    button(ButtonSave, 170, 10, 80, "сохранить");
    button(ButtonSaveAs, 255, 10, 110, "сохранить как…");
    button(ButtonUndo, 370, 10, 75, "отменить");
    button(ButtonRedo, 450, 10, 75, "вернуть");
    ComboBoxWindow->SetBounds(540, 12, 170, 22);
    // The captions come from the table because ButtonOpenInWindowClick finds the chosen window by
    // comparing this text with the names there.
    for (const GraphWindowChoice& choice : WindowChoices)
        ComboBoxWindow->AddItem(choice.name);
    ComboBoxWindow->SetText(WindowChoices[2].name);
    button(ButtonOpenInWindow, 715, 10, 125, "открыть в окне…");

    PaintBoxEdit->SetBounds(10, 45, EditAreaSize, EditAreaSize);
    PaintBoxEdit->SetAccessibleName("поле рисования: щелчок ставит вершину, два щелчка по вершинам "
                                    "соединяют их; всё это можно сделать и полями ниже");
    CheckBoxSnap->SetBounds(10, 512, 240, 22);
    CheckBoxSnap->SetCaption("ставить вершины в целые точки");
    CheckBoxSnap->SetChecked(true);
    button(ButtonFit, 330, 510, 140, "показать весь граф");
    LabelStatus->SetLeft(10);
    LabelStatus->SetTop(538);

    // Puts a caption and its field side by side, the label 4 pixels lower to line up with the text
    // in the field, and ties the label to the field for the focus.
    const auto field = [](TLabel* label, TEdit* edit, int left, int top, int labelWidth,
                          const char* caption) {
        label->SetCaption(caption);
        label->SetLeft(left);
        label->SetTop(top + 4);
        edit->SetBounds(left + labelWidth, top, 90, 24);
        label->SetFocusControl(edit);
    };
    field(LabelVertex, EditVertex, 10, 560, 70, "вершина №");
    field(LabelX, EditX, 180, 560, 20, "x");
    field(LabelY, EditY, 300, 560, 20, "y");
    button(ButtonAddVertex, 10, 590, 160, "добавить вершину (x, y)");
    button(ButtonMoveVertex, 175, 590, 170, "переместить вершину №");
    button(ButtonDeleteVertex, 350, 590, 160, "удалить вершину №");
    field(LabelFrom, EditFrom, 10, 622, 70, "ребро из");
    field(LabelTo, EditTo, 180, 622, 20, "в");
    button(ButtonToggleEdge, 300, 621, 210, "добавить или убрать ребро");
    button(ButtonDeleteSelected, 10, 654, 200, "удалить выбранное (Delete)");

    LabelVertices->SetCaption("вершины");
    LabelVertices->SetBounds(540, 45, 100, 16);
    ListVertices->SetBounds(540, 63, 360, 140);
    ListVertices->SetColumns({"x", "y"});
    LabelVertices->SetFocusControl(ListVertices);
    LabelEdges->SetCaption("рёбра (записи файла)");
    LabelEdges->SetBounds(540, 210, 200, 16);
    ListEdges->SetBounds(540, 228, 360, 150);
    ListEdges->SetColumns({"из", "в", "длина"});
    LabelEdges->SetFocusControl(ListEdges);
    LabelMatrix->SetCaption("матрица смежности окна Дейкстры");
    LabelMatrix->SetBounds(540, 386, 300, 16);
    StringGridMatrix->SetLeft(540);
    StringGridMatrix->SetTop(404);
    LabelMatrix->SetFocusControl(StringGridMatrix);

    LabelCounts->SetLeft(540);
    LabelCounts->SetTop(632);
    LabelPreview->SetCaption("как нарисуют окна 800 × 600 (часть окна от x = 385, y = 18)");
    LabelPreview->SetBounds(910, 16, 350, 16);
    PaintBoxPreview->SetBounds(910, 40, PreviewWidth, PreviewHeight);
    PaintBoxPreview->SetAccessibleName("рисунок графа, как его нарисуют окна");
    // The canvas has the size of a whole graph window, so the preview draws with that window's own
    // coordinates; the origin set next picks the part that the box shows.
    PaintBoxPreview->SetCanvasSize(PreviewWindowWidth, PreviewWindowHeight);
    PaintBoxPreview->SetViewOrigin(PreviewLeft, PreviewTop);
    LabelWarnings->SetCaption("предупреждения");
    LabelWarnings->SetBounds(910, 590, 200, 16);
    ListWarnings->SetBounds(910, 608, 350, 76);
    ListWarnings->SetColumns({"что скроет рисунок"});
    LabelWarnings->SetFocusControl(ListWarnings);

    ButtonNew->OnClick = [this] { ButtonNewClick(); };
    ButtonOpen->OnClick = [this] { ButtonOpenClick(); };
    ButtonSave->OnClick = [this] { ButtonSaveClick(); };
    ButtonSaveAs->OnClick = [this] { ButtonSaveAsClick(); };
    ButtonUndo->OnClick = [this] { ButtonUndoClick(); };
    ButtonRedo->OnClick = [this] { ButtonRedoClick(); };
    ButtonOpenInWindow->OnClick = [this] { ButtonOpenInWindowClick(); };
    ButtonFit->OnClick = [this] { ButtonFitClick(); };
    ButtonAddVertex->OnClick = [this] { ButtonAddVertexClick(); };
    ButtonMoveVertex->OnClick = [this] { ButtonMoveVertexClick(); };
    ButtonDeleteVertex->OnClick = [this] { ButtonDeleteVertexClick(); };
    ButtonToggleEdge->OnClick = [this] { ButtonToggleEdgeClick(); };
    ButtonDeleteSelected->OnClick = [this] { ButtonDeleteSelectedClick(); };
    // The grid is drawn only while snapping is on, so a change of the box needs a repaint though
    // the graph stays the same.
    CheckBoxSnap->OnClick = [this] { PaintBoxEdit->Invalidate(); };
    ListVertices->OnSelect = [this] { ListVerticesSelect(); };
    ListEdges->OnSelect = [this] { ListEdgesSelect(); };
    ListWarnings->OnSelect = [this] { ListWarningsSelect(); };
    PaintBoxEdit->OnPaint = [this](TCanvas& canvas) { DrawEditArea(canvas); };
    PaintBoxEdit->OnMouseDown = [this](int x, int y) { PaintBoxEditMouseDown(x, y); };
    PaintBoxEdit->OnMouseMove = [this](int x, int y) { PaintBoxEditMouseMove(x, y); };
    PaintBoxEdit->OnMouseUp = [this](int x, int y) { PaintBoxEditMouseUp(x, y); };
    PaintBoxPreview->OnPaint = [this](TCanvas& canvas) { DrawPreview(canvas); };
    OnCloseQuery = [this] { return FormCloseQuery(); };

    // Shortcuts run the same handlers as the buttons and may arrive while a button is disabled;
    // undo and redo therefore act on what the document returns, not on the button's state.
    AddShortcut("Ctrl+Z", [this] { ButtonUndoClick(); });
    AddShortcut("Ctrl+Y", [this] { ButtonRedoClick(); });
    AddShortcut("Ctrl+Shift+Z", [this] { ButtonRedoClick(); });
    AddShortcut("Ctrl+O", [this] { ButtonOpenClick(); });
    AddShortcut("Ctrl+S", [this] { ButtonSaveClick(); });
    AddShortcut("Ctrl+Shift+S", [this] { ButtonSaveAsClick(); });
    AddShortcut("Del", [this] { ButtonDeleteSelectedClick(); });
    OnEscape = [this] { Select(0, 0); };

    // Fit comes first so that view_ has a scale before anything is mapped through it.
    Fit();
    Refresh();
}

// Clears the shared pointer only if it points here; another editor object must not make the shared
// one unreachable.
TGraphEditor::~TGraphEditor() {
    if (Editor == this)
        Editor = nullptr;
}

// File y grows upwards and pixel y downwards, hence the subtraction from the area's height. For an
// empty graph Fit shows 11.6 units from -5.8, so (0, 0) lands in the middle, at (230, 230).
std::pair<int, int> TGraphEditor::ToPixel(double x, double y) const {
    return {ClampedPixel((x - view_.left) * view_.pixelsPerUnit),
            ClampedPixel(EditAreaSize - (y - view_.bottom) * view_.pixelsPerUnit)};
}

// The inverse of ToPixel, without rounding: the result is a raw position that ClickedPoint still
// has to tidy.
std::pair<double, double> TGraphEditor::ToFile(int px, int py) const {
    return {view_.left + px / view_.pixelsPerUnit,
            view_.bottom + (EditAreaSize - py) / view_.pixelsPerUnit};
}

std::pair<double, double> TGraphEditor::ClickedPoint(int px, int py) const {
    const auto [x, y] = ToFile(px, py);
    if (CheckBoxSnap->Checked())
        return {std::round(x), std::round(y)};
    // The coarsest power of ten finer than a pixel: a click then reads 3.5, not 3.4615384615.
    const int digits = static_cast<int>(std::ceil(std::log10(view_.pixelsPerUnit)));
    // The scale is kept at 1 or more and the direction chosen below. At 39.66 pixels a unit digits
    // is 2 and clicks round to 0.01; at 0.02 pixels a unit digits is -1 and they round to tens.
    const double scale = std::pow(10.0, std::abs(digits));
    const auto round = [&](double v) {
        return digits >= 0 ? std::round(v * scale) / scale : std::round(v / scale) * scale;
    };
    return {round(x), round(y)};
}

void TGraphEditor::Fit() {
    const EditorGraph& graph = document_.Graph();
    // Starting from zero keeps the origin in view even when all the vertices lie far to one side
    // of it.
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const EditorVertex& v : graph.vertices) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    // Halved first, so that ranges near the double limit do not overflow.
    double span = std::max({maxX / 2 - minX / 2, maxY / 2 - minY / 2, 5.0}) * 2;
    // Adds 8% on each side. With x from 0 to 100 and y from 0 to 40, span goes from 100 to 116,
    // left becomes -8 and bottom -38; the one span serves both axes, so shapes are not stretched.
    const double margin = span * 0.08;
    span += 2 * margin;
    view_.pixelsPerUnit = EditAreaSize / span;
    view_.left = minX / 2 + maxX / 2 - span / 2;
    view_.bottom = minY / 2 + maxY / 2 - span / 2;
}

// Changes the view only when a vertex has left it, so that the drawing does not jump under the
// pointer after each edit. One Fit brings all the vertices back, so the search can stop there.
void TGraphEditor::RefitIfOutside() {
    for (const EditorVertex& v : document_.Graph().vertices) {
        const auto [px, py] = ToPixel(v.x, v.y);
        if (px < 0 || py < 0 || px >= EditAreaSize || py >= EditAreaSize) {
            Fit();
            return;
        }
    }
}

// Sets both selections at once, so choosing a vertex drops the edge and the other way round. The
// numbers must exist in the graph or be 0.
void TGraphEditor::Select(int vertex, int edge) {
    selectedVertex_ = vertex;
    selectedEdge_ = edge;
    // A number of 0 becomes row -1, which stands for no row.
    ListVertices->SetSelected(vertex - 1);
    ListEdges->SetSelected(edge - 1);
    // Copies the vertex into the typed fields so that they can be used to move or delete it.
    // Without a selection the fields keep what the user typed.
    if (vertex > 0) {
        const EditorVertex& v = document_.Graph().Vertex(vertex);
        EditVertex->SetText(IntToStr(vertex));
        EditX->SetText(CoordinateText(v.x));
        EditY->SetText(CoordinateText(v.y));
        // Also offered as the start of an edge, so that only the other end has to be typed.
        EditFrom->SetText(IntToStr(vertex));
    }
    if (edge > 0) {
        const GraphEdgeRecord& e = document_.Graph().edges[std::size_t(edge - 1)];
        EditFrom->SetText(IntToStr(e.from));
        EditTo->SetText(IntToStr(e.to));
    }
    PaintBoxEdit->Invalidate();
}

// The common end of an edit: nothing for Unchanged, a message for a refusal, a full refresh for
// Done. Callers that change the selection do so afterwards, when the lists already show the new
// graph.
void TGraphEditor::Apply(EditResult result) {
    if (result == EditResult::Unchanged)
        return;
    if (result != EditResult::Done) {
        MessageDlg(EditRefusalText(result), TMsgDlgType::Information, TMsgDlgButtons::OK);
        return;
    }
    Refresh();
}

// Brings the whole window into step with the document. It must run after every change of the
// graph, because warnings_ and the list rows are copies that would otherwise describe the old one.
void TGraphEditor::Refresh() {
    const EditorGraph& graph = document_.Graph();
    // An undo or a deletion may leave fewer vertices than the selected number; Graph().Vertex and
    // the edge list must not be asked for it.
    if (selectedVertex_ > graph.VertexCount())
        selectedVertex_ = 0;
    if (selectedEdge_ > graph.EdgeCount())
        selectedEdge_ = 0;
    // Comes before RefreshLists, which fills the warnings list from warnings_.
    warnings_ = FindGraphWarnings(graph);
    RefitIfOutside();
    RefreshLists();

    // When there is no graph a window could take, the grid is filled from a default TGraphData, so
    // that it does not go on showing the previous matrix.
    const std::optional<TGraphData> dijkstra = WindowGraph(graph, WeightRule::EuclideanEdges);
    TGraphData shown;
    if (dijkstra)
        shown = *dijkstra;
    FillMatrixGrid(*StringGridMatrix, shown);
    LabelCounts->SetCaption("n = " + IntToStr(graph.VertexCount()) +
                            ", m = " + IntToStr(graph.EdgeCount()));

    ButtonUndo->SetEnabled(document_.CanUndo());
    ButtonRedo->SetEnabled(document_.CanRedo());
    // The star marks changes not yet saved; a graph without a file shows no name.
    SetCaption(std::string("редактор графа") + (fileName_.empty() ? "" : " — " + fileName_) +
               (document_.Modified() ? " *" : ""));
    PaintBoxEdit->Invalidate();
    PaintBoxPreview->Invalidate();
}

void TGraphEditor::RefreshLists() {
    const EditorGraph& graph = document_.Graph();
    const char separator = DecimalSeparator();
    std::vector<std::vector<std::string>> rows;
    // Coordinates appear as the file writes them, with a point; only the computed lengths below
    // use the local decimal separator.
    for (const EditorVertex& v : graph.vertices)
        rows.push_back({CoordinateText(v.x), CoordinateText(v.y)});
    ListVertices->SetRows(rows);
    rows.clear();
    for (const GraphEdgeRecord& e : graph.edges) {
        const EditorVertex& a = graph.Vertex(e.from);
        const EditorVertex& b = graph.Vertex(e.to);
        // Widened before subtracting, so that squaring very large differences does not overflow
        // where long double has a greater range than double.
        const long double dx = static_cast<long double>(a.x) - b.x;
        const long double dy = static_cast<long double>(a.y) - b.y;
        const double length = static_cast<double>(std::sqrt(dx * dx + dy * dy));
        rows.push_back({IntToStr(e.from), IntToStr(e.to), FloatToStr(length, separator)});
    }
    ListEdges->SetRows(rows);
    rows.clear();
    for (const GraphWarning& warning : warnings_)
        rows.push_back({warning.text});
    ListWarnings->SetRows(rows);
    LabelWarnings->SetCaption(warnings_.empty()
                                  ? "предупреждений нет"
                                  : "предупреждения: " + IntToStr(int(warnings_.size())));
    // Set after the new rows, as the row numbers refer to them.
    ListVertices->SetSelected(selectedVertex_ - 1);
    ListEdges->SetSelected(selectedEdge_ - 1);
}

// Paints from back to front: grid, axes, edges, the frames of the chosen warning, then vertices,
// so that a square and its number are not covered by a line.
void TGraphEditor::DrawEditArea(TCanvas& canvas) {
    const EditorGraph& graph = document_.Graph();
    // The whole numbers, where the grid is on and they stand far enough apart.
    if (CheckBoxSnap->Checked() && view_.pixelsPerUnit >= 6) {
        canvas.SetPenColor(GridColour);
        canvas.SetPenWidth(1);
        // The first whole number at or right of the left border: for a left of -5.8 the lines
        // start at -5.
        const double first = std::ceil(view_.left);
        const double lowest = std::ceil(view_.bottom);
        // At 6 pixels a unit or more, fewer than a hundred lines fit.
        for (double x = first; ToPixel(x, 0).first < EditAreaSize && x < first + 100; x += 1) {
            canvas.MoveTo(ToPixel(x, 0).first, 0);
            canvas.LineTo(ToPixel(x, 0).first, EditAreaSize);
        }
        for (double y = lowest; ToPixel(0, y).second > 0 && y < lowest + 100; y += 1) {
            canvas.MoveTo(0, ToPixel(0, y).second);
            canvas.LineTo(EditAreaSize, ToPixel(0, y).second);
        }
    }
    // Fit counts the origin among the points to show, so both axes lie inside the area.
    const auto [ox, oy] = ToPixel(0, 0);
    canvas.SetPenColor(clGray);
    canvas.SetPenWidth(1);
    canvas.MoveTo(ox, 0);
    canvas.LineTo(ox, EditAreaSize);
    canvas.MoveTo(0, oy);
    canvas.LineTo(EditAreaSize, oy);
    canvas.TextOut(ox + 3, oy + 2, "0");

    // During a drag the document still holds the old position; the pressed vertex is shown at the
    // drag point instead, and its edges follow because they ask here too.
    const auto place = [&](int vertex) {
        if (dragging_ && vertex == pressedVertex_)
            return std::pair{dragX_, dragY_};
        const EditorVertex& v = graph.Vertex(vertex);
        return ToPixel(v.x, v.y);
    };
    for (int k = 1; k <= graph.EdgeCount(); ++k) {
        const GraphEdgeRecord& e = graph.edges[std::size_t(k - 1)];
        const bool selected = k == selectedEdge_;
        canvas.SetPenColor(selected ? SelectedColour : clBlack);
        canvas.SetPenWidth(selected ? 3 : 2);
        const auto [ax, ay] = place(e.from);
        const auto [bx, by] = place(e.to);
        // A loop would be a line of no length, so it is drawn as a frame of 16 pixels around its
        // vertex.
        if (e.from == e.to) {
            canvas.Rectangle(ax - 8, ay - 8, ax + 8, ay + 8);
            continue;
        }
        canvas.MoveTo(ax, ay);
        canvas.LineTo(bx, by);
    }

    // One entry more than there are vertices, because the numbers start at 1 and entry 0 stays
    // unused.
    std::vector<bool> warned(std::size_t(graph.VertexCount() + 1));
    for (const GraphWarning& warning : warnings_)
        for (int v : warning.vertices)
            warned[std::size_t(v)] = true;
    // The row may be -1 when no warning is chosen, hence the range test before it is used as an
    // index.
    const int chosenWarning = ListWarnings->Selected();
    if (chosenWarning >= 0 && chosenWarning < int(warnings_.size())) {
        canvas.SetPenColor(WarnedColour);
        canvas.SetPenWidth(2);
        for (int v : warnings_[std::size_t(chosenWarning)].vertices) {
            const auto [x, y] = place(v);
            canvas.Rectangle(x - 11, y - 11, x + 11, y + 11);
        }
    }
    for (int i = 1; i <= graph.VertexCount(); ++i) {
        const auto [x, y] = place(i);
        canvas.SetPenWidth(3);
        // Selection wins over a warning: a selected vertex is red even if it is warned about.
        canvas.SetPenColor(i == selectedVertex_     ? SelectedColour
                           : warned[std::size_t(i)] ? WarnedColour
                                                    : clBlue);
        canvas.Rectangle(x - 4, y - 4, x + 4, y + 4);
        canvas.TextOut(x + 6, y - 18, IntToStr(i));
    }
}

// Derives the window's graph afresh at each repaint, with the same weight rule as the matrix, and
// leaves the box blank if there is none.
void TGraphEditor::DrawPreview(TCanvas& canvas) {
    const std::optional<TGraphData> graph =
        WindowGraph(document_.Graph(), WeightRule::EuclideanEdges);
    if (!graph)
        return;
    DrawGraphPicture(canvas, PreviewWindowWidth, PreviewWindowHeight, *graph,
                     EdgeTest::DistanceMatch, VertexSquares::BlueWithRedStart, 0, preview_);
}

int TGraphEditor::VertexAt(int x, int y) const {
    const EditorGraph& graph = document_.Graph();
    // The last drawn is on top.
    for (int i = graph.VertexCount(); i >= 1; --i) {
        const auto [px, py] = ToPixel(graph.Vertex(i).x, graph.Vertex(i).y);
        if (std::abs(px - x) <= VertexHitPixels && std::abs(py - y) <= VertexHitPixels)
            return i;
    }
    return 0;
}

// Searches from the last record down, so among edges that overlap, or repeated records of one
// edge, the latest is chosen. The distance is measured in pixels and so does not depend on the
// scale.
int TGraphEditor::EdgeAt(int x, int y) const {
    const EditorGraph& graph = document_.Graph();
    for (int k = graph.EdgeCount(); k >= 1; --k) {
        const GraphEdgeRecord& e = graph.edges[std::size_t(k - 1)];
        const auto [ax, ay] = ToPixel(graph.Vertex(e.from).x, graph.Vertex(e.from).y);
        const auto [bx, by] = ToPixel(graph.Vertex(e.to).x, graph.Vertex(e.to).y);
        if (SegmentDistance(x, y, ax, ay, bx, by) <= EdgeHitPixels)
            return k;
    }
    return 0;
}

// Only notes what was pressed and where. Whether it is a click or a drag is not known until the
// pointer moves or is released, so the edit waits for PaintBoxEditMouseUp.
void TGraphEditor::PaintBoxEditMouseDown(int x, int y) {
    pressedVertex_ = VertexAt(x, y);
    pressX_ = x;
    pressY_ = y;
    dragging_ = false;
}

void TGraphEditor::PaintBoxEditMouseMove(int x, int y) {
    if (pressedVertex_ == 0)
        return;
    // Tested only until the drag begins: after that, coming back near the starting point still
    // moves the vertex.
    if (!dragging_ && std::abs(x - pressX_) <= DragStartPixels &&
        std::abs(y - pressY_) <= DragStartPixels)
        return;
    dragging_ = true;
    // Goes to file coordinates and back, so that the vertex is shown where it would land, on a
    // whole point when snapping is on.
    const auto [fx, fy] = ClickedPoint(x, y);
    const auto [px, py] = ToPixel(fx, fy);
    dragX_ = px;
    dragY_ = py;
    PaintBoxEdit->Invalidate();
}

// Decides what the press meant, in this order: the end of a drag, a click on a vertex, a click on
// an edge, a click on empty space. Vertices come before edges because an edge's line runs through
// the squares at its ends.
void TGraphEditor::PaintBoxEditMouseUp(int x, int y) {
    const int pressed = pressedVertex_;
    // Reset before any edit, together with dragging_, so that a repaint no longer draws the vertex
    // at the drag point.
    pressedVertex_ = 0;
    if (dragging_) {
        dragging_ = false;
        const auto [fx, fy] = ClickedPoint(x, y);
        LabelStatus->SetCaption("вершина " + IntToStr(pressed) + " перемещена");
        Apply(document_.MoveVertex(pressed, fx, fy));
        // Also needed when Apply did nothing: a vertex dropped where it started gives Unchanged,
        // and this repaint puts it back at its stored place.
        Select(pressed, 0);
        return;
    }
    if (pressed != 0) {
        // A first click selects the vertex and a second click on the same one releases it; only a
        // click on a different vertex goes on to the edge.
        if (selectedVertex_ == 0 || selectedVertex_ == pressed) {
            Select(selectedVertex_ == pressed ? 0 : pressed, 0);
            // Reads selectedVertex_ after Select has changed it, so the hint appears for a new
            // selection and is cleared for a released one.
            LabelStatus->SetCaption(selectedVertex_ ? "выбрана вершина " + IntToStr(pressed) +
                                                          ": щёлкните другую, чтобы соединить"
                                                    : "");
            return;
        }
        const int from = selectedVertex_;
        // Joins the two, or removes their edges when they are already joined in either direction;
        // the selection is then dropped, so the next click starts a new pair.
        Apply(document_.ToggleEdge(from, pressed));
        LabelStatus->SetCaption("ребро " + IntToStr(from) + "–" + IntToStr(pressed));
        Select(0, 0);
        return;
    }
    // EdgeAt gives 0 for no edge, which ends the test here and leaves the click to add a vertex.
    if (const int edge = EdgeAt(x, y)) {
        Select(0, edge);
        LabelStatus->SetCaption("выбрано ребро " + IntToStr(edge) + ": Delete удалит его");
        return;
    }
    const auto [fx, fy] = ClickedPoint(x, y);
    const EditResult result = document_.AddVertex(fx, fy);
    Apply(result);
    if (result == EditResult::Done) {
        LabelStatus->SetCaption("добавлена вершина " + IntToStr(document_.Graph().VertexCount()));
        // Unlike the button for typed coordinates, a drawn vertex is not left selected: a
        // following click on another vertex would otherwise join the two.
        Select(0, 0);
    }
}

std::optional<double> TGraphEditor::TypedReal(TEdit* edit, const char* what) {
    std::string text = Trimmed(edit->Text());
    // A Russian desktop writes a decimal comma; the file takes a point.
    std::replace(text.begin(), text.end(), ',', '.');
    const std::optional<double> value = ParseGraphReal(text);
    // The message quotes the field as it was typed, not the trimmed text with the comma replaced.
    if (!value)
        MessageDlg(std::string("«") + edit->Text() + "» не является числом (" + what + ")",
                   TMsgDlgType::Information, TMsgDlgButtons::OK);
    return value;
}

// Checks only that the text is a whole number; whether such a vertex exists is for the document to
// say, through NoSuchVertex.
std::optional<int> TGraphEditor::TypedVertex(TEdit* edit, const char* what) {
    const std::optional<int> value = TryStrToInt(edit->Text());
    if (!value)
        MessageDlg(std::string("«") + edit->Text() + "» не является номером вершины (" + what + ")",
                   TMsgDlgType::Information, TMsgDlgButtons::OK);
    return value;
}

// Stops at the first bad field, so that two wrong fields give one message and not two.
std::optional<EditorVertex> TGraphEditor::TypedPoint() {
    const std::optional<double> x = TypedReal(EditX, "x");
    if (!x)
        return std::nullopt;
    const std::optional<double> y = TypedReal(EditY, "y");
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
        LabelStatus->SetCaption("добавлена вершина " + IntToStr(document_.Graph().VertexCount()));
        // The new vertex is the last one, so the count taken after the edit is its number.
        // Selecting it fills the fields for a correction.
        Select(document_.Graph().VertexCount(), 0);
    }
}

void TGraphEditor::ButtonMoveVertexClick() {
    const std::optional<int> vertex = TypedVertex(EditVertex, "вершина №");
    if (!vertex)
        return;
    const std::optional<EditorVertex> point = TypedPoint();
    if (!point)
        return;
    const EditResult result = document_.MoveVertex(*vertex, point->x, point->y);
    Apply(result);
    // On a refusal or an unchanged place the selection and the status line stay as they were, and
    // so does the typed text.
    if (result == EditResult::Done) {
        LabelStatus->SetCaption("вершина " + IntToStr(*vertex) + " перемещена");
        Select(*vertex, 0);
    }
}

// Shared by the button with the typed number and by the deletion of the selected vertex.
void TGraphEditor::DeleteVertexNumbered(int vertex) {
    const EditResult result = document_.DeleteVertex(vertex);
    Apply(result);
    if (result == EditResult::Done) {
        LabelStatus->SetCaption("вершина " + IntToStr(vertex) +
                                " удалена; следующие номера уменьшились на 1");
        // The numbers after the deleted one have moved down, so a selection kept by number would
        // now mean another vertex.
        Select(0, 0);
    }
}

void TGraphEditor::ButtonDeleteVertexClick() {
    if (const std::optional<int> vertex = TypedVertex(EditVertex, "вершина №"))
        DeleteVertexNumbered(*vertex);
}

void TGraphEditor::ButtonToggleEdgeClick() {
    const std::optional<int> from = TypedVertex(EditFrom, "ребро из");
    if (!from)
        return;
    const std::optional<int> to = TypedVertex(EditTo, "в");
    if (!to)
        return;
    // ToggleEdge returns Done both ways, so the count tells which it was: with 5 records, 2 of
    // them between the pair, 3 remain and the text says removed; with none between them there are
    // 6.
    const int before = document_.Graph().EdgeCount();
    const EditResult result = document_.ToggleEdge(*from, *to);
    Apply(result);
    if (result == EditResult::Done)
        LabelStatus->SetCaption(
            "ребро " + IntToStr(*from) + "–" + IntToStr(*to) +
            (document_.Graph().EdgeCount() > before ? " добавлено" : " убрано"));
}

void TGraphEditor::ButtonDeleteSelectedClick() {
    if (selectedEdge_ > 0) {
        // Copied because Apply refreshes: when the last record is deleted, selectedEdge_ is
        // already 0 by the time the status text is made.
        const int edge = selectedEdge_;
        Apply(document_.DeleteEdge(edge));
        LabelStatus->SetCaption("ребро №" + IntToStr(edge) + " удалено");
        Select(0, 0);
    } else if (selectedVertex_ > 0) {
        DeleteVertexNumbered(selectedVertex_);
    } else {
        LabelStatus->SetCaption("ничего не выбрано");
    }
}

void TGraphEditor::ButtonUndoClick() {
    // Undo reports a bool rather than an EditResult, so Refresh is called directly and not through
    // Apply. A selected number stays selected as long as the graph still has it.
    if (document_.Undo()) {
        LabelStatus->SetCaption("отменено");
        Refresh();
    }
}

void TGraphEditor::ButtonRedoClick() {
    if (document_.Redo()) {
        LabelStatus->SetCaption("возвращено");
        Refresh();
    }
}

void TGraphEditor::ButtonFitClick() {
    Fit();
    PaintBoxEdit->Invalidate();
}

void TGraphEditor::ListVerticesSelect() {
    const int row = ListVertices->Selected();
    // Row -1 is ignored, so that clearing one list, as Select does when the other is used, cannot
    // drop the new selection.
    if (row >= 0)
        Select(row + 1, 0);
}

void TGraphEditor::ListEdgesSelect() {
    const int row = ListEdges->Selected();
    if (row >= 0)
        Select(0, row + 1);
}

void TGraphEditor::ListWarningsSelect() {
    // DrawEditArea reads the chosen row itself and frames the vertices concerned; the selection of
    // a vertex or edge is left alone.
    PaintBoxEdit->Invalidate();
}

// Asks what to do with unsaved changes. Kept means that the caller must stop and leave the graph
// as it is; after Saved or Discarded it may replace the graph or close.
TGraphEditor::Unsaved TGraphEditor::SettleUnsaved() {
    if (!document_.Modified())
        return Unsaved::Saved;
    const TModalResult answer =
        MessageDlg("Граф изменён. Сохранить изменения" +
                       (fileName_.empty() ? std::string() : " в файле " + fileName_) + "?",
                   TMsgDlgType::Custom, TMsgDlgButtons::YesNoCancel);
    // A save that fails, or a dialog left without a path, counts as Kept, so that the changes are
    // not lost after the user asked to save them.
    if (answer == TModalResult::Yes)
        return ButtonSaveClick() ? Unsaved::Saved : Unsaved::Kept;
    return answer == TModalResult::No ? Unsaved::Discarded : Unsaved::Kept;
}

bool TGraphEditor::OpenFile(const std::string& path) {
    // No path is not a failure: the editor goes on with the graph it has.
    if (path.empty())
        return true;
    if (SettleUnsaved() == Unsaved::Kept)
        return false;
    const std::optional<std::string> bytes = LoadGraphFileBytes(path);
    // Bytes that could not be loaded become a GraphReadError too, so that one branch below reports
    // both kinds of failure.
    std::variant<EditorGraph, GraphReadError> read =
        bytes ? ReadEditorGraph(*bytes)
              : std::variant<EditorGraph, GraphReadError>(
                    GraphReadError{GraphReadErrorKind::CannotOpen, 0, {}, 0});
    // Leaves before anything is replaced: after a failed read the old graph, its history and its
    // file name are still in place.
    if (const auto* error = std::get_if<GraphReadError>(&read)) {
        MessageDlg(GraphReadErrorMessage(*error, path), TMsgDlgType::Information,
                   TMsgDlgButtons::OK);
        return false;
    }
    document_.Replace(std::move(std::get<EditorGraph>(read)));
    fileName_ = path;
    // Numbers from the old graph might also exist in the new one, so Refresh would not drop them
    // by itself.
    selectedVertex_ = 0;
    selectedEdge_ = 0;
    // Refresh refits only when a vertex lies outside the view; a small graph opened after a large
    // one would stay tiny without this.
    Fit();
    LabelStatus->SetCaption("файл открыт");
    Refresh();
    return true;
}

void TGraphEditor::ButtonNewClick() {
    if (SettleUnsaved() == Unsaved::Kept)
        return;
    document_.Replace({});
    // Without a name, the next save asks where to put the file instead of writing over the
    // previous one.
    fileName_.clear();
    selectedVertex_ = 0;
    selectedEdge_ = 0;
    Fit();
    LabelStatus->SetCaption("новый граф");
    Refresh();
}

void TGraphEditor::ButtonOpenClick() {
    if (document_.Modified() && SettleUnsaved() == Unsaved::Kept)
        return;
    const std::optional<std::string> path =
        FileDialog(TFileDialogKind::Open, "Открыть граф", fileName_);
    if (path)
        OpenFile(*path);
}

// Returns true only when the file is written, which SettleUnsaved and ButtonOpenInWindowClick rely
// on before they go on.
bool TGraphEditor::SaveTo(const std::string& path) {
    if (document_.Graph().vertices.empty()) {
        MessageDlg("В графе нет вершин: окна не прочтут такой файл", TMsgDlgType::Information,
                   TMsgDlgButtons::OK);
        return false;
    }
    if (!SaveGraphFile(path, WriteGraphFile(document_.Graph()))) {
        MessageDlg("Не удалось записать файл " + path, TMsgDlgType::Information,
                   TMsgDlgButtons::OK);
        return false;
    }
    // The name and the saved state change only after a successful write, so a failed "save as"
    // leaves the editor tied to its former file.
    fileName_ = path;
    document_.MarkSaved();
    LabelStatus->SetCaption("файл сохранён");
    // The graph is the same, but the caption has to show the new name and lose its star.
    Refresh();
    return true;
}

bool TGraphEditor::ButtonSaveClick() {
    if (fileName_.empty())
        return ButtonSaveAsClick();
    return SaveTo(fileName_);
}

bool TGraphEditor::ButtonSaveAsClick() {
    const std::optional<std::string> path =
        FileDialog(TFileDialogKind::Save, "Сохранить граф как",
                   fileName_.empty() ? std::string("graph.txt") : fileName_);
    // False both when no path was chosen and when writing failed; SaveTo has then already told the
    // user of the failure.
    return path && SaveTo(*path);
}

void TGraphEditor::ButtonOpenInWindowClick() {
    const GraphWindowChoice* choice = nullptr;
    for (const GraphWindowChoice& c : WindowChoices)
        if (ComboBoxWindow->Text() == c.name)
            choice = &c;
    // Null when the text matches no name in the table, and also when the matching form does not
    // exist; both lead to the same message.
    TGraphWindow* window = choice ? choice->window() : nullptr;
    if (!window) {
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
    // A function set through SetGraphWindowOpener takes charge of showing the window; otherwise it
    // is simply shown.
    if (WindowOpener())
        WindowOpener()(*window);
    else
        window->Show();
    // The name must be in the field before the click, which makes the window act as if the user
    // had typed it. At this point fileName_ is set and the file holds the current graph.
    window->Edit1->SetText(fileName_);
    window->Button1->Click();
}

// Refuses to close only for Kept, that is after a cancelled question or a save that did not
// succeed.
bool TGraphEditor::FormCloseQuery() {
    return SettleUnsaved() != Unsaved::Kept;
}

// Shows the one editor, making it on the first call, and opens the path in it. An editor already
// in use asks about its unsaved changes first and keeps its graph if the user cancels.
TGraphEditor& OpenGraphEditor(const std::string& path) {
    if (!Editor) {
        Editor = new TGraphEditor();
        // Destroyed with the other windows, before Qt goes.
        if (TApplication* application = TApplication::Current())
            application->AdoptLater(Editor);
    }
    Editor->Show();
    Editor->OpenFile(path);
    return *Editor;
}

// For callers that must not create the editor: null before the first opening and after its
// destruction.
TGraphEditor* GraphEditorIfMade() {
    return Editor;
}

// The graph windows and their menus must already exist, as each is used here without a test for
// null.
void AddGraphEditorMenuItems() {
    for (const GraphWindowChoice& choice : WindowChoices) {
        TGraphWindow* window = choice.window();
        TPopupMenu& menu = *window->PopupMenu();
        if (!menu.Empty())
            menu.AddSeparator();
        // The field is read when the item is chosen, so the editor opens the file named at that
        // moment, not the one named when the menu was built.
        menu.AddItem(EditGraphMenuItem, "Ctrl+E",
                     [window] { OpenGraphEditor(window->Edit1->Text()); });
    }
}

// An empty function brings back the plain Show in ButtonOpenInWindowClick.
void SetGraphWindowOpener(std::function<void(TGraphWindow&)> opener) {
    WindowOpener() = std::move(opener);
}
