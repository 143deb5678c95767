// SPDX-License-Identifier: GPL-3.0-or-later
#include "linear/Unit17.h"

#include "linear/PipePictures.h"
#include "text/NumberText.h"
#include "text/RefusedText.h"
#include "ui/TDialogs.h"

#include <optional>
#include <string>
#include <string_view>

// Runs a window that demonstrates a bounded stack, queue and deque. The constructor creates the
// controls and connects the buttons, then FormCreate places and captions them. A structure's
// button handler performs one operation and then writes ContentsText to that structure's contents
// label, which is how overflow becomes visible. Adds go through AddItem, which asks for a number
// only when there is room; a take from an empty structure is passed on to the button that tests
// for emptiness.
TForm17* Form17 = nullptr;

namespace {

// Asks for the item to add. A text that is not a whole number is reported, naming the text and
// where it was to go, and gives no value.
std::optional<int> AskItem(std::string_view destination) {
    const std::string text = InputBox("Введите целое число", "новый элемент", "1");
    const std::optional<int> value = TryStrToInt(text);
    // The message is shown here, so callers have nothing more to report when they get no value.
    if (!value)
        MessageDlg(QuoteRefusedText(text, QuoteMarks::Straight) + " не является целым числом: " +
                       std::string(destination) + " ничего не добавлено",
                   TMsgDlgType::Error, TMsgDlgButtons::OK);
    return value;
}

enum class SlotAtEnd { Free, Taken };
// Done covers both a stored value and a refusal by a full end, since both change what the contents
// label must show. TextRefused means the structure was not called at all.
enum class AddResult { Done, TextRefused };

// One add at one end. With no free slot the structure refuses the add at once, storing nothing,
// and nobody is asked for a value; otherwise the value is asked for first and stored only when
// the text converts.
template <class Add> AddResult AddItem(SlotAtEnd slot, std::string_view destination, Add add) {
    if (slot == SlotAtEnd::Taken) {
        // The full end refuses whatever value it is given, and its contents then read as the
        // overflow error.
        add(0);
        // Done makes the handler refresh its contents label, and that refresh is what brings up
        // the overflow text.
        return AddResult::Done;
    }
    const std::optional<int> value = AskItem(destination);
    // The handler returns without a refresh. As no operation ran, an overflow text already shown
    // for the other end of the deque also stays.
    if (!value)
        return AddResult::TextRefused;
    add(*value);
    return AddResult::Done;
}

// Gives the bool from CanPush, CanAdd and the like a name that AddItem's callers and its test can
// be read by.
SlotAtEnd SlotFor(bool free) {
    return free ? SlotAtEnd::Free : SlotAtEnd::Taken;
}

constexpr int ButtonHeight = 50;
constexpr int ContentsFontPixels = 13;

} // namespace

TForm17::TForm17() : TForm("Form17") {
    // The pictures first, so that the labels written into the pipes lie above them.
    Image1 = Make<TImage>("Image1");
    Image2 = Make<TImage>("Image2");
    Image3 = Make<TImage>("Image3");
    Image4 = Make<TImage>("Image4");
    Image5 = Make<TImage>("Image5");
    Image6 = Make<TImage>("Image6");
    Image7 = Make<TImage>("Image7");
    Image8 = Make<TImage>("Image8");
    Image9 = Make<TImage>("Image9");
    Image10 = Make<TImage>("Image10");
    Image11 = Make<TImage>("Image11");
    Button1 = Make<TButton>("Button1");
    Button2 = Make<TButton>("Button2");
    Button3 = Make<TButton>("Button3");
    Button4 = Make<TButton>("Button4");
    Button5 = Make<TButton>("Button5");
    Button6 = Make<TButton>("Button6");
    Button7 = Make<TButton>("Button7");
    Button8 = Make<TButton>("Button8");
    Button9 = Make<TButton>("Button9");
    Button10 = Make<TButton>("Button10");
    Button11 = Make<TButton>("Button11");
    Button12 = Make<TButton>("Button12");
    Button13 = Make<TButton>("Button13");
    Button14 = Make<TButton>("Button14");
    Button15 = Make<TButton>("Button15");
    Label1 = Make<TLabel>("Label1");
    Label2 = Make<TLabel>("Label2");
    Label3 = Make<TLabel>("Label3");
    Label4 = Make<TLabel>("Label4");
    Label5 = Make<TLabel>("Label5");
    Label6 = Make<TLabel>("Label6");
    Label7 = Make<TLabel>("Label7");
    Label8 = Make<TLabel>("Label8");
    Label9 = Make<TLabel>("Label9");
    Label10 = Make<TLabel>("Label10");
    Label11 = Make<TLabel>("Label11");
    Label12 = Make<TLabel>("Label12");
    Label13 = Make<TLabel>("Label13");
    Memo1 = Make<TMemo>("Memo1");

    // The handlers capture this, so the form must stay at its address for as long as its buttons
    // can be clicked.
    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    Button3->OnClick = [this] { Button3Click(); };
    Button4->OnClick = [this] { Button4Click(); };
    Button5->OnClick = [this] { Button5Click(); };
    Button6->OnClick = [this] { Button6Click(); };
    Button7->OnClick = [this] { Button7Click(); };
    Button8->OnClick = [this] { Button8Click(); };
    Button9->OnClick = [this] { Button9Click(); };
    Button10->OnClick = [this] { Button10Click(); };
    Button11->OnClick = [this] { Button11Click(); };
    Button12->OnClick = [this] { Button12Click(); };
    Button13->OnClick = [this] { Button13Click(); };
    Button14->OnClick = [this] { Button14Click(); };
    Button15->OnClick = [this] { Button15Click(); };
    // Escape goes through the button's own click, so both ways of leaving share one handler.
    OnEscape = [this] { Button15->Click(); };

    // Has to come last: it uses the control pointers assigned above.
    FormCreate();
}

