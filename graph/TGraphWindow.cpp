// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/TGraphWindow.h"

#include "graph/GraphFile.h"
#include "graph/MatrixGrid.h"
#include "graph/Unit11.h"
#include "text/NumberText.h"
#include "ui/DecimalSeparator.h"
#include "ui/TColor.h"
#include "ui/TDialogs.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

namespace {

using Bounds = GraphWindowDesign::Bounds;
using Point = GraphWindowDesign::Point;

void Place(TControl* control, const Bounds& b) {
    control->SetBounds(b.left, b.top, b.width, b.height);
}

// Reads the control's current bounds, so a control must have its final top and height before
// anything is placed below it. Both layouts below depend on this order.
int Bottom(const TControl* control) {
    return control->Top() + control->Height();
}

// Where the controls stand in every window.
constexpr Point Label1Design{30, 30};
constexpr Bounds Edit1Design{120, 28, 57, 21};
constexpr Bounds Button1Design{30, 60, 113, 17};
constexpr Point Label4Design{192, 30};
constexpr Bounds ChooserDesign{296, 28, 33, 21};

constexpr int ControlsLeft = 30;
constexpr int SecondColumnLeft = 150;
constexpr int TaskButtonTop = 85;
constexpr int GridTop = 130;
constexpr int StepButtonGap = 10;
// The stacked layout's button height and gaps.
constexpr int StackedButtonHeight = 30;
constexpr int StackedGap = 15;
// Added to a button's width, not to its right edge. The left button starts at 30, so with width w
// it ends at 30 + w, the next starts at w + 40, and 10 pixels show between them.
constexpr int StackedColumnGap = 40;
// Counted from the grid's bottom and has to clear the step row: 15 of gap plus 30 of button height
// end at 45, which leaves 15 pixels above the memo.
constexpr int StackedMemoGap = 60;

constexpr const char* ChooserCaption = "выберите вершину";

} // namespace

// The design is moved into design_ before the body runs, so the body must read design_ and not the
// emptied parameter. Controls are made first, then given captions and places, then connected to
// their handlers.
TGraphWindow::TGraphWindow(const std::string& name, GraphWindowDesign design)
    : TForm(name), design_(std::move(design)) {
    Label1 = Make<TLabel>("Label1");
    Edit1 = Make<TEdit>("Edit1");
    Button1 = Make<TButton>("Button1");
    StringGrid1 = Make<TStringGrid>("StringGrid1");
    Button2 = Make<TButton>("Button2");
    Button4 = Make<TButton>("Button4");
    Button3 = Make<TButton>("Button3");
    Button5 = Make<TButton>("Button5");
    // Null marks a control that this window lacks, and later code tests for it. These must be
    // cleared before the design's chooser and state labels fill their slots below.
    ComboBox1 = nullptr;
    ComboBox2 = nullptr;
    Label2 = nullptr;
    Label3 = nullptr;
    Label4 = nullptr;
    Label5 = nullptr;
    if (design_.chooserName != nullptr) {
        TComboBox* chooser = Make<TComboBox>(design_.chooserName);
        // The design names the member to fill through a pointer to member, so Chooser() can find
        // the box afterwards. Only chooserName is tested, so a design that gives a name must give
        // the slot too.
        this->*design_.chooser = chooser;
        Place(chooser, ChooserDesign);
        chooser->SetText("0");
        Label4 = Make<TLabel>("Label4");
        Label4->SetCaption("Label4");
        Label4->SetLeft(Label4Design.left);
        Label4->SetTop(Label4Design.top);
    }
    for (const GraphWindowDesign::StateLabel& l : design_.labels) {
        TLabel* label = Make<TLabel>(l.name);
        label->SetCaption(l.caption);
        label->SetLeft(l.place.left);
        label->SetTop(l.place.top);
        this->*l.control = label;
    }
    Memo1 = Make<TMemo>("Memo1");

    Label1->SetCaption("Label1");
    Label1->SetLeft(Label1Design.left);
    Label1->SetTop(Label1Design.top);
    Place(Edit1, Edit1Design);
    Edit1->SetText(design_.fileName);
    Place(Button1, Button1Design);
    Button1->SetCaption("Button1");
    Place(StringGrid1, design_.grid);
    Place(Button2, design_.step);
    Button2->SetCaption(design_.stepCaption);
    Button2->SetWordWrap(true);
    Place(Button4, design_.run);
    Button4->SetCaption(design_.runCaption);
    Button4->SetWordWrap(true);
    Place(Button3, design_.task);
    Button3->SetCaption("Button3");
    Place(Button5, design_.theory);
    Button5->SetCaption(design_.theoryCaption);
    Place(Memo1, design_.memo);
    Memo1->SetScrollBars(design_.memoScrollBars);
    Memo1->SetLines(design_.legend);

    // A screen reader names the file box and the chooser by their labels, the grid by what it
    // holds.
    Label1->SetFocusControl(Edit1);
    if (Label4 != nullptr && Chooser() != nullptr)
        Label4->SetFocusControl(Chooser());
    StringGrid1->SetAccessibleName("матрица смежности");

    OnActivate = [this] { FormActivate(); };
    // Escape closes the window as its close box does; Enter in the file box loads the file.
    OnEscape = [this] { Close(); };
    // Goes through the button's own click, so Enter and the mouse take the same path to loading.
    Edit1->OnEnterKey = [this] { Button1->Click(); };
    Button3->OnClick = [this] { Button3Click(); };
    Button5->OnClick = [this] { Button5Click(); };
    // Comes last because it writes into StringGrid1, which must exist and have its designed place
    // by now.
    FormCreate();
}

