#include "graph/TGraphWindow.h"

#include "graph/GraphFile.h"
#include "graph/MatrixGrid.h"
#include "graph/Unit11.h"
#include "ui/NumberText.h"
#include "ui/TColor.h"
#include "ui/TDialogs.h"

#include <algorithm>
#include <variant>
#include <vector>

namespace {

struct Bounds {
    int left;
    int top;
    int width;
    int height;
};

struct Point {
    int left;
    int top;
};

struct StateLabelDesign {
    TLabel* TGraphWindow::*control;
    const char* name;
    const char* caption;
    Point place;
};

// How each window looks before its first activation, and the texts that tell the windows apart.
struct FrameDesign {
    const char* chooserName;
    const char* fileName;
    WeightRule rule;
    const char* stepCaption;
    Bounds step;
    const char* runCaption;
    Bounds run;
    const char* theoryCaption;
    Bounds task;
    Bounds theory;
    Bounds grid;
    std::vector<StateLabelDesign> labels;
    Bounds memo;
    TScrollStyle memoScrollBars;
    std::vector<std::string> legend;
    const char* notStartedMessage;
    const char* solvedMessage;
    const char* taskPage;
    const char* theoryPage;
};

const FrameDesign& Design(GraphWindowKind kind) {
    static const FrameDesign dijkstra{
        "ComboBox1",
        "input.txt",
        WeightRule::EuclideanEdges,
        "пошаговое выполненние",
        {30, 360, 97, 33},
        "выполненние программы",
        {150, 360, 89, 33},
        "теория",
        {30, 85, 97, 30},
        {150, 85, 97, 30},
        {30, 130, 220, 220},
        {{&TGraphWindow::Label2, "Label2", "f=", {30, 400}},
         {&TGraphWindow::Label3, "Label3", "d=", {30, 424}},
         {&TGraphWindow::Label5, "Label5", "p=", {30, 448}}},
        {30, 472, 305, 89},
        TScrollStyle::Vertical,
        {
            "красная точка - выбранная вершина",
            "чёрная точка - посещённая вершина",
            "синяя точка - непосещённая вершина",
            "серая точка, если от выбранной вершины нашли более ",
            "короткий путь до вершины",
            "массив f - это массив посещения вершин, f[i]=1 значит ",
            "i-ая вершина посещена",
            "массив d - это массив расстояний, после завершения ",
            "работы программы в этом массиве будут ",
            "содержаться кратчайшие пути от выбранной вершины ",
            "до остальных",
            "массив p - это родительский массив в этом массиве ",
            "сохраняются номера вершин, откуда мы попали .",
            "красной линией отмечаются найденные кратчайшие ",
            "пути.",
        },
        "вы не выбрали вершину",
        "Задача решена",
        "c:\\tavrik\\data\\Алгоритм Дейкстры.mht",
        "c:\\tavrik\\data\\Алгоритм ДейкстрыТ.mht",
    };
    static const FrameDesign breadthFirst{
        "ComboBox2",
        "shirina.txt",
        WeightRule::UnitEdges,
        "пошаговое выполнение",
        {30, 360, 89, 33},
        "выполнение программы",
        {150, 360, 89, 33},
        "теория",
        {30, 85, 89, 33},
        {150, 85, 89, 33},
        {30, 130, 220, 220},
        {{&TGraphWindow::Label2, "Label2", "c=", {30, 400}},
         {&TGraphWindow::Label3, "Label3", "q=", {30, 424}}},
        {30, 445, 297, 89},
        TScrollStyle::None,
        {
            "массив c - массив посещения вершин.",
            "матрица а - матирца смежности.",
            "q- очередь которую мы заполняем",
            "цикл делаем до тех пока очередь не пуст",
            "по завершению программы вершины до которых дошли ",
            "будут отмечены в массиве с.",
        },
        "вы не ввели вершину",
        "задача решена",
        "c:\\tavrik\\data\\Поиск в ширину.mht",
        "c:\\tavrik\\data\\Поиск в ширинуТ.mht",
    };
    static const FrameDesign spanningTree{
        nullptr,
        "prima.txt",
        WeightRule::CompleteEuclidean,
        "пошаговое выполнение",
        {30, 372, 97, 33},
        "Button4",
        {137, 372, 97, 30},
        "Button5",
        {30, 92, 97, 30},
        {137, 92, 97, 30},
        {30, 137, 220, 220},
        {{&TGraphWindow::Label3, "Label3", "a=", {696, 24}},
         {&TGraphWindow::Label4, "Label4", "b=", {696, 48}},
         {&TGraphWindow::Label5, "Label5", "l=", {696, 72}}},
        {30, 417, 297, 97},
        TScrollStyle::None,
        {
            "матрица а - взвешенная матрица смежности.",
            "а и b это номера вершин которые мы соединяем",
            "l текущая длина минимального остовного дерева.",
            "красной линией обозначаем то ребро которое выбрали.",
            "каждый раз выбираем минимальное ребро, которое ",
            "соединяет вершины разных цветов",
        },
        "вы не ввели матрицу",
        "задача решена",
        "c:\\tavrik\\data\\Алгоритм Краскала.mht",
        "c:\\tavrik\\data\\Алгоритм КраскалаТ.mht",
    };
    static const FrameDesign depthFirst{
        "ComboBox2",
        "shirina.txt",
        WeightRule::UnitEdges,
        "пошаговое выполнение",
        {30, 360, 89, 33},
        "выполнение программы",
        {150, 360, 89, 33},
        "Button5",
        {30, 85, 89, 33},
        {150, 85, 89, 33},
        {30, 130, 220, 220},
        {{&TGraphWindow::Label2, "Label2", "c=", {30, 408}},
         {&TGraphWindow::Label3, "Label3", "s=", {30, 432}}},
        {30, 454, 297, 89},
        TScrollStyle::Vertical,
        {
            "синие точки - непосещённые вершины",
            "красные точки - посещённые вершины.",
            "матрица а- матрица смежности",
            "массив c - массив посещения вершин.",
            "s- стек который мы заполняем",
            "цикл делаем до тех пор пока стек не пуст",
            "Нерекурсивный обход в глубину не совпадает с ",
            "рекурсивным обходом в глубину, и отвечает только ",
            "на вопрос достижимости вершин.",
            "",
        },
        "вы не ввели вершину",
        "задача решена",
        "c:\\tavrik\\data\\Поиск в глубину.mht",
        "c:\\tavrik\\data\\Поиск в глубинуТ.mht",
    };
    switch (kind) {
    case GraphWindowKind::Dijkstra:
        return dijkstra;
    case GraphWindowKind::BreadthFirst:
        return breadthFirst;
    case GraphWindowKind::SpanningTree:
        return spanningTree;
    case GraphWindowKind::DepthFirst:
        break;
    }
    return depthFirst;
}

void Place(TControl* control, const Bounds& b) {
    control->SetBounds(b.left, b.top, b.width, b.height);
}

int Bottom(const TControl* control) {
    return control->Top() + control->Height();
}

// Where the controls stand in every window, whatever its kind.
constexpr Point Label1Design{30, 30};
constexpr Bounds Edit1Design{120, 28, 57, 21};
constexpr Bounds Button1Design{30, 60, 113, 17};
constexpr Point Label4Design{192, 30};
constexpr Bounds ChooserDesign{296, 28, 33, 21};

constexpr int ControlsLeft = 30;
constexpr int SecondColumnLeft = 150;
constexpr int TaskButtonTop = 85;
constexpr int GridTop = 130;
constexpr int DijkstraTaskButtonHeight = 30;
constexpr int SearchStepButtonWidth = 89;
constexpr int StepButtonGap = 10;
// The spanning tree window stacks its controls with these gaps.
constexpr int SpanningTreeButtonHeight = 30;
constexpr int SpanningTreeGap = 15;
constexpr int SpanningTreeColumnGap = 40;
constexpr int SpanningTreeMemoGap = 60;

// The raised box around the spanning tree window's three labels.
constexpr int BevelLeft = 688;
constexpr int BevelTop = 16;
constexpr int BevelRight = 758;
constexpr int BevelBottom = 96;

constexpr const char* ChooserCaption = "выберите вершину";

} // namespace