void TForm17::FormCreate() {
    // The size comes first because the column width and the back button's place are computed from
    // Width() and Height() below.
    SetBounds(100, 100, 800, 600);
    SetCaption("стеки, деки, очереди");

    Label11->SetBounds(30, 50, 0, 0);
    Label11->SetCaption("стек");
    Label12->SetBounds(30, 200, 0, 0);
    Label12->SetCaption("очередь");
    Label13->SetBounds(30, 350, 0, 0);
    Label13->SetCaption("дек");
    Label3->SetBounds(150, 50, 0, 0);
    Label6->SetBounds(150, 200, 0, 0);
    Label9->SetBounds(150, 350, 0, 0);
    for (TLabel* contents : {Label3, Label6, Label9})
        contents->SetFontPixelSize(ContentsFontPixels);

    // The 160 is a left margin of 30, five gaps of 20 and 30 at the right. At a width of 800, w is
    // 640 / 6 = 106 after rounding down, and the columns start at 30, 156, 282, 408, 534 and 660.
    const int w = (Width() - 160) / 6;
    const int column[] = {30, w + 50, 2 * w + 70, 3 * w + 90, 4 * w + 110, 5 * w + 130};
    // Each start is the previous one plus w + 20. The column field in the table below is an index
    // into this array, so it must stay within 0 to 5.
    const struct {
        TButton* button;
        int column;
        int top;
        const char* caption;
    } buttons[] = {
        {Button1, 0, 100, "добавить элемент в стек"},
        {Button2, 1, 100, "извлечь элемент из стека"},
        {Button3, 2, 100, "проверка стека на пустоту"},
        {Button4, 3, 100, "обнулить стек"},
        {Button5, 0, 250, "добавить элемент в очередь"},
        {Button6, 1, 250, "извлечь элемент из очереди"},
        {Button7, 2, 250, "проверка очереди на пустоту"},
        {Button8, 3, 250, "обнулить очередь"},
        {Button9, 0, 400, "добавить элемент в левый конец дека"},
        {Button10, 1, 400, "извлечь элемент из левого конца дека"},
        {Button11, 2, 400, "добавить элемент в правый конец дека"},
        {Button12, 3, 400, "извлечь элемент из правого конца дека"},
        {Button13, 4, 400, "проверка дека на пустоту"},
        {Button14, 5, 400, "обнулить дек"},
    };
    // The three rows share one column grid; the stack and the queue use its first four columns and
    // the deque all six.
    for (const auto& b : buttons) {
        b.button->SetBounds(column[b.column], b.top, w, ButtonHeight);
        b.button->SetWordWrap(true);
        b.button->SetCaption(b.caption);
    }

    // What a screen reader adds to the labels' bare numbers and answers.
    const std::pair<TLabel*, const char*> descriptions[] = {
        {Label1, "значение, извлечённое из стека"},
        {Label2, "ответ проверки стека на пустоту"},
        {Label3, "содержимое стека"},
        {Label4, "значение, извлечённое из очереди"},
        {Label5, "ответ проверки очереди на пустоту"},
        {Label6, "содержимое очереди"},
        {Label7, "значение, извлечённое из левого конца дека"},
        {Label8, "значение, извлечённое из правого конца дека"},
        {Label9, "содержимое дека"},
        {Label10, "ответ проверки дека на пустоту"},
    };
    // Captions change with each operation, while these descriptions are set once and say which
    // structure or end a bare number belongs to.
    for (const auto& [label, description] : descriptions)
        label->SetAccessibleDescription(description);

    // The removed-value and test labels stand under the middle of their buttons' columns.
    const auto under = [w](TButton* button) { return button->Left() + w / 2 - 10; };
    Label1->SetBounds(under(Button2), 160, 0, 0);
    Label2->SetBounds(under(Button3), 160, 0, 0);
    Label4->SetBounds(under(Button6), 310, 0, 0);
    Label5->SetBounds(under(Button7), 310, 0, 0);
    Label7->SetBounds(under(Button10), 460, 0, 0);
    Label8->SetBounds(under(Button12), 460, 0, 0);
    Label10->SetBounds(under(Button13), 460, 0, 0);

    // Leaves 30 pixels between the button's right edge and the window's: at 800 by 600 it stands
    // at 720, 510.
    Button15->SetBounds(Width() - 50 - 30, Height() - 90, 50, 30);
    Button15->SetCaption("назад");

    // The table below keeps references to these four images, and several controls share each one,
    // so they must outlive the loop that hands them out.
    const QImage closedPipe = PipePictures::ClosedPipe();
    const QImage openPipe = PipePictures::OpenPipe();
    const QImage arrowLeft = PipePictures::ArrowLeft();
    const QImage arrowRight = PipePictures::ArrowRight();
    const struct {
        TImage* image;
        const QImage& picture;
        int left, top, width, height;
    } pictures[] = {
        {Image1, closedPipe, 145, 42, 273, 33}, {Image2, arrowLeft, 300, 37, 81, 25},
        {Image3, arrowRight, 300, 55, 89, 25},  {Image7, openPipe, 145, 192, 193, 33},
        {Image9, arrowRight, 72, 196, 89, 25},  {Image8, arrowRight, 300, 196, 89, 25},
        {Image4, openPipe, 145, 342, 193, 33},  {Image10, arrowLeft, 72, 337, 73, 25},
        {Image11, arrowRight, 72, 355, 89, 25}, {Image5, arrowLeft, 300, 337, 81, 25},
        {Image6, arrowRight, 300, 355, 89, 25},
    };
    // The target boxes are smaller than the drawings: a pipe of 408 by 105 goes into 193 by 33, or
    // 273 by 33 for the stack.
    for (const auto& p : pictures) {
        p.image->SetBounds(p.left, p.top, p.width, p.height);
        p.image->SetPicture(p.picture);
    }
    // The same arrow drawing means different things at different ends: pointing right, it leads
    // into a structure at the left end and out of it at the right end. A picture changed in the
    // table above therefore needs its name changed here too.
    const std::pair<TImage*, const char*> pictureNames[] = {
        {Image1, "стек: труба, закрытая слева"},
        {Image2, "стек: стрелка внутрь у правого конца"},
        {Image3, "стек: стрелка наружу у правого конца"},
        {Image7, "очередь: сквозная труба"},
        {Image9, "очередь: стрелка внутрь у левого конца"},
        {Image8, "очередь: стрелка наружу у правого конца"},
        {Image4, "дек: сквозная труба"},
        {Image11, "дек: стрелка внутрь у левого конца"},
        {Image10, "дек: стрелка наружу у левого конца"},
        {Image5, "дек: стрелка внутрь у правого конца"},
        {Image6, "дек: стрелка наружу у правого конца"},
    };
    for (const auto& [image, name] : pictureNames)
        image->SetAccessibleName(name);

    // Fills the space right of the stack and queue buttons, whose fourth column ends at 514 in a
    // window 800 wide. Its bottom edge, 297, lies above the deque's buttons at 400, which do reach
    // into this area.
    Memo1->SetBounds(555, 100, 209, 197);
    Memo1->SetLines({
        "  B стеке элемент добавляется и ",
        "удаляется только с одного конца. Его ",
        "можно представит в виде трубы с ",
        "одним входом и выходом.",
        "",
        "  В очереди новый элемент ",
        "добавляется только с одного конца. ",
        "Удаление элемента происходит на ",
        "другом конце. Очередь здесь ",
        "представлена в виде сквозной трубы.",
        "",
        "  В деке все исключения и добавления ",
        "происходят на обоих его концах.",
    });
}

