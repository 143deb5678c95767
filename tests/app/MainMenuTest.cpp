// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu: its layout after every activation, the tree lines it draws, its two branches,
// the windows its buttons show and the exit question.
#include "algorithms/Unit13.h"
#include "app/main.h"
#include "pages/Unit18.h"
#include "pages/Unit19.h"
#include "pages/Unit3.h"
#include "pages/Unit5.h"
#include "pages/Unit6.h"
#include "pages/Unit7.h"
#include "pages/Unit8.h"
#include "pages/Unit9.h"
#include "tests/support/WindowSetTest.h"
#include "ui/TScreen.h"

#include <QTest>
#include <QWidget>

using windowset::Dialogs;
using windowset::ResetToMainMenu;

namespace {
// Bumped by the wrapper that initTestCase installs and never reset, so a test compares the count
// before and after an action, not its absolute value.
int activations = 0;
int ActivationCount() {
    return activations;
}
} // namespace

namespace {
// What one button must look like; name is the key that ButtonNamed looks up.
struct Place {
    const char* name;
    int left, top, width, height;
    const char* caption;
};

// The places agree with the lines in Tree: Button3's middle is 24 + 170 / 2 = 109, where the first
// drop falls, and Button1's is 305 + 190 / 2 = 400, where the trunk starts. Move a button and its
// line together.
const Place LevelButtons[] = {
    {"Button1", 305, 50, 190, 40, "СТРУКТУРЫ ДАННЫХ"},
    {"Button3", 24, 190, 170, 40, "Простые СД"},
    {"Button5", 218, 190, 170, 40, "Статические СД"},
    {"Button7", 412, 190, 170, 40, "Полустатические СД"},
    {"Button9", 606, 190, 170, 40, "Нелинейные СД"},
    {"Button10", 720, 510, 50, 40, "выход"},
    {"Button11", 30, 510, 50, 40, "помощь"},
};
const Place SemiStatic[] = {{"Button2", 442, 280, 140, 40, "стеки"},
                            {"Button4", 442, 370, 140, 40, "деки"},
                            {"Button6", 442, 460, 140, 40, "очереди"}};
const Place NonLinear[] = {{"Button8", 636, 280, 140, 40, "графы"}};

// Returns null for a name outside this list, so a new button has to be added here before a Place
// can refer to it.
TButton* ButtonNamed(const char* name) {
    for (TButton* b : {Form1->Button1, Form1->Button2, Form1->Button3, Form1->Button4,
                       Form1->Button5, Form1->Button6, Form1->Button7, Form1->Button8,
                       Form1->Button9, Form1->Button10, Form1->Button11})
        if (b->Name() == name)
            return b;
    return nullptr;
}

// Each inner array holds a line's start x, y and end x, y; the other fields are the same for every
// line of the menu.
std::vector<TCanvasOp> Lines(std::initializer_list<std::array<int, 4>> lines) {
    std::vector<TCanvasOp> ops;
    for (const auto& l : lines)
        ops.push_back({TCanvasOp::Kind::Line, clBlack, 3, l[0], l[1], l[2], l[3], {}});
    return ops;
}

// The trunk leaves Button1's bottom edge (50 + 40 = 90), the crossbar runs at 140, and four drops
// end at the second row's top, 190. The order counts, because the tests compare whole vectors.
const std::vector<TCanvasOp> Tree = Lines({{400, 90, 400, 140},
                                           {109, 140, 691, 140},
                                           {109, 140, 109, 190},
                                           {303, 140, 303, 190},
                                           {497, 140, 497, 190},
                                           {691, 140, 691, 190}});
// A spine down from Button7's bottom edge (190 + 40 = 230), then one arm to the left edge of each
// SemiStatic button at its middle height, such as 280 + 20 = 300.
const std::vector<TCanvasOp> SemiStaticLines =
    Lines({{427, 230, 427, 480}, {427, 300, 442, 300}, {427, 390, 442, 390}, {427, 480, 442, 480}});
const std::vector<TCanvasOp> NonLinearLines = Lines({{621, 230, 621, 300}, {621, 300, 636, 300}});

// Takes pointers so that the list does not copy the vectors. The result is built apart, so it may
// be assigned to one of its own parts, as branches() does.
std::vector<TCanvasOp> Concat(std::initializer_list<const std::vector<TCanvasOp>*> parts) {
    std::vector<TCanvasOp> all;
    for (const auto* p : parts)
        all.insert(all.end(), p->begin(), p->end());
    return all;
}

// A failed check returns from this helper only; the calling test is marked as failed but runs on.
// Of a hidden button only the visibility is compared.
void ExpectPlaces(const Place* begin, const Place* end, bool visible) {
    for (const Place* p = begin; p != end; ++p) {
        TButton* b = ButtonNamed(p->name);
        QVERIFY2(b, p->name);
        QCOMPARE(b->Visible(), visible);
        if (!visible)
            continue;
        QCOMPARE(QRect(b->Left(), b->Top(), b->Width(), b->Height()),
                 QRect(p->left, p->top, p->width, p->height));
        QCOMPARE(b->Caption(), std::string(p->caption));
    }
}
} // namespace

class MainMenuTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs once before all tests. Wrapping the handler in init() instead would add a layer for
    // each test and count one activation several times.
    void initTestCase() {
        // Count the main menu's activations without changing what they do.
        auto original = Form1->OnActivate;
        // The old handler is captured by value: calling Form1->OnActivate from in here would call
        // this lambda again without end.
        Form1->OnActivate = [original] {
            ++activations;
            original();
        };
    }

    // Qt Test calls this before each test function and each data row, so no row inherits a branch
    // opened by the one before.
    void init() { ResetToMainMenu(); }

    void afterActivation() {
        QCOMPARE(Form1->Caption(), std::string("main"));
        QCOMPARE(Form1->Bounds(), QRect(100, 100, 800, 600));
        QCOMPARE(Form1->ClientWidget()->windowTitle(), QString("main"));
        ExpectPlaces(std::begin(LevelButtons), std::end(LevelButtons), true);
        ExpectPlaces(std::begin(SemiStatic), std::end(SemiStatic), false);
        ExpectPlaces(std::begin(NonLinear), std::end(NonLinear), false);
        // Comparing the full list also catches lines left over from an earlier drawing, not just
        // missing ones.
        QVERIFY(Form1->Canvas()->Ops() == Tree);
    }

    // Each character is one press, of Button7 or Button9.
    void branches_data() {
        QTest::addColumn<QString>("presses");
        QTest::newRow("semi-static") << "7";
        QTest::newRow("semi-static twice") << "77";
        QTest::newRow("non-linear") << "9";
        QTest::newRow("non-linear twice") << "99";
        QTest::newRow("both") << "79";
    }

    void branches() {
        QFETCH(QString, presses);
        std::vector<TCanvasOp> expected = Tree;
        // A repeated press draws its lines again instead of closing the branch: "77" expects 6 + 4
        // + 4 = 14 operations, "79" expects 6 + 4 + 2 = 12.
        for (QChar press : presses) {
            if (press == '7') {
                Form1->Button7->Click();
                expected = Concat({&expected, &SemiStaticLines});
            } else {
                Form1->Button9->Click();
                expected = Concat({&expected, &NonLinearLines});
            }
        }
        ExpectPlaces(std::begin(SemiStatic), std::end(SemiStatic), presses.contains('7'));
        ExpectPlaces(std::begin(NonLinear), std::end(NonLinear), presses.contains('9'));
        QVERIFY(Form1->Canvas()->Ops() == expected);
    }

    void anActivationClosesBothBranches() {
        Form1->Button7->Click();
        Form1->Button9->Click();
        Form8->Show();
        Form8->Close(); // by its frame: no branch button is pressed
        // The main menu must be active again first, since the checks below look at what its
        // activation did.
        QCOMPARE(Screen().ActiveForm(), Form1);
        ExpectPlaces(std::begin(SemiStatic), std::end(SemiStatic), false);
        ExpectPlaces(std::begin(NonLinear), std::end(NonLinear), false);
        QVERIFY(Form1->Canvas()->Ops() == Tree);
        QCOMPARE(Form13->Bounds(), QRect(100, 100, 800, 600));
    }

    // The second column is the form's Name(), not its caption. Button7, Button9 and Button10 are
    // absent because they open branches or ask the exit question.
    void buttonsShowTheirWindows_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::newRow("overview") << "Button1"
                                  << "Form18";
        QTest::newRow("simple") << "Button3"
                                << "Form8";
        QTest::newRow("static") << "Button5"
                                << "Form9";
        QTest::newRow("stacks") << "Button2"
                                << "Form5";
        QTest::newRow("deques") << "Button4"
                                << "Form6";
        QTest::newRow("queues") << "Button6"
                                << "Form7";
        QTest::newRow("graphs") << "Button8"
                                << "Form3";
        QTest::newRow("help") << "Button11"
                              << "Form19";
    }

    void buttonsShowTheirWindows() {
        QFETCH(QString, button);
        QFETCH(QString, window);
        // Both branches are opened for every row, so that the buttons inside them are showing when
        // they are clicked.
        Form1->Button7->Click();
        Form1->Button9->Click();
        ButtonNamed(button.toUtf8().constData())->Click();
        QCOMPARE(QString::fromStdString(Screen().ActiveForm()->Name()), window);
        QVERIFY(Form1->Visible());
    }

    // The answers travel as int, which needs no metatype registration, and are cast back in
    // exitQuestion().
    void exitQuestion_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("quits");
        QTest::newRow("yes") << int(TModalResult::Yes) << true;
        QTest::newRow("no") << int(TModalResult::No) << false;
        QTest::newRow("escape") << int(TModalResult::Cancel) << false;
    }

    void exitQuestion() {
        QFETCH(int, answer);
        QFETCH(bool, quits);
        Form1->Button9->Click();
        // A copy, not a reference, so later drawing cannot change it.
        const auto opsBefore = Form1->Canvas()->Ops();
        const int activationsBefore = ActivationCount();
        // The answer has to be planned before the click that asks the question.
        Dialogs().PlanAnswer(TModalResult(answer));
        bool terminated = false;
        Screen().OnTerminate = [&] { terminated = true; };
        Form1->Button10->Click();
        windowset::Settle();
        // The handler refers to a local variable, so it is removed before the checks, any of which
        // may return early.
        Screen().OnTerminate = nullptr;
        QCOMPARE(Dialogs().Records().size(), size_t(1));
        const TDialogRecord& box = Dialogs().Records().front();
        QCOMPARE(box.text, std::string("Вы уверены что хотите выйти из программы?"));
        QCOMPARE(box.type, TMsgDlgType::Custom);
        QCOMPARE(box.buttons, TMsgDlgButtons::YesNo);
        QCOMPARE(box.caption, std::string("Структуры данных"));
        QCOMPARE(terminated, quits);
        // Any answer but Yes changes nothing: the branch stays open and no activation ran.
        QVERIFY(Form1->Button8->Visible());
        QVERIFY(Form1->Canvas()->Ops() == opsBefore);
        QCOMPARE(ActivationCount(), activationsBefore);
    }

    void closingTheMainWindowByItsFrameEnds() {
        // With a second window open, the test shows that closing the main one is enough to end the
        // program.
        Form5->Show();
        bool terminated = false;
        Screen().OnTerminate = [&] { terminated = true; };
        // close() returns false because the window refuses the close event, yet termination must
        // still be requested. Unlike Button10, this way asks no question.
        QVERIFY(!Form1->ClientWidget()->close());
        Screen().OnTerminate = nullptr;
        QVERIFY(terminated);
        QVERIFY(Dialogs().Records().empty());
    }

    void captionsFitTheirButtons() {
        Form1->Button7->Click();
        Form1->Button9->Click();
        for (TButton* b : {Form1->Button1, Form1->Button2, Form1->Button3, Form1->Button4,
                           Form1->Button5, Form1->Button6, Form1->Button7, Form1->Button8,
                           Form1->Button9, Form1->Button10, Form1->Button11})
            QVERIFY2(b->CaptionFits(), b->Caption().c_str());
    }

    void renderedTreeAndButtons() {
        Form1->Button9->Click();
        const QImage shot = Form1->ClientWidget()->grab().toImage();
        // One point on each kind of line: trunk, crossbar, last drop, then the spine and arm of
        // Button9's branch.
        for (QPoint p : {QPoint(400, 115), QPoint(250, 140), QPoint(691, 165), QPoint(621, 260),
                         QPoint(630, 300)})
            QCOMPARE(shot.pixelColor(p), QColor(Qt::black));
        const QColor background = Form1->ClientWidget()->palette().color(QPalette::Window);
        QCOMPARE(shot.pixelColor(300, 400), background);
        // Where a button stands its face is painted, not the window's background or a line.
        const QImage face = Form1->Button3->Widget()->grab().toImage();
        // The same spot in both pictures: Button3 stands at 24, 190, so 30, 215 in the window is
        // 6, 25 in the button.
        QCOMPARE(shot.pixelColor(30, 215), face.pixelColor(6, 25));
        QVERIFY(shot.pixelColor(30, 215) != QColor(Qt::black));
    }
};

int main(int argc, char** argv) {
    MainMenuTest test;
    return windowset::Run(test, argc, argv);
}

#include "MainMenuTest.moc"
