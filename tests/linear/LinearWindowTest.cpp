// SPDX-License-Identifier: GPL-3.0-or-later
// The linear-structures window: its layout, texts and pictures, the three structures worked
// through its buttons with the input box answered from a script, the refused texts and the full
// ends, and its state kept while hidden.
#include "linear/Unit17.h"
#include "pages/Unit5.h"
#include "pages/Unit7.h"
#include "tests/support/WindowSetTest.h"
#include "ui/TScreen.h"

#include <QTest>
#include <QWidget>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using windowset::Dialogs;
using windowset::ResetToMainMenu;

namespace {

// Gathers a control's four position properties into one rectangle, so a test can compare place and
// size in a single check. The coordinates are relative to the window that holds the control, the
// same origin that picturesOnTheWindow uses for its points.
QRect BoundsOf(const TControl* c) {
    return QRect(c->Left(), c->Top(), c->Width(), c->Height());
}

// The map is built anew from Form17 on each call, so it holds the form's current pointers. Its
// keys are the names that the data tables and scripts use, and a button missing here cannot be
// reached from a table row.
std::map<std::string, TButton*> Buttons() {
    TForm17* f = Form17;
    return {{"Button1", f->Button1},   {"Button2", f->Button2},   {"Button3", f->Button3},
            {"Button4", f->Button4},   {"Button5", f->Button5},   {"Button6", f->Button6},
            {"Button7", f->Button7},   {"Button8", f->Button8},   {"Button9", f->Button9},
            {"Button10", f->Button10}, {"Button11", f->Button11}, {"Button12", f->Button12},
            {"Button13", f->Button13}, {"Button14", f->Button14}, {"Button15", f->Button15}};
}

// LabelTexts walks this map, so it also decides what the "nothing else changed" checks cover. A
// label left out here could change after any press without a test noticing.
std::map<std::string, TLabel*> Labels() {
    TForm17* f = Form17;
    return {{"Label1", f->Label1},   {"Label2", f->Label2},   {"Label3", f->Label3},
            {"Label4", f->Label4},   {"Label5", f->Label5},   {"Label6", f->Label6},
            {"Label7", f->Label7},   {"Label8", f->Label8},   {"Label9", f->Label9},
            {"Label10", f->Label10}, {"Label11", f->Label11}, {"Label12", f->Label12},
            {"Label13", f->Label13}};
}

// The keys serve the rows of pictures_data. picturesOnTheWindow does not use this map: it looks at
// pixels of the whole window instead of asking the picture controls.
std::map<std::string, TImage*> Images() {
    TForm17* f = Form17;
    return {{"Image1", f->Image1},   {"Image2", f->Image2},  {"Image3", f->Image3},
            {"Image4", f->Image4},   {"Image5", f->Image5},  {"Image6", f->Image6},
            {"Image7", f->Image7},   {"Image8", f->Image8},  {"Image9", f->Image9},
            {"Image10", f->Image10}, {"Image11", f->Image11}};
}

// Looks the name up with at(), so a misspelt name in a table throws std::out_of_range at once,
// where operator[] would insert a null pointer that fails later at the first use. LabelNamed and
// ImageNamed work the same way.
TButton* ButtonNamed(const QString& name) {
    return Buttons().at(name.toStdString());
}
TLabel* LabelNamed(const QString& name) {
    return Labels().at(name.toStdString());
}
TImage* ImageNamed(const QString& name) {
    return Images().at(name.toStdString());
}

// Takes a snapshot of the label texts as copied strings, so presses made afterwards do not alter
// it. Tests compare such a snapshot with a later one to prove that an operation left the labels
// alone.
std::map<std::string, std::string> LabelTexts() {
    std::map<std::string, std::string> texts;
    for (const auto& [name, label] : Labels())
        texts[name] = label->Caption();
    return texts;
}

// Adds 1 for each record whose kind is Input and 0 for the others, so message boxes do not count.
// The figure covers the whole log, which is why fullEnds, comparing it directly with the number of
// adds, needs a log without input records when it starts.
int InputBoxesSeen() {
    int count = 0;
    for (const TDialogRecord& r : Dialogs().Records())
        count += r.kind == TDialogRecord::Kind::Input;
    return count;
}

// What a press of a button meets in the input box.
enum class Box { NotAsked, Typed, Cancelled };

// One press in a script. The members have default values, so a step may name just its button;
// typed is read only when box is Box::Typed, since a cancelled or unasked box has no text to give.
struct Step {
    const char* button;
    Box box = Box::NotAsked;
    std::string typed{};
    // Label texts after the press; labels not named here must keep their texts.
    std::vector<std::pair<std::string, std::string>> after{};
};
using Script = std::vector<Step>;

// What a label shows: a row title, a structure's contents, or a value taken out or an answer.
enum class Role { Title, Contents, Result };

// How a contents label lists its items, and which of its ends a take empties.
enum class Order { OldestFirst, NewestFirst };
enum class Side { Left, Right };

// Builds the text a contents label must show, with a blank after each number, the last one
// included: 5 and -7 give "5 -7 ", and no items give an empty string. The order of the items is
// taken as passed, so the caller must arrange them as the label lists them.
std::string Listed(const std::vector<int>& items) {
    std::string text;
    for (int item : items)
        text += std::to_string(item) + " ";
    return text;
}

// qGray runs from 0 for black to 255 for white, so grey values 0 to 99 count as dark. A limit in
// place of an exact black lets a line pixel pass when smoothing has lightened it a little.
bool Dark(const QColor& c) {
    return qGray(c.rgb()) < 100;
}

} // namespace