void TForm17::Button1Click() {
    // The outcome that Push returns is dropped, because the contents label reports a refusal
    // through ContentsText.
    if (AddItem(SlotFor(stack_.CanPush()), "в стек", [this](int value) { stack_.Push(value); }) ==
        AddResult::TextRefused)
        return;
    Label3->SetCaption(stack_.ContentsText());
}

void TForm17::Button2Click() {
    const std::optional<int> value = stack_.Pop();
    // On an empty stack the check button's handler takes over: it writes "false" and refreshes the
    // contents. Label1 keeps the value removed last.
    if (!value) {
        Button3->Click();
        return;
    }
    Label1->SetCaption(IntToStr(*value));
    Label3->SetCaption(stack_.ContentsText());
}

void TForm17::Button3Click() {
    // Test must run before ContentsText: it clears the mark of a refused push, so a check made
    // while the overflow text is shown brings the items back.
    Label2->SetCaption(stack_.Test());
    Label3->SetCaption(stack_.ContentsText());
}

void TForm17::Button4Click() {
    // Only the contents label is refreshed; the removed value and the last check's answer stay on
    // view.
    stack_.Reset();
    Label3->SetCaption(stack_.ContentsText());
}

void TForm17::Button5Click() {
    // CanAdd can be false for an empty queue too: after 100 adds no slot is left even if
    // everything has been taken out.
    if (AddItem(SlotFor(queue_.CanAdd()), "в очередь", [this](int value) { queue_.Add(value); }) ==
        AddResult::TextRefused)
        return;
    Label6->SetCaption(queue_.ContentsText());
}