TComboBox* TGraphWindow::Chooser() const {
    return ComboBox1 != nullptr ? ComboBox1 : ComboBox2;
}

void TGraphWindow::FormCreate() {
    // Replaces the designed grid width and height but keeps its left and top. For the initial five
    // vertices the width is 6 * 35 + 10 = 220, and the height is the same.
    InitMatrixGrid(*StringGrid1, graph_);
}

// Runs at each activation, replacing the placeholder captions and working out positions from the
// controls' present sizes. The grid's height depends on the vertex count, so what stands below it
// can move between activations.
void TGraphWindow::FormActivate() {
    Label1->SetCaption("входной файл");
    Button1->SetCaption("ввести матрицу");
    Button3->SetCaption("условие задачи");
    Button5->SetCaption("теория");
    if (design_.activatedRunCaption != nullptr)
        Button4->SetCaption(design_.activatedRunCaption);
    if (Chooser() != nullptr)
        Label4->SetCaption(ChooserCaption);
    switch (design_.layout) {
    case GraphFrameLayout::Columns:
        LayOutColumns();
        break;
    case GraphFrameLayout::Stacked:
        LayOutStacked();
        break;
    }
    if (design_.labelBevel)
        DrawLabelBevel(*design_.labelBevel);
}

// The grid's top is fixed and the step row hangs from its bottom. With 3 vertices the grid is 4 *
// 35 + 10 = 150 high and the row starts at 130 + 150 + 10 = 290; from 5 vertices on the height
// stays at 220 and the row at 360. State labels and the memo change only their left edge.
void TGraphWindow::LayOutColumns() {
    Label1->SetLeft(ControlsLeft);
    Label1->SetTop(Label1Design.top);
    Button1->SetLeft(ControlsLeft);
    Button1->SetTop(Button1Design.top);
    // Button2's size is read here, before its width is set further down, so moving these lines
    // changes what the task and theory buttons take.
    const int taskHeight = design_.taskButtonHeight.value_or(Button2->Height());
    Button3->SetBounds(ControlsLeft, TaskButtonTop, Button2->Width(), taskHeight);
    Button5->SetBounds(SecondColumnLeft, Button3->Top(), Button3->Width(), Button3->Height());
    StringGrid1->SetLeft(ControlsLeft);
    StringGrid1->SetTop(GridTop);
    Button2->SetLeft(ControlsLeft);
    Button2->SetTop(Bottom(StringGrid1) + StepButtonGap);
    if (design_.stepButtonWidth)
        Button2->SetWidth(*design_.stepButtonWidth);
    Button4->SetLeft(SecondColumnLeft);
    Button4->SetTop(Button2->Top());
    if (design_.stepButtonWidth)
        Button4->SetWidth(Button2->Width());
    for (TLabel* label : {Label2, Label3, Label5})
        if (label != nullptr)
            label->SetLeft(ControlsLeft);
    Memo1->SetLeft(ControlsLeft);
}