// Data columns carry their values through Qt's meta-type system, so the script and the enums are
// declared to it here. The macro specialises a template of Qt's, which is why these lines stand at
// global scope, after the unnamed namespace has closed.
Q_DECLARE_METATYPE(Script)
Q_DECLARE_METATYPE(Order)
Q_DECLARE_METATYPE(Role)
Q_DECLARE_METATYPE(Side)

class LinearWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // Every case starts from the stack page's example button with all three structures reset
    // through their buttons; the removed-value and test labels keep what earlier cases left.
    void init() {
        // The order matters: Form17 is reached through Form5, so the main menu state comes first,
        // then the page, then its button, and only then the resets inside the window that has
        // opened.
        ResetToMainMenu();
        Form5->Show();
        Form5->Button2->Click();
        // These three resets empty the stack, the queue and the deque in turn. Without them items
        // added by an earlier case would still be listed, and scripts that expect "5 " after the
        // first add would fail.
        Form17->Button4->Click();
        Form17->Button8->Click();
        Form17->Button14->Click();
        // Confirms that the click on Form5 really brought the window up. QtTest does not run the
        // test function when a check in init() fails, so a broken opening is reported here and not
        // as many odd label mismatches.
        QCOMPARE(Screen().ActiveForm(), Form17);
    }

    // Checks the parts that exist once: the window itself, the back button and the explanatory
    // text. The repeated controls have their own tables below.
    void window() {
        QCOMPARE(Form17->Bounds(), QRect(100, 100, 800, 600));
        QCOMPARE(Form17->Caption(), std::string("стеки, деки, очереди"));
        QCOMPARE(BoundsOf(Form17->Button15), QRect(720, 510, 50, 30));
        QCOMPARE(Form17->Button15->Caption(), std::string("назад"));
        QVERIFY(Form17->Button15->CaptionFits());
        QCOMPARE(BoundsOf(Form17->Memo1), QRect(555, 100, 209, 197));
        // The lines are compared one by one, so the wrapping, the trailing blanks, the two-blank
        // indents and the empty lines between paragraphs are all part of what is checked.
        const std::vector<std::string> memo = {"  B стеке элемент добавляется и ",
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
                                               "происходят на обоих его концах."};
        QCOMPARE(Form17->Memo1->Lines(), memo);
        // Takes three bytes, the two blanks and one letter. That is enough for a Latin B, which is
        // one byte in UTF-8, while the Cyrillic letter that looks the same takes two bytes and
        // would be cut in half, so the comparison fails if the letters are swapped.
        QCOMPARE(Form17->Memo1->Lines()[0].substr(0, 3), std::string("  B")); // Latin B
    }

    // QtTest calls this table before init() runs for a row, so the rows carry button names and not
    // pointers. The buttons stand in rows at 100, 250 and 400 for the stack, the queue and the
    // deque; within a row each left edge is 126 further, a width of 106 plus a gap of 20: 30, 156,
    // 282, 408, then 534 and 660 for the deque.
    void operationButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<QString>("caption");
        QTest::newRow("push") << "Button1" << 30 << 100 << "добавить элемент в стек";
        QTest::newRow("pop") << "Button2" << 156 << 100 << "извлечь элемент из стека";
        QTest::newRow("stack test") << "Button3" << 282 << 100 << "проверка стека на пустоту";
        QTest::newRow("stack reset") << "Button4" << 408 << 100 << "обнулить стек";
        QTest::newRow("queue add") << "Button5" << 30 << 250 << "добавить элемент в очередь";
        QTest::newRow("queue take") << "Button6" << 156 << 250 << "извлечь элемент из очереди";
        QTest::newRow("queue test") << "Button7" << 282 << 250 << "проверка очереди на пустоту";
        QTest::newRow("queue reset") << "Button8" << 408 << 250 << "обнулить очередь";
        QTest::newRow("add left") << "Button9" << 30 << 400
                                  << "добавить элемент в левый конец дека";
        QTest::newRow("take left")
            << "Button10" << 156 << 400 << "извлечь элемент из левого конца дека";
        QTest::newRow("add right")
            << "Button11" << 282 << 400 << "добавить элемент в правый конец дека";
        QTest::newRow("take right")
            << "Button12" << 408 << 400 << "извлечь элемент из правого конца дека";
        QTest::newRow("deque test") << "Button13" << 534 << 400 << "проверка дека на пустоту";
        QTest::newRow("deque reset") << "Button14" << 660 << 400 << "обнулить дек";
    }

    // The fourteen buttons are W = (800 - 160) div 6 = 106 wide, and each caption fits its
    // button over at most a few wrapped lines.
    void operationButtons() {
        QFETCH(QString, button);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(QString, caption);
        TButton* b = ButtonNamed(button);
        QCOMPARE(BoundsOf(b), QRect(left, top, 106, 50));
        QCOMPARE(QString::fromStdString(b->Caption()), caption);
        // Screen readers take the accessible name, so it must be the whole caption as one text,
        // however the button wraps it when drawing.
        QCOMPARE(b->Widget()->accessibleName(), caption);
        // Wrapping has to be on for the long captions to fit into 106 pixels, and the next check
        // then asks whether the wrapped text also fits the height of 50.
        QVERIFY(b->WordWrap());
        QVERIFY(b->CaptionFits());
    }

    void labels_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<Role>("role");
        QTest::addColumn<QString>("caption");
        QTest::newRow("stack title") << "Label11" << 30 << 50 << Role::Title << "стек";
        QTest::newRow("queue title") << "Label12" << 30 << 200 << Role::Title << "очередь";
        QTest::newRow("deque title") << "Label13" << 30 << 350 << Role::Title << "дек";
        QTest::newRow("stack contents") << "Label3" << 150 << 50 << Role::Contents << "";
        QTest::newRow("queue contents") << "Label6" << 150 << 200 << Role::Contents << "";
        QTest::newRow("deque contents") << "Label9" << 150 << 350 << Role::Contents << "";
        QTest::newRow("popped") << "Label1" << 199 << 160 << Role::Result << "";
        QTest::newRow("stack answer") << "Label2" << 325 << 160 << Role::Result << "";
        QTest::newRow("taken from the queue") << "Label4" << 199 << 310 << Role::Result << "";
        QTest::newRow("queue answer") << "Label5" << 325 << 310 << Role::Result << "";
        QTest::newRow("taken from the left") << "Label7" << 199 << 460 << Role::Result << "";
        QTest::newRow("taken from the right") << "Label8" << 451 << 460 << Role::Result << "";
        QTest::newRow("deque answer") << "Label10" << 577 << 460 << Role::Result << "";
    }

    // The contents labels are written at 13 pixels, the rest of the window at 11. The result
    // labels' texts are whatever earlier operations left, so only the others' are compared.
    void labels() {
        QFETCH(QString, label);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(Role, role);
        QFETCH(QString, caption);
        TLabel* l = LabelNamed(label);
        QCOMPARE(l->Left(), left);
        QCOMPARE(l->Top(), top);
        QCOMPARE(l->FontPixelSize(), role == Role::Contents ? 13 : 11);
        if (role != Role::Result)
            QCOMPARE(QString::fromStdString(l->Caption()), caption);
    }

    // Lists two sizes for each picture, because a control may be wider than what it draws. The
    // stack pipe's control is 273 wide, yet the drawn pipe covers 128 columns from the left and
    // leaves the other 145 empty; the full height of 33 is used.
    void pictures_data() {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<QSize>("drawn");
        QTest::newRow("stack pipe") << "Image1" << QRect(145, 42, 273, 33) << QSize(128, 33);
        // This control covers rows 37 to 61 and the next one starts at row 55, so the two overlap
        // in rows 55 to 61. The upper and lower deque arrows overlap in the same way, which is why
        // the empty parts of a picture must let the one beneath show.
        QTest::newRow("stack in") << "Image2" << QRect(300, 37, 81, 25) << QSize(55, 25);
        QTest::newRow("stack out") << "Image3" << QRect(300, 55, 89, 25) << QSize(55, 25);
        QTest::newRow("queue pipe") << "Image7" << QRect(145, 192, 193, 33) << QSize(128, 33);
        QTest::newRow("queue in") << "Image9" << QRect(72, 196, 89, 25) << QSize(55, 25);
        QTest::newRow("queue out") << "Image8" << QRect(300, 196, 89, 25) << QSize(55, 25);
        QTest::newRow("deque pipe") << "Image4" << QRect(145, 342, 193, 33) << QSize(128, 33);
        QTest::newRow("deque left out") << "Image10" << QRect(72, 337, 73, 25) << QSize(55, 25);
        QTest::newRow("deque left in") << "Image11" << QRect(72, 355, 89, 25) << QSize(55, 25);
        QTest::newRow("deque right in") << "Image5" << QRect(300, 337, 81, 25) << QSize(55, 25);
        QTest::newRow("deque right out") << "Image6" << QRect(300, 355, 89, 25) << QSize(55, 25);
    }

    void pictures() {
        QFETCH(QString, image);
        QFETCH(QRect, bounds);
        QFETCH(QSize, drawn);
        TImage* i = ImageNamed(image);
        QCOMPARE(BoundsOf(i), bounds);
        // The drawn rectangle is given in the control's own coordinates. Starting it at 0, 0 pins
        // the picture to the top left corner, and a centred picture would fail although its size
        // were right.
        QCOMPARE(i->DrawnRect(), QRect(QPoint(0, 0), drawn));
    }

    // The lines show where the pictures stand, and between and beside them the window's own
    // background shows through: the white of the pictures is transparent.
    void picturesOnTheWindow_data() {
        // Points are written as the picture's corner plus an offset inside it, all in window
        // coordinates: 145 + 64, 42 + 3 is column 64, row 3 of the stack pipe. An offset beyond
        // the drawn width, such as 145 + 200, tests the unused part of the control.
        QTest::addColumn<QList<QPoint>>("lines");
        QTest::addColumn<QList<QPoint>>("background");
        // Pipe walls near rows 3 and 29 of the drawn 128 x 33, the closed end in column 0.
        QTest::newRow("stack pipe") << QList<QPoint>{{145 + 64, 42 + 3},
                                                     {145 + 64, 42 + 29},
                                                     {145, 42 + 16},
                                                     {145 + 126, 45}}
                                    << QList<QPoint>{{145 + 64, 42 + 16},
                                                     {145 + 3, 42 + 16},
                                                     {145 + 200, 42 + 16},
                                                     {145 + 200, 42 + 3}};
        // Unlike the stack pipe, this one is open at both ends, so the point in column 0 at middle
        // height belongs to the background here. The offset 140 lies past the 128 drawn columns
        // but still inside the control, which is 193 wide.
        QTest::newRow("queue pipe")
            << QList<QPoint>{{145 + 64, 192 + 3}, {145 + 64, 192 + 29}, {145 + 1, 192 + 3}}
            << QList<QPoint>{{145, 192 + 16}, {145 + 64, 192 + 16}, {145 + 140, 192 + 16}};
        QTest::newRow("deque pipe")
            << QList<QPoint>{{145 + 64, 342 + 3}, {145 + 64, 342 + 29}}
            << QList<QPoint>{{145, 342 + 16}, {145 + 64, 342 + 16}, {145 + 140, 342 + 16}};
        // Arrow shafts along row 12 of the drawn 55 x 25; the head at the pointed end.
        QTest::newRow("stack arrows")
            << QList<QPoint>{{300 + 27, 37 + 12},
                             {300 + 27, 55 + 12},
                             {300 + 2, 37 + 12},
                             {300 + 52, 55 + 12}}
            << QList<QPoint>{
                   {300 + 27, 37 + 4}, {300 + 27, 58}, {300 + 27, 55 + 20}, {300 + 70, 55 + 12}};
        // Both arrows point right, so the head of the left one is looked for near its right end,
        // at column 52 of 55. Column 70 is outside the drawn arrow but inside the 89 wide control
        // and has to show the window.
        QTest::newRow("queue arrows")
            << QList<QPoint>{{72 + 27, 196 + 12}, {300 + 27, 196 + 12}, {72 + 52, 196 + 12}}
            << QList<QPoint>{{72 + 27, 196 + 4}, {72 + 70, 196 + 12}, {300 + 70, 196 + 12}};
        // Row 346 lies three rows above the shaft at 337 + 12 = 349, so a thick shaft or a filled
        // box around the arrow would be caught there.
        QTest::newRow("deque arrows")
            << QList<QPoint>{{72 + 27, 337 + 12},
                             {72 + 27, 355 + 12},
                             {300 + 27, 337 + 12},
                             {300 + 27, 355 + 12}}
            << QList<QPoint>{
                   {72 + 27, 337 + 4}, {72 + 27, 346}, {300 + 27, 346}, {300 + 70, 355 + 12}};
    }

    void picturesOnTheWindow() {
        QFETCH(QList<QPoint>, lines);
        QFETCH(QList<QPoint>, background);
        // One grab of the client area contains the pictures as they are composed on the window, so
        // overlaps and transparency are part of what is tested. The points serve directly as pixel
        // positions, which holds at a device pixel ratio of 1.
        const QImage shot = Form17->ClientWidget()->grab().toImage();
        // The background is compared exactly with this palette colour, while lines are judged by
        // Dark. A faint tint left around a picture therefore counts as a failure.
        const QColor face = Form17->ClientWidget()->palette().color(QPalette::Window);
        for (const QPoint& p : lines)
            QVERIFY2(Dark(shot.pixelColor(p)),
                     qPrintable(QString("no line at %1,%2").arg(p.x()).arg(p.y())));
        for (const QPoint& p : background)
            QVERIFY2(shot.pixelColor(p) == face,
                     qPrintable(QString("not the background at %1,%2").arg(p.x()).arg(p.y())));
    }

    // Each row is a script that starts from empty structures. A step names only the labels that
    // change, and operations() holds the remaining labels to their previous texts, so what a step
    // does not mention is checked as well.
    void operations_data() {
        QTest::addColumn<Script>("script");
        // Builds a step whose press opens the input box and gets the text as its answer.
        const auto typed = [](const char* button, const char* text,
                              std::vector<std::pair<std::string, std::string>> after) {
            return Step{button, Box::Typed, text, std::move(after)};
        };
        // Builds a step whose press must not open an input box at all, as with takes, tests and
        // resets.
        const auto press = [](const char* button,
                              std::vector<std::pair<std::string, std::string>> after) {
            return Step{button, Box::NotAsked, {}, std::move(after)};
        };
        // The stack lists its newest item last and takes from that end: after 5 and -7 the first
        // pop gives -7. Blanks around a number are accepted. The third pop finds nothing, so it
        // writes "false" to the answer label, while Label1 keeps the 5 taken before.
        QTest::newRow("stack") << Script{
            typed("Button1", "5", {{"Label3", "5 "}}),
            typed("Button1", " -7 ", {{"Label3", "5 -7 "}}),
            press("Button3", {{"Label2", "true"}}),
            press("Button2", {{"Label1", "-7"}, {"Label3", "5 "}}),
            press("Button2", {{"Label1", "5"}, {"Label3", ""}}),
            press("Button2", {{"Label2", "false"}}),
        };
        // The queue lists its newest item first, so 5 and then 7 read "7 5 ", and a take removes
        // the rightmost, 5. A plus sign is accepted and is not shown.
        QTest::newRow("queue") << Script{
            typed("Button5", "5", {{"Label6", "5 "}}),
            typed("Button5", "+7", {{"Label6", "7 5 "}}),
            press("Button6", {{"Label4", "5"}, {"Label6", "7 "}}),
            press("Button7", {{"Label5", "true"}}),
            press("Button6", {{"Label4", "7"}, {"Label6", ""}}),
            press("Button6", {{"Label5", "false"}}),
        };
        // Adds 1 and 2 on the right and 3 on the left, which reads "3 1 2 ". The left take then
        // gives 3 and the right takes give 2 and 1, each end writing to its own label, whereas
        // both ends report an empty deque through the shared Label10.
        QTest::newRow("deque") << Script{
            typed("Button11", "1", {{"Label9", "1 "}}),
            typed("Button11", "2", {{"Label9", "1 2 "}}),
            typed("Button9", "3", {{"Label9", "3 1 2 "}}),
            press("Button13", {{"Label10", "true"}}),
            press("Button10", {{"Label7", "3"}, {"Label9", "1 2 "}}),
            press("Button12", {{"Label8", "2"}, {"Label9", "1 "}}),
            press("Button12", {{"Label8", "1"}, {"Label9", ""}}),
            press("Button10", {{"Label10", "false"}}),
            press("Button12", {{"Label10", "false"}}),
        };
        // These are the smallest and largest values a 32-bit signed number can hold.
        // refusedTexts_data has the values one step outside them.
        QTest::newRow("32-bit bounds") << Script{
            typed("Button1", "2147483647", {{"Label3", "2147483647 "}}),
            typed("Button1", "-2147483648", {{"Label3", "2147483647 -2147483648 "}}),
            press("Button2", {{"Label1", "-2147483648"}, {"Label3", "2147483647 "}}),
        };
        // The box keeps its default "1" when cancelled, so a cancelled add adds 1.
        QTest::newRow("cancelled box") << Script{
            Step{"Button1", Box::Cancelled, {}, {{"Label3", "1 "}}},
            Step{"Button5", Box::Cancelled, {}, {{"Label6", "1 "}}},
            Step{"Button9", Box::Cancelled, {}, {{"Label9", "1 "}}},
            Step{"Button11", Box::Cancelled, {}, {{"Label9", "1 1 "}}},
        };
        // After the last press Label4 is not named, so it must still read 9: an empty take changes
        // the answer label alone.
        QTest::newRow("empty queue answers false and keeps the value taken") << Script{
            typed("Button5", "9", {{"Label6", "9 "}}),
            press("Button7", {{"Label5", "true"}}),
            press("Button6", {{"Label4", "9"}, {"Label6", ""}}),
            press("Button6", {{"Label5", "false"}}),
        };
        // After the reset Label2 must still read "true" although the stack is empty, because the
        // reset clears only the contents label. It turns to "false" when the test button is
        // pressed again.
        QTest::newRow("reset keeps removed and test labels") << Script{
            typed("Button1", "4", {{"Label3", "4 "}}),
            typed("Button1", "6", {{"Label3", "4 6 "}}),
            press("Button2", {{"Label1", "6"}, {"Label3", "4 "}}),
            press("Button3", {{"Label2", "true"}}),
            press("Button4", {{"Label3", ""}}),
            press("Button3", {{"Label2", "false"}}),
        };
    }

    void operations() {
        QFETCH(Script, script);
        for (const Step& step : script) {
            const std::string where = std::string(step.button);
            // Begins with the texts as they are now and lays the step's changes over them. Taking
            // the snapshot before each press is what makes an unmentioned label that changes fail
            // the step.
            std::map<std::string, std::string> expected = LabelTexts();
            for (const auto& [label, text] : step.after)
                expected[label] = text;
            // The count is stored as a number before the press, because the log itself grows
            // during it.
            const std::size_t recordsBefore = Dialogs().Records().size();
            // The answer has to be planned before the click, since the input box is answered while
            // the click is being handled. An empty optional stands for cancelling, which differs
            // from planning an empty text.
            if (step.box == Box::Typed)
                Dialogs().PlanInput(step.typed);
            else if (step.box == Box::Cancelled)
                Dialogs().PlanInput(std::nullopt);
            ButtonNamed(QString::fromStdString(step.button))->Click();

            const auto& records = Dialogs().Records();
            // An adding step must leave exactly one new record and any other step none. This also
            // proves that no error box followed the input box.
            QCOMPARE(records.size(), recordsBefore + (step.box == Box::NotAsked ? 0 : 1));
            if (step.box != Box::NotAsked) {
                const TDialogRecord& box = records.back();
                QCOMPARE(box.kind, TDialogRecord::Kind::Input);
                QCOMPARE(box.caption, std::string("Введите целое число"));
                QCOMPARE(box.text, std::string("новый элемент"));
                QCOMPARE(box.defaultText, std::string("1"));
            }
            // Goes through all labels and not just those in the step, and prefixes the message
            // with the button's name to show where in a longer script the texts parted.
            for (const auto& [label, text] : expected)
                QVERIFY2(LabelTexts().at(label) == text,
                         qPrintable(QString::fromStdString(where + ": " + label + " reads \"" +
                                                           LabelTexts().at(label) +
                                                           "\", expected \"" + text + "\"")));
        }
    }

    // The second column is the text as the error message quotes it. Rows without cutting repeat
    // the typed text between quotation marks, with its blanks kept.
    void refusedTexts_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("quoted");
        // An empty text that is confirmed is refused, unlike a cancelled box, which leaves the
        // default "1" and adds 1.
        QTest::newRow("empty") << ""
                               << "\"\"";
        QTest::newRow("blanks") << "   "
                                << "\"   \"";
        QTest::newRow("letters") << "abc"
                                 << "\"abc\"";
        QTest::newRow("fraction") << "1.5"
                                  << "\"1.5\"";
        QTest::newRow("comma fraction") << "1,5"
                                        << "\"1,5\"";
        QTest::newRow("exponent") << "1e3"
                                  << "\"1e3\"";
        QTest::newRow("Pascal hexadecimal") << "$1F"
                                            << "\"$1F\"";
        QTest::newRow("C hexadecimal") << "0x1F"
                                       << "\"0x1F\"";
        QTest::newRow("sign alone") << "-"
                                    << "\"-\"";
        QTest::newRow("blank inside") << "1 2"
                                      << "\"1 2\"";
        // One more than the largest 32-bit value. The number must be refused and not wrap round to
        // -2147483648.
        QTest::newRow("above 32 bits") << "2147483648"
                                       << "\"2147483648\"";
        QTest::newRow("below 32 bits") << "-2147483649"
                                       << "\"-2147483649\"";
        // A long text is cut in the message to its first 40 bytes, followed by an ellipsis, so the
        // box stays readable whatever was typed.
        QTest::newRow("100 000 digits")
            << QString(100000, QChar('7')) << "\"" + QString(40, QChar('7')) + "…\"";
        // Forty bytes: twenty two-byte letters.
        QTest::newRow("Cyrillic cut after whole letters")
            << QString(50, QChar(0x0436)) << "\"" + QString(20, QChar(0x0436)) + "…\"";
        // Unicode classes these and the next two rows as decimal digits too. A check built on such
        // a class would let them through, so the rows pin the accepted digits to 0 to 9.
        QTest::newRow("Arabic-Indic digits") << "١٢٣"
                                             << "\"١٢٣\"";
        QTest::newRow("fullwidth digits") << "１２"
                                          << "\"１２\"";
        QTest::newRow("Devanagari digits") << "४२"
                                           << "\"४२\"";
    }

    // At every adding end a refused text leaves the structure and all labels as they were and
    // shows one error box that names the text and the structure.
    void refusedTexts() {
        QFETCH(QString, typed);
        QFETCH(QString, quoted);
        // One entry for each adding end, with the button that takes from the same end and the
        // labels the two write to. The deque's ends share the contents and answer labels but have
        // separate labels for the removed value. The table is filled inside the test because it
        // stores pointers from Form17.
        const struct {
            TButton* add;
            TButton* take;
            TLabel* removed;
            TLabel* contents;
            TLabel* answer;
            const char* destination;
        } ends[] = {
            {Form17->Button1, Form17->Button2, Form17->Label1, Form17->Label3, Form17->Label2,
             "в стек"},
            {Form17->Button5, Form17->Button6, Form17->Label4, Form17->Label6, Form17->Label5,
             "в очередь"},
            {Form17->Button9, Form17->Button10, Form17->Label7, Form17->Label9, Form17->Label10,
             "в левый конец дека"},
            {Form17->Button11, Form17->Button12, Form17->Label8, Form17->Label9, Form17->Label10,
             "в правый конец дека"},
        };
        for (const auto& end : ends) {
            const std::string where = end.add->Name();
            // Adding and taking 3 first sets the removed-value label to a known 3. When it reads 8
            // at the end, that text must come from the final take and cannot be left from an
            // earlier one.
            Dialogs().PlanInput("3");
            end.add->Click();
            end.take->Click();
            Dialogs().PlanInput("8");
            end.add->Click();
            // Exactly one item may be listed here. For the second deque end this relies on the
            // pass for the first having emptied the deque.
            QVERIFY2(end.contents->Caption() == "8 ", where.c_str());
            const std::map<std::string, std::string> before = LabelTexts();
            // Forgets the boxes of the preparation, so that the two records expected below belong
            // to the refused add alone: first the input box, then the error box.
            Dialogs().Clear();

            Dialogs().PlanInput(typed.toStdString());
            end.add->Click();
            QVERIFY2(LabelTexts() == before, where.c_str());
            const auto& records = Dialogs().Records();
            QCOMPARE(records.size(), std::size_t(2));
            QCOMPARE(records[0].kind, TDialogRecord::Kind::Input);
            QCOMPARE(records[1].kind, TDialogRecord::Kind::Message);
            QCOMPARE(records[1].type, TMsgDlgType::Error);
            QCOMPARE(records[1].buttons, TMsgDlgButtons::OK);
            // The whole message is compared, so the quoting, the cutting of long texts and the
            // name of the adding end are covered together.
            QCOMPARE(QString::fromStdString(records[1].text),
                     quoted + " не является целым числом: " + end.destination +
                         " ничего не добавлено");

            // The structure still holds the one item 8 and nothing else.
            end.take->Click();
            QVERIFY2(end.removed->Caption() == "8", where.c_str());
            QVERIFY2(end.contents->Caption().empty(), where.c_str());
            // A second take must find the structure empty. Had the refused add stored a hidden
            // item, this take would succeed and the answer would not turn to "false".
            end.take->Click();
            QVERIFY2(end.answer->Caption() == "false", where.c_str());
            Dialogs().Clear();
        }
    }

    // The capacity counts adds from an empty structure at one end only. The left end of the deque
    // accepts 101 items and the right end 100, so the two limits need separate rows. The last two
    // columns tell the test how to predict the label: after adding 0, 1, 2 the stack reads "0 1 2
    // " and loses the 2, the queue reads "2 1 0 " and loses the 0.
    void fullEnds_data() {
        QTest::addColumn<QString>("add");
        QTest::addColumn<QString>("take");
        QTest::addColumn<QString>("contents");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<Order>("order");
        QTest::addColumn<Side>("takenAt");
        QTest::newRow("stack") << "Button1"
                               << "Button2"
                               << "Label3" << 100 << Order::OldestFirst << Side::Right;
        QTest::newRow("queue") << "Button5"
                               << "Button6"
                               << "Label6" << 100 << Order::NewestFirst << Side::Right;
        QTest::newRow("deque left") << "Button9"
                                    << "Button10"
                                    << "Label9" << 101 << Order::NewestFirst << Side::Left;
        QTest::newRow("deque right") << "Button11"
                                     << "Button12"
                                     << "Label9" << 100 << Order::OldestFirst << Side::Right;
    }

    // An add at an end with no free slot asks for nothing, stores nothing and shows the overflow
    // error until the next operation on that structure.
    void fullEnds() {
        QFETCH(QString, add);
        QFETCH(QString, take);
        QFETCH(QString, contents);
        QFETCH(int, capacity);
        QFETCH(Order, order);
        QFETCH(Side, takenAt);
        TButton* addButton = ButtonNamed(add);
        TLabel* label = LabelNamed(contents);
        std::vector<int> items; // as the contents label lists them
        // Fills the structure up to its last free slot with the numbers from 0, all different, so
        // a lost or misplaced item shows up in the label. The vector is kept in the label's order,
        // by inserting at the front when the newest item is listed first.
        for (int i = 0; i < capacity; ++i) {
            Dialogs().PlanInput(std::to_string(i));
            addButton->Click();
            items.insert(order == Order::NewestFirst ? items.begin() : items.end(), i);
        }
        // Every add so far must have asked for its number. This count is the baseline for showing
        // that the add after it does not ask.
        QCOMPARE(InputBoxesSeen(), capacity);
        QCOMPARE(label->Caption(), Listed(items));

        const std::map<std::string, std::string> before = LabelTexts();
        // No answer is planned for this press because the input box must not appear; the unchanged
        // count in the next line confirms it.
        addButton->Click();
        QCOMPARE(InputBoxesSeen(), capacity);
        QCOMPARE(label->Caption(), std::string("ошибка переполнения"));
        // The contents label is left out of the comparison, since it is the one that carries the
        // error text.
        for (const auto& [name, text] : before)
            if (name != contents.toStdString())
                QCOMPARE(LabelTexts().at(name), text);

        // Nothing was stored: the next take shows the items again less the one taken.
        ButtonNamed(take)->Click();
        // Removes from the prediction the item at the end that the button empties. The vector
        // holds at least 100 items here, so taking end() - 1 is valid.
        items.erase(takenAt == Side::Left ? items.begin() : items.end() - 1);
        QCOMPARE(label->Caption(), Listed(items));
    }

    // The window is one for all three pages and keeps what it holds while hidden.
    void stateSurvivesBackAndReopening() {
        // Puts a different number into each structure, so that a mix-up between them would show
        // after the window is opened again. The stack test adds an answer label to what must
        // survive.
        Dialogs().PlanInput("5");
        Form17->Button1->Click();
        Dialogs().PlanInput("6");
        Form17->Button5->Click();
        Dialogs().PlanInput("7");
        Form17->Button11->Click();
        Form17->Button3->Click();
        const std::map<std::string, std::string> before = LabelTexts();

        Form17->Button15->Click();
        QVERIFY(!Form17->Visible());
        // Closing returns to the page the window was opened from, here Form5.
        QCOMPARE(Screen().ActiveForm(), Form5);
        Form5->Button1->Click(); // back to the main menu
        // Reopens from another page than the one used in init(), which shows that both lead to the
        // same window and that opening it does not reset the structures.
        Form7->Show();
        Form7->Button2->Click();
        QCOMPARE(Screen().ActiveForm(), Form17);
        QCOMPARE(Form17->Bounds(), QRect(100, 100, 800, 600));
        QCOMPARE(LabelTexts(), before);
        // States the expected texts outright, since the comparison above would also pass if both
        // snapshots were equally wrong.
        QCOMPARE(Form17->Label3->Caption(), std::string("5 "));
        QCOMPARE(Form17->Label6->Caption(), std::string("6 "));
        QCOMPARE(Form17->Label9->Caption(), std::string("7 "));
        // The labels could survive without the data behind them. Popping 5 shows that the stack
        // itself still holds its item.
        Form17->Button2->Click();
        QCOMPARE(Form17->Label1->Caption(), std::string("5"));
    }
};

// The shared runner starts the tests in place of QTest's own main macro. The .moc file included
// below carries the meta-object code for the class, which has to be compiled with this source
// because the class is declared here and in no header.
int main(int argc, char** argv) {
    LinearWindowTest test;
    return windowset::Run(test, argc, argv);
}

#include "LinearWindowTest.moc"