void TForm17::Button6Click() {
    const std::optional<int> value = queue_.Take();
    // Take has already cleared any refused add, so the check shows an empty contents label rather
    // than the overflow text.
    if (!value) {
        Button7->Click();
        return;
    }
    Label4->SetCaption(IntToStr(*value));
    Label6->SetCaption(queue_.ContentsText());
}

void TForm17::Button7Click() {
    Label5->SetCaption(queue_.Test());
    Label6->SetCaption(queue_.ContentsText());
}

void TForm17::Button8Click() {
    // This is what makes room again once the slots are used up, since takes free none.
    queue_.Reset();
    Label6->SetCaption(queue_.ContentsText());
}

void TForm17::Button9Click() {
    // Asks about the left end alone, so a full right end does not prevent an add here. An accepted
    // add also clears an overflow shown for the right end.
    if (AddItem(SlotFor(deque_.CanAddLeft()), "в левый конец дека",
                [this](int value) { deque_.AddLeft(value); }) == AddResult::TextRefused)
        return;
    Label9->SetCaption(deque_.ContentsText());
}

void TForm17::Button10Click() {
    const std::optional<int> value = deque_.TakeLeft();
    // Both ends run empty together, so the left and right takes share this one check button.
    if (!value) {
        Button13->Click();
        return;
    }
    Label7->SetCaption(IntToStr(*value));
    Label9->SetCaption(deque_.ContentsText());
}

void TForm17::Button11Click() {
    // From a reset the right end has room for 100 items, slots 1 to 100. Taking from the right
    // frees room here; taking from the left does not.
    if (AddItem(SlotFor(deque_.CanAddRight()), "в правый конец дека",
                [this](int value) { deque_.AddRight(value); }) == AddResult::TextRefused)
        return;
    Label9->SetCaption(deque_.ContentsText());
}

void TForm17::Button12Click() {
    const std::optional<int> value = deque_.TakeRight();
    if (!value) {
        Button13->Click();
        return;
    }
    // Each end has its own label, so the value last taken from the left stays visible in Label7.
    Label8->SetCaption(IntToStr(*value));
    Label9->SetCaption(deque_.ContentsText());
}

void TForm17::Button13Click() {
    // Clears a refused add at either end before the contents are read, as the stack's check does.
    Label10->SetCaption(deque_.Test());
    Label9->SetCaption(deque_.ContentsText());
}

void TForm17::Button14Click() {
    // Both indexes return to 0, which restores the full room at each end. Labels 7, 8 and 10 keep
    // their last texts.
    deque_.Reset();
    Label9->SetCaption(deque_.ContentsText());
}

void TForm17::Button15Click() {
    // Hiding does not touch the three structures, so their items are still there if this form is
    // shown again.
    Hide();
}