TGraphWindow::TGraphWindow(const std::string& name, GraphWindowKind kind)
    : TForm(name), kind_(kind), rule_(Design(kind).rule) {
    const FrameDesign& design = Design(kind);
    Label1 = Make<TLabel>("Label1");
    Edit1 = Make<TEdit>("Edit1");
    Button1 = Make<TButton>("Button1");
    StringGrid1 = Make<TStringGrid>("StringGrid1");
    Button2 = Make<TButton>("Button2");
    Button4 = Make<TButton>("Button4");
    Button3 = Make<TButton>("Button3");
    Button5 = Make<TButton>("Button5");
    ComboBox1 = nullptr;
    ComboBox2 = nullptr;
    Label2 = nullptr;
    Label3 = nullptr;
    Label4 = nullptr;
    Label5 = nullptr;
    if (design.chooserName != nullptr) {
        TComboBox* chooser = Make<TComboBox>(design.chooserName);
        (kind == GraphWindowKind::Dijkstra ? ComboBox1 : ComboBox2) = chooser;
        Place(chooser, ChooserDesign);
        chooser->SetText("0");
        Label4 = Make<TLabel>("Label4");
        Label4->SetCaption("Label4");
        Label4->SetLeft(Label4Design.left);
        Label4->SetTop(Label4Design.top);
    }
    for (const StateLabelDesign& l : design.labels) {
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
    Edit1->SetText(design.fileName);
    Place(Button1, Button1Design);
    Button1->SetCaption("Button1");
    Place(StringGrid1, design.grid);
    Place(Button2, design.step);
    Button2->SetCaption(design.stepCaption);
    Button2->SetWordWrap(true);
    Place(Button4, design.run);
    Button4->SetCaption(design.runCaption);
    Button4->SetWordWrap(true);
    Place(Button3, design.task);
    Button3->SetCaption("Button3");
    Place(Button5, design.theory);
    Button5->SetCaption(design.theoryCaption);
    Place(Memo1, design.memo);
    Memo1->SetScrollBars(design.memoScrollBars);
    Memo1->SetLines(design.legend);

    OnActivate = [this] { FormActivate(); };
    Button3->OnClick = [this] { Button3Click(); };
    Button5->OnClick = [this] { Button5Click(); };
    FormCreate();
}

TComboBox* TGraphWindow::Chooser() const {
    return ComboBox1 != nullptr ? ComboBox1 : ComboBox2;
}

void TGraphWindow::FormCreate() {
    InitMatrixGrid(*StringGrid1, graph_);
}

void TGraphWindow::FormActivate() {
    Label1->SetCaption("входной файл");
    Button1->SetCaption("ввести матрицу");
    Button3->SetCaption("условие задачи");
    Button5->SetCaption("теория");
    if (kind_ == GraphWindowKind::SpanningTree) {
        Button4->SetCaption("выполнение программы");
        LayOutSpanningTreeWindow();
        DrawLabelBevel();
    } else {
        Label4->SetCaption(ChooserCaption);
        LayOutChooserWindow();
    }
}

void TGraphWindow::LayOutChooserWindow() {
    Label1->SetLeft(ControlsLeft);
    Label1->SetTop(Label1Design.top);
    Button1->SetLeft(ControlsLeft);
    Button1->SetTop(Button1Design.top);
    const int taskHeight =
        kind_ == GraphWindowKind::Dijkstra ? DijkstraTaskButtonHeight : Button2->Height();
    Button3->SetBounds(ControlsLeft, TaskButtonTop, Button2->Width(), taskHeight);
    Button5->SetBounds(SecondColumnLeft, Button3->Top(), Button3->Width(), Button3->Height());
    StringGrid1->SetLeft(ControlsLeft);
    StringGrid1->SetTop(GridTop);
    Button2->SetLeft(ControlsLeft);
    Button2->SetTop(Bottom(StringGrid1) + StepButtonGap);
    if (kind_ != GraphWindowKind::Dijkstra)
        Button2->SetWidth(SearchStepButtonWidth);
    Button4->SetLeft(SecondColumnLeft);
    Button4->SetTop(Button2->Top());
    if (kind_ != GraphWindowKind::Dijkstra)
        Button4->SetWidth(Button2->Width());
    for (TLabel* label : {Label2, Label3, Label5})
        if (label != nullptr)
            label->SetLeft(ControlsLeft);
    Memo1->SetLeft(ControlsLeft);
}

void TGraphWindow::LayOutSpanningTreeWindow() {
    Label1->SetLeft(ControlsLeft);
    Label1->SetTop(Label1Design.top);
    Button1->SetLeft(ControlsLeft);
    Button1->SetTop(Button1Design.top);
    Button2->SetHeight(SpanningTreeButtonHeight);
    Button3->SetBounds(ControlsLeft, Bottom(Button1) + SpanningTreeGap, Button2->Width(),
                       Button2->Height());
    Button5->SetBounds(Button3->Width() + SpanningTreeColumnGap, Button3->Top(), Button3->Width(),
                       Button3->Height());
    StringGrid1->SetLeft(ControlsLeft);
    StringGrid1->SetTop(Button3->Top() + Button2->Height() + SpanningTreeGap);
    Button2->SetLeft(ControlsLeft);
    Button2->SetTop(Bottom(StringGrid1) + SpanningTreeGap);
    Button4->SetBounds(Button2->Width() + SpanningTreeColumnGap, Button2->Top(), Button2->Width(),
                       Button2->Height());
    Memo1->SetLeft(ControlsLeft);
    Memo1->SetTop(Bottom(StringGrid1) + SpanningTreeMemoGap);
}

void TGraphWindow::DrawLabelBevel() {
    TCanvas& canvas = *Canvas();
    canvas.SetPenWidth(1);
    canvas.SetPenColor(clBtnHighlight);
    canvas.MoveTo(BevelLeft, BevelBottom);
    canvas.LineTo(BevelLeft, BevelTop);
    canvas.LineTo(BevelRight, BevelTop);
    canvas.SetPenColor(clBtnShadow);
    canvas.LineTo(BevelRight, BevelBottom);
    canvas.LineTo(BevelLeft, BevelBottom);
}

void TGraphWindow::Button3Click() {
    ShowGraphPage("условие задачи", Design(kind_).taskPage);
}

void TGraphWindow::Button5Click() {
    ShowGraphPage("теория", Design(kind_).theoryPage);
}

bool TGraphWindow::AcceptGraphFile(const std::string& fileName) {
    GraphReadResult result = LoadGraphFile(fileName, rule_);
    if (const auto* error = std::get_if<GraphReadError>(&result)) {
        // A number that cannot be read is a fault in the file's text, reported as an error;
        // the other refusals are answers about what the program accepts.
        const TMsgDlgType type = error->kind == GraphReadErrorKind::InvalidNumber
                                     ? TMsgDlgType::Error
                                     : TMsgDlgType::Information;
        MessageDlg(GraphReadErrorMessage(*error, fileName), type, TMsgDlgButtons::OK);
        return false;
    }
    graph_ = std::get<TGraphData>(std::move(result));
    source_ = GraphSource::File;
    return true;
}

void TGraphWindow::RefillChooser() {
    TComboBox* chooser = Chooser();
    chosen_.reset();
    if (chooser == nullptr)
        return;
    chooser->Clear();
    for (int i = 1; i <= graph_.n; ++i)
        chooser->AddItem(IntToStr(i));
}

std::optional<int> TGraphWindow::TakeChoice() {
    chosen_.reset();
    const TComboBox* chooser = Chooser();
    if (source_ != GraphSource::File || chooser == nullptr)
        return std::nullopt;
    // Only the digits of a vertex number, as the list shows them: no blanks, no sign.
    const std::string text = chooser->Text();
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const std::optional<int> vertex = TryStrToInt(text);
    if (!vertex || *vertex < 1 || *vertex > graph_.n)
        return std::nullopt;
    chosen_ = vertex;
    return chosen_;
}

void TGraphWindow::ShowNotStartedMessage() const {
    MessageDlg(Design(kind_).notStartedMessage, TMsgDlgType::Information, TMsgDlgButtons::OK);
}

void TGraphWindow::ShowSolvedMessage() const {
    MessageDlg(Design(kind_).solvedMessage, TMsgDlgType::Information, TMsgDlgButtons::OK);
}

void TGraphWindow::DrawPicture(VertexSquares squares, int start) {
    DrawGraphPicture(*this, graph_, EdgeTestFor(rule_), squares, start, picture_);
}