// Each row is placed from the one above, so the order of the calls matters. With a 17-pixel load
// button and a 220-pixel grid, the tops come out as 60 + 17 + 15 = 92 for the task row, 92 + 30 +
// 15 = 137 for the grid, 357 + 15 = 372 for the step row and 357 + 60 = 417 for the memo.
void TGraphWindow::LayOutStacked() {
    Label1->SetLeft(ControlsLeft);
    Label1->SetTop(Label1Design.top);
    Button1->SetLeft(ControlsLeft);
    Button1->SetTop(Button1Design.top);
    // Set first, because the task, theory and run buttons and the grid's top all take this height.
    Button2->SetHeight(StackedButtonHeight);
    Button3->SetBounds(ControlsLeft, Bottom(Button1) + StackedGap, Button2->Width(),
                       Button2->Height());
    Button5->SetBounds(Button3->Width() + StackedColumnGap, Button3->Top(), Button3->Width(),
                       Button3->Height());
    StringGrid1->SetLeft(ControlsLeft);
    StringGrid1->SetTop(Button3->Top() + Button2->Height() + StackedGap);
    Button2->SetLeft(ControlsLeft);
    Button2->SetTop(Bottom(StringGrid1) + StackedGap);
    Button4->SetBounds(Button2->Width() + StackedColumnGap, Button2->Top(), Button2->Width(),
                       Button2->Height());
    Memo1->SetLeft(ControlsLeft);
    Memo1->SetTop(Bottom(StringGrid1) + StackedMemoGap);
}

// Draws one unbroken outline from the bottom left corner: up and across in the highlight colour,
// then down and back in the shadow colour, which makes the box look raised. LineTo leaves the pen
// where it ends, so the second half needs no MoveTo. The canvas keeps the changed pen afterwards.
void TGraphWindow::DrawLabelBevel(const GraphWindowDesign::Bevel& bevel) {
    TCanvas& canvas = *Canvas();
    canvas.SetPenWidth(1);
    canvas.SetPenColor(clBtnHighlight);
    canvas.MoveTo(bevel.left, bevel.bottom);
    canvas.LineTo(bevel.left, bevel.top);
    canvas.LineTo(bevel.right, bevel.top);
    canvas.SetPenColor(clBtnShadow);
    canvas.LineTo(bevel.right, bevel.bottom);
    canvas.LineTo(bevel.left, bevel.bottom);
}

void TGraphWindow::Button3Click() {
    ShowGraphPage("условие задачи", design_.taskPage);
}

void TGraphWindow::Button5Click() {
    ShowGraphPage("теория", design_.theoryPage);
}

// On success this replaces graph_ and source_ and nothing else; the grid, chooser, picture and run
// are left to the caller. On refusal it shows the reason and leaves both members as they were.
bool TGraphWindow::AcceptGraphFile(const std::string& fileName) {
    GraphReadResult result = LoadGraphFile(fileName, design_.rule);
    if (const auto* error = std::get_if<GraphReadError>(&result)) {
        // A number that cannot be read is a fault in the file's text, reported as an error;
        // the other refusals are answers about what the program accepts.
        const TMsgDlgType type =
            IsTextFault(error->kind) ? TMsgDlgType::Error : TMsgDlgType::Information;
        MessageDlg(GraphReadErrorMessage(*error, fileName), type, TMsgDlgButtons::OK);
        return false;
    }
    graph_ = std::get<TGraphData>(std::move(result));
    source_ = GraphSource::File;
    return true;
}

void TGraphWindow::RefillChooser() {
    TComboBox* chooser = Chooser();
    // Forgotten before the null test, so that a window without a chooser drops its old choice too.
    chosen_.reset();
    if (chooser == nullptr)
        return;
    chooser->Clear();
    for (int i = 1; i <= graph_.n; ++i)
        chooser->AddItem(IntToStr(i));
}

// Clears the choice first, so each early return leaves no vertex chosen. The constructor's "0"
// passes the digit test but fails the range, and so does "12" in a graph of 10. The source is
// tested as well because the initial graph already counts five vertices, so "3" would otherwise
// pass without a file.
std::optional<int> TGraphWindow::TakeChoice() {
    chosen_.reset();
    const TComboBox* chooser = Chooser();
    if (source_ != GraphSource::File || chooser == nullptr)
        return std::nullopt;
    // Only the digits of a vertex number, as the list shows them: no blanks, no sign.
    const std::string text = chooser->Text();
    // The empty text needs its own test, since all_of is true for an empty range.
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // The digit test does not limit the length, so the conversion can still fail and is checked
    // before its value is used.
    const std::optional<int> vertex = TryStrToInt(text);
    if (!vertex || *vertex < 1 || *vertex > graph_.n)
        return std::nullopt;
    chosen_ = vertex;
    return chosen_;
}

void TGraphWindow::ShowNotStartedMessage() const {
    MessageDlg(design_.notStartedMessage, TMsgDlgType::Information, TMsgDlgButtons::OK);
}

void TGraphWindow::ShowSolvedMessage() {
    MessageDlg(design_.solvedMessage, TMsgDlgType::Information, TMsgDlgButtons::OK);
    RunChanged(GraphRunEvent::Solved);
}

void TGraphWindow::AnticipatePicture(TCanvas::Begin begin) {
    AnticipatePictureOf(graph_, begin);
}

// Reads the file named in the box without accepting it: graph_ and source_ stay as they are, and a
// refused file is passed over without a message.
void TGraphWindow::AnticipateLoad() {
    const GraphReadResult result = LoadGraphFile(Edit1->Text(), design_.rule);
    if (const auto* graph = std::get_if<TGraphData>(&result))
        AnticipatePictureOf(*graph, TCanvas::Begin::Now);
}

// The lambda holds the graph by reference, so the graph must live as long as the lambda may be
// called.
void TGraphWindow::AnticipatePictureOf(const TGraphData& graph, TCanvas::Begin begin) {
    Canvas()->Anticipate(
        [this, &graph](TCanvas& canvas) {
            // A separate picture receives the positions, because picture_ must go on describing
            // the drawing that the algorithm adds to.
            auto scratch = std::make_unique<GraphPicture>();
            DrawGraphPicture(canvas, Width(), Height(), graph, EdgeTestFor(design_.rule),
                             VertexSquares::None, 0, *scratch);
        },
        begin);
}

void TGraphWindow::DrawPicture(VertexSquares squares, int start) {
    // The edge test comes from the same rule that the file was read under, so it fits the way the
    // matrix was filled. The positions and colours left in picture_ serve the algorithm's later
    // drawing.
    DrawGraphPicture(*this, graph_, EdgeTestFor(design_.rule), squares, start, picture_);
}

// Keeps history_ with the run's start at the front and its present state at the back, each entry
// pairing a copy of the run with a canvas position. Callers must change the run and draw before
// reporting, since the copy is taken here. Start, two steps and the first solved message make four
// entries. The event is passed on last, once the history is settled.
void TGraphWindow::RunChanged(GraphRunEvent event) {
    switch (event) {
    case GraphRunEvent::Reset:
        history_.clear();
        solved_ = false;
        break;
    case GraphRunEvent::Started:
        // The start's picture is kept: no step back draws the graph again.
        history_.clear();
        history_.push_back({Run().Clone(), Canvas()->KeepHere()});
        solved_ = false;
        break;
    case GraphRunEvent::Stepped:
        history_.push_back({Run().Clone(), Canvas()->MarkHere()});
        solved_ = false;
        break;
    case GraphRunEvent::Solved:
        // The first press that says so is a step of its own, so that a step back from it returns
        // to the last one that changed the run; a repeated press changes nothing.
        if (!solved_ && !history_.empty())
            history_.push_back({Run().Clone(), Canvas()->MarkHere()});
        solved_ = true;
        break;
    // StepBack has already dropped the entry, so here the event is only passed on.
    case GraphRunEvent::SteppedBack:
        break;
    }
    RunEvents(event);
}

bool TGraphWindow::StepBack() {
    // The last entry is the present state, so going back needs another below it. A run at its
    // start has one entry and a reset window none; both give false.
    if (history_.size() < 2)
        return false;
    history_.pop_back();
    const Snapshot& back = history_.back();
    // The run goes back before the labels are shown, because their texts are made from it.
    PutRun(*back.run);
    Canvas()->Rewind(back.canvas);
    ShowRunLabels();
    // Lets the next solved message add its own entry again after a step back.
    solved_ = false;
    RunChanged(GraphRunEvent::SteppedBack);
    return true;
}

std::vector<TLabel*> TGraphWindow::StateLabels() const {
    std::vector<TLabel*> labels;
    for (const GraphWindowDesign::StateLabel& label : design_.labels)
        labels.push_back(this->*label.control);
    return labels;
}

// Texts and labels are paired by position, so the design must list its labels in the order in
// which the run gives its texts. If the counts differ, the surplus on either side is ignored.
void TGraphWindow::ShowRunLabels() {
    const std::vector<std::string> texts = Run().Labels(graph_.n, DecimalSeparator());
    const std::vector<TLabel*> labels = StateLabels();
    for (std::size_t i = 0; i < labels.size() && i < texts.size(); ++i)
        labels[i]->SetCaption(texts[i]);
}
