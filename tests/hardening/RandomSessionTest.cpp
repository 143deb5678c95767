// SPDX-License-Identifier: GPL-3.0-or-later
// A long session of random actions across the whole window set, from a seed: clicks on the
// visible buttons of the shown windows, graph files from the hostile catalogue and the samples,
// chooser texts and picks, input box answers, windows opened and closed. After every action the
// structures' indexes lie within their arrays, every state label reads what its structure holds,
// a refused file changes nothing, and the action has ended within a bound.
//
// DSTUTOR_SEED=<number> repeats a session; the test prints the seed it uses.
#include "graph/GraphFile.h"
#include "linear/TBoundedDeque.h"
#include "linear/TBoundedQueue.h"
#include "linear/TBoundedStack.h"
#include "linear/Unit17.h"
#include "pages/Unit5.h"
#include "pages/Unit6.h"
#include "pages/Unit7.h"
#include "pages/Unit8.h"
#include "pages/Unit9.h"
#include "tests/graph/GraphWindowDriver.h"
#include "tests/hardening/HostileFiles.h"
#include "tests/hardening/Watchdog.h"
#include "text/NumberText.h"
#include "ui/CaptionButton.h"
#include "ui/DecimalSeparator.h"
#include "ui/TScreen.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <variant>

using namespace graphwindows;
using windowset::Dialogs;

namespace {

// A weighted draw picks an action, Perform carries it out and checks its direct result, and
// BrokenInvariant then checks the whole window set, whatever the action touched. The expected
// results come from a small model beside the windows: GraphModel for each graph window, written_
// for each linear structure, and a separate read of each loaded file. Buttons hit by chance are
// routed to the same checking methods as the deliberate actions, since these keep the model in
// step. All draws come from one seeded generator, so adding, removing or reordering a draw changes
// what an existing seed does.
constexpr std::uint64_t DefaultSeed = 20240611;
// The build sets the length, so a longer session needs no change to the source.
constexpr int SessionActions = DSTUTOR_RANDOM_SESSION_ACTIONS;
// Loading the largest file and running an algorithm on it takes well under a second.
constexpr std::chrono::seconds ActionBound{60};
// The size of the history printed with a failure: enough to see what led up to it without listing
// the whole session.
constexpr std::size_t RememberedActions = 12;
// A reset of a linear structure is drawn this rarely, so that the structures fill up at times.
constexpr double ResetChance = 0.05;

// An unset or empty variable means the default. strtoull gives 0 for text that starts with no
// number and its largest value for one too large, so such input still yields a usable seed.
std::uint64_t SessionSeed() {
    const char* text = std::getenv("DSTUTOR_SEED");
    if (text == nullptr || *text == '\0')
        return DefaultSeed;
    return std::strtoull(text, nullptr, 10);
}

// Compares the counts, both coordinate arrays and the weight matrix, so a load that changed just
// part of the graph is noticed.
bool SameGraph(const TGraphData& a, const TGraphData& b) {
    return a.n == b.n && a.m == b.m && a.x == b.x && a.y == b.y && a.a == b.a;
}

// The list a chooser must show after a load: for n = 3 it is "1", "2", "3".
std::vector<std::string> VertexNumbers(int n) {
    std::vector<std::string> numbers;
    for (int i = 1; i <= n; ++i)
        numbers.push_back(IntToStr(i));
    return numbers;
}

// The text names one of the vertices 1..n as the chooser lists them: digits only.
bool NamesVertex(const std::string& text, int n) {
    // Digits are checked before the conversion because a number parser may accept more than the
    // chooser lists, such as a sign or blanks around. "01" passes and stands for vertex 1.
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    // A run of digits can still be too long for an int; the optional is then empty and the text
    // names no vertex.
    const std::optional<int> vertex = TryStrToInt(text);
    return vertex && *vertex >= 1 && *vertex <= n;
}

// The items of a contents text ("3 1 2 "), or nothing when it is an error text.
std::optional<std::deque<std::string>> Items(const std::string& contents) {
    // An empty text gives an empty deque, which means an empty structure. That differs from
    // nullopt, where the contents are unknown and the callers skip their content checks.
    std::deque<std::string> items;
    std::istringstream stream(contents);
    for (std::string item; stream >> item;) {
        if (!TryStrToInt(item))
            return std::nullopt;
        items.push_back(item);
    }
    return items;
}

// Rebuilds the form of ContentsText, with a blank after each item and so also after the last: 3,
// 1, 2 give "3 1 2 ". Without that last blank no comparison would match.
std::string Joined(const std::deque<std::string>& items) {
    std::string text;
    for (const std::string& item : items)
        text += item + " ";
    return text;
}

std::string Messages() {
    std::string text;
    for (const std::string& message : Dialogs().MessageTexts())
        text += "[" + message + "] ";
    return text;
}

// Counts the boxes recorded since PlanDialogs cleared the record, that is, those of the current
// action.
int InputBoxes() {
    const auto& records = Dialogs().Records();
    return static_cast<int>(std::count_if(records.begin(), records.end(), [](const auto& r) {
        return r.kind == TDialogRecord::Kind::Input;
    }));
}

// Must agree with the rule by which each window reads its file, because LoadInto compares the
// window's matrix with one read by this rule. Form12 and Form16 share the last one.
WeightRule RuleOf(const TGraphWindow* window) {
    if (window == Form4)
        return WeightRule::EuclideanEdges;
    if (window == Form14)
        return WeightRule::CompleteEuclidean;
    return WeightRule::UnitEdges;
}

// The exact message each window owes to a step or run pressed before anything was started.
// StepOrRun compares it literally.
std::string NotStartedText(const TGraphWindow* window) {
    if (window == Form4)
        return "вы не выбрали вершину";
    if (window == Form14)
        return "вы не ввели матрицу";
    return "вы не ввели вершину";
}

std::string SolvedText(const TGraphWindow* window) {
    return window == Form4 ? "Задача решена" : "задача решена";
}

// What the session knows of a graph window beyond what the window shows: whether a file has been
// accepted and whether a run has started since.
struct GraphModel {
    // Set by the first accepted file and not cleared again, since a refused file leaves the
    // earlier graph in place.
    bool loaded = false;
    // In Form14 an accepted load sets this. In the other windows an accepted load clears it, and
    // choosing a valid vertex sets it.
    bool started = false;
};

enum class Row { Stack, Queue, Deque };
// Back is the one role that leaves the structures alone; PressLinear treats it apart.
enum class Role { Add, Take, Test, Reset, Back };
// The end of the contents text where the item appears or disappears, not a position in the
// structure's array. A queue takes items in at the left of the text and gives them out at the
// right.
enum class End { Left, Right };

// One button of the linear structures window and the labels it writes.
struct LinearButton {
    // The widget behind this button is what Click and IsReset compare with, so a randomly clicked
    // widget can be traced back to its table entry.
    TButton* button;
    Row row;
    Role role;
    End end;
    TLabel* value; // the value taken out, for Take
};

enum class Action { ClickButton, LoadFile, ChooseVertex, LinearStructures, Open, Close };

} // namespace

class RandomSessionTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this once before the session. The table below copies pointers out of Form17,
    // so the window must already exist by then.
    void initTestCase() {
        QVERIFY2(files_.Problem().empty(), files_.Problem().c_str());
        // Pick draws an index into paths_, so adding or removing a file in one of these folders
        // changes which files an old seed loads.
        for (const QString& name : QDir(DSTUTOR_BAD_GRAPHS).entryList(QDir::Files))
            paths_.push_back(std::string(DSTUTOR_BAD_GRAPHS) + "/" + name.toStdString());
        for (const QString& name : QDir(DSTUTOR_SAMPLES).entryList(QDir::Files))
            paths_.push_back(std::string(DSTUTOR_SAMPLES) + "/" + name.toStdString());
        for (const QString& name : QDir(DSTUTOR_TEST_GRAPHS).entryList(QDir::Files))
            paths_.push_back(std::string(DSTUTOR_TEST_GRAPHS) + "/" + name.toStdString());
        for (const std::string& path :
             {files_.MillionBlankLines(), files_.MillionBlankLinesThenLetter(),
              files_.CompleteGraph(), files_.Folder(), files_.Fifo(), files_.Unreadable(),
              files_.CyrillicName(), files_.DanglingLink(), files_.Oversized(), files_.Missing(),
              HostileFiles::Device(), std::string(), std::string("input.txt")})
            paths_.push_back(path);
        // The list above adds 13 paths by hand, so the three folders must supply at least 28. A
        // wrong or empty folder is caught here, before it could quietly thin out the session.
        QVERIFY(paths_.size() > 40);

        TForm17* f = Form17;
        // The entries must match the window's buttons in row, role and end. PressLinear derives
        // its expectations from them alone, so a wrong entry shows up as a failure of the window.
        linear_ = {
            {f->Button1, Row::Stack, Role::Add, End::Right, nullptr},
            {f->Button2, Row::Stack, Role::Take, End::Right, f->Label1},
            {f->Button3, Row::Stack, Role::Test, End::Right, nullptr},
            {f->Button4, Row::Stack, Role::Reset, End::Right, nullptr},
            {f->Button5, Row::Queue, Role::Add, End::Left, nullptr},
            {f->Button6, Row::Queue, Role::Take, End::Right, f->Label4},
            {f->Button7, Row::Queue, Role::Test, End::Right, nullptr},
            {f->Button8, Row::Queue, Role::Reset, End::Right, nullptr},
            {f->Button9, Row::Deque, Role::Add, End::Left, nullptr},
            {f->Button10, Row::Deque, Role::Take, End::Left, f->Label7},
            {f->Button11, Row::Deque, Role::Add, End::Right, nullptr},
            {f->Button12, Row::Deque, Role::Take, End::Right, f->Label8},
            {f->Button13, Row::Deque, Role::Test, End::Right, nullptr},
            {f->Button14, Row::Deque, Role::Reset, End::Right, nullptr},
            // The back button belongs to no row; it only hides the window.
            {f->Button15, Row::Stack, Role::Back, End::Right, nullptr},
        };
        // Requests to end the program are counted for the summary, and the session goes on.
        Screen().OnTerminate = [this] { ++terminations_; };
    }

    // The handler captures this test object, so it is removed before the object goes away.
    void cleanupTestCase() { Screen().OnTerminate = nullptr; }

    void session() {
        const std::uint64_t seed = SessionSeed();
        qInfo("random session: seed %llu, %d actions (DSTUTOR_SEED=%llu repeats it)",
              static_cast<unsigned long long>(seed), SessionActions,
              static_cast<unsigned long long>(seed));
        random_.seed(seed);
        // Starts from the same windows in each run; the seed alone would not repeat a session that
        // began elsewhere.
        windowset::ResetToMainMenu();
        QElapsedTimer clock;
        clock.start();
        std::map<Action, int> done;
        for (int index = 0; index < SessionActions; ++index) {
            const Action action = PickAction();
            ++done[action];
            std::optional<std::string> broken;
            {
                // The text names the action and the seed, so that an action that hangs can be
                // found again without the failure report below.
                const Watchdog watchdog(ActionBound, "action " + std::to_string(index) +
                                                         " of seed " + std::to_string(seed));
                broken = Perform(action);
                // Settling lies inside the watchdog's block, so work that the action left for
                // later counts against the same bound.
                windowset::Settle();
            }
            // The invariants are checked only when the action itself was in order, so the first
            // and more specific message is the one reported.
            if (!broken)
                broken = BrokenInvariant();
            if (broken) {
                std::string recent;
                for (const std::string& line : history_)
                    recent += "\n    " + line;
                // QFAIL returns from the session at once. Going on would report consequences of
                // the first fault, with a model that may no longer fit the windows.
                QFAIL(qPrintable(QString("seed %1, action %2: %3\n  last actions:%4")
                                     .arg(seed)
                                     .arg(index)
                                     .arg(QString::fromStdString(*broken))
                                     .arg(QString::fromStdString(recent))));
            }
        }
        qInfo(
            "random session: %d actions in %lld ms; %d clicks, %d loads (%d accepted), "
            "%d chooser texts (%d starting a run), %d linear structure presses (%d on a full end), "
            "%d opens, %d closes, %d exits",
            SessionActions, static_cast<long long>(clock.elapsed()), done[Action::ClickButton],
            loads_, acceptedLoads_, done[Action::ChooseVertex], startedRuns_,
            done[Action::LinearStructures], fullEnds_, done[Action::Open], done[Action::Close],
            terminations_);
        // A session that never reached the interesting states would prove little.
        QVERIFY(acceptedLoads_ > 0 && loads_ > acceptedLoads_);
        // Without a started run, the checks of the algorithm labels and indexes in
        // BrokenInGraphWindow would hardly have been exercised.
        QVERIFY(startedRuns_ > 0);
    }

  private:
    // The vector must not be empty: size() - 1 would wrap round to the largest value and the index
    // would fall outside. The result refers into the vector, so it must not outlive it.
    template <class T> const T& Pick(const std::vector<T>& items) {
        return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random_)];
    }
    // Both bounds can be drawn, and low must not exceed high.
    int Uniform(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }

    // The weights add up to 100, so they read as percentages. A draw of 50 passes ClickButton (50
    // - 30 = 20) and LoadFile (20 - 12 = 8) and lands in ChooseVertex, as 8 is within 15.
    Action PickAction() {
        static const std::vector<std::pair<Action, int>> weights{
            {Action::ClickButton, 30}, {Action::LoadFile, 12},         {Action::ChooseVertex, 15},
            {Action::Open, 10},        {Action::LinearStructures, 30}, {Action::Close, 3}};
        int total = 0;
        for (const auto& [action, weight] : weights)
            total += weight;
        int draw = Uniform(1, total);
        for (const auto& [action, weight] : weights) {
            if (draw <= weight)
                return action;
            draw -= weight;
        }
        // The draw is at most the total, so the loop returns first; the line gives the function a
        // value on all paths.
        return Action::ClickButton;
    }

    void Remember(std::string line) {
        history_.push_back(std::move(line));
        if (history_.size() > RememberedActions)
            history_.pop_front();
    }

    // Planned answers for whatever box the next action opens: one input box text and one answer.
    std::optional<std::string> PlanDialogs() {
        // The checks take the recorded dialogs as those of the current action, so what earlier
        // ones left must go first. PlanDialogs therefore has to run before the click.
        Dialogs().Clear();
        // These try the edges of a 32-bit int from both sides, signs, blanks, fractions, exponents
        // and hex, and texts far too long for a number.
        static const std::vector<std::string> texts{"0",
                                                    "-5",
                                                    "2147483647",
                                                    "-2147483648",
                                                    "2147483648",
                                                    " 7 ",
                                                    "+3",
                                                    "abc",
                                                    "",
                                                    "1.5",
                                                    "1e3",
                                                    "\xEF\xBC\x91",
                                                    "\t9",
                                                    "0x1F",
                                                    "- 5",
                                                    "12345678901234567890",
                                                    std::string(200, '7'),
                                                    "один"};
        std::optional<std::string> input;
        // 15 in 100 boxes are cancelled, and the rest are split evenly between a plain number and
        // one of the texts, about 42.5 each.
        if (Chance(0.15))
            input = std::nullopt;
        else if (Chance(0.5))
            input = IntToStr(Uniform(-1000, 1000));
        else
            input = Pick(texts);
        Dialogs().PlanInput(input);
        static const std::vector<TModalResult> answers{TModalResult::OK, TModalResult::Yes,
                                                       TModalResult::No, TModalResult::Cancel};
        // Planned for every action, since the caller can't tell in advance whether a question will
        // appear.
        Dialogs().PlanAnswer(Pick(answers));
        return input;
    }

    std::vector<TGraphWindow*> GraphWindows() const { return {Form4, Form12, Form14, Form16}; }
    // The map makes an entry with both flags false the first time a window is asked for, which
    // fits a window that has loaded nothing.
    GraphModel& Model(const TGraphWindow* window) { return models_[window]; }

    // With withChooser set, windows whose Chooser() is null are left out, because ChooseSomeVertex
    // uses the pointer without testing it.
    std::vector<TGraphWindow*> ShownGraphWindows(bool withChooser) const {
        std::vector<TGraphWindow*> shown;
        for (TGraphWindow* window : GraphWindows())
            if (window->Visible() && (!withChooser || window->Chooser() != nullptr))
                shown.push_back(window);
        return shown;
    }

    // A shown graph window, opened from the graph topic menu when none is shown.
    TGraphWindow* SomeGraphWindow(bool withChooser) {
        std::vector<TGraphWindow*> shown = ShownGraphWindows(withChooser);
        if (!shown.empty())
            return Pick(shown);
        std::vector<TGraphWindow*> all = GraphWindows();
        // Form14 has no chooser to offer, so it must not be opened for a caller that needs one.
        if (withChooser)
            all.erase(std::find(all.begin(), all.end(), Form14));
        TGraphWindow* window = Pick(all);
        Open(window);
        return window;
    }

    std::optional<std::string> Perform(Action action) {
        switch (action) {
        case Action::ClickButton:
            return ClickSomeButton();
        case Action::LoadFile:
            return LoadSomeFile();
        case Action::ChooseVertex:
            return ChooseSomeVertex();
        case Action::LinearStructures:
            return PressLinearButton();
        case Action::Open:
            return OpenSomeWindow();
        // Close leaves the switch, so the final return covers it and the function returns on all
        // paths.
        case Action::Close:
            break;
        }
        return CloseSomeWindow();
    }

    std::optional<std::string> ClickSomeButton() {
        // Gathers from all shown windows, so a button may be pressed in a window that isn't in
        // front.
        std::vector<CaptionButton*> buttons;
        for (TForm* form : Screen().StackingOrder())
            for (CaptionButton* button : form->ClientWidget()->findChildren<CaptionButton*>())
                if (button->isVisible())
                    buttons.push_back(button);
        // Counts as a failure, not as a skipped action: the user would be left with nothing to
        // press. It also keeps Pick from getting an empty vector.
        if (buttons.empty())
            return "no shown window has a visible button";
        CaptionButton* button = Pick(buttons);
        // A reset is kept with a chance of 1 in 20 and otherwise drawn again, possibly as another
        // reset. The loop ends even if resets were all there is to draw, just later.
        while (IsReset(button) && !Chance(ResetChance))
            button = Pick(buttons);
        return Click(button);
    }

    // A press of a button as the user makes it, checked against what that button must do.
    std::optional<std::string> Click(CaptionButton* button) {
        // Load, step and run buttons go to the methods that know their effect. Pressed by the
        // plain click below, an accepted load would leave GraphModel behind and the next invariant
        // check would blame the window.
        for (TGraphWindow* window : GraphWindows()) {
            if (button == window->Button1->Widget())
                return LoadInto(window);
            if (button == window->Button2->Widget() || button == window->Button4->Widget())
                return StepOrRun(window, button);
        }
        for (const LinearButton& linear : linear_)
            if (button == linear.button->Widget())
                return PressLinear(linear);
        PlanDialogs();
        Remember("click " + button->objectName().toStdString() + " «" +
                 button->Caption().toStdString() + "» in " +
                 button->window()->objectName().toStdString());
        // For the remaining buttons nothing specific is expected; the invariants after the action
        // are their check.
        button->click();
        return std::nullopt;
    }

    std::optional<std::string> LoadSomeFile() {
        TGraphWindow* window = SomeGraphWindow(false);
        // Sets the file box directly and leaves the press to LoadInto, so chosen and chance loads
        // are checked alike.
        window->Edit1->SetText(Pick(paths_));
        return LoadInto(window);
    }

    // The window's load button with whatever its file box holds, against a fresh read of that
    // file.
    std::optional<std::string> LoadInto(TGraphWindow* window) {
        const std::string path = window->Edit1->Text();
        Remember("load " + path + " into " + window->Name());
        PlanDialogs();
        // Copies, not references: they must hold the state before the click for the comparison
        // after a refusal.
        const TGraphData before = window->Graph();
        const auto items =
            window->Chooser() ? window->Chooser()->Items() : std::vector<std::string>{};
        const std::string chooserText = window->Chooser() ? window->Chooser()->Text() : "";
        const std::string label3 = window->Label3->Caption();
        // A separate read by the same rule supplies the expected graph or error. The session does
        // not write the files, so the window's own read meets the same bytes.
        const GraphReadResult expected = LoadGraphFile(path, RuleOf(window));
        ++loads_;
        static_cast<CaptionButton*>(window->Button1->Widget())->click();
        const std::vector<std::string> messages = Dialogs().MessageTexts();
        GraphModel& model = Model(window);
        // A refusal must give exactly one message, with the reader's text for this error and path,
        // and leave the graph, Label3 and the chooser as they were.
        if (const auto* error = std::get_if<GraphReadError>(&expected)) {
            const std::string message = GraphReadErrorMessage(*error, path);
            if (messages != std::vector<std::string>{message})
                return "refused file " + path + " gave " + Messages() + " instead of [" + message +
                       "]";
            if (!SameGraph(window->Graph(), before))
                return "refused file " + path + " changed the graph of " + window->Name();
            if (window->Label3->Caption() != label3)
                return "refused file " + path + " changed Label3 of " + window->Name();
            if (window->Chooser() &&
                (window->Chooser()->Items() != items || window->Chooser()->Text() != chooserText))
                return "refused file " + path + " changed the chooser of " + window->Name();
            // The spanning tree window forgets its tree when a load begins.
            if (window == Form14)
                model.started = false;
            return std::nullopt;
        }
        ++acceptedLoads_;
        if (!messages.empty())
            return "accepted file " + path + " gave " + Messages();
        if (!SameGraph(window->Graph(), std::get<TGraphData>(expected)))
            return "accepted file " + path + " is not the graph of " + window->Name();
        // After an accepted load the chooser lists the new vertices and its text is empty, so a
        // vertex chosen for the old graph does not carry over.
        if (window->Chooser() && (window->Chooser()->Items() != VertexNumbers(window->Graph().n) ||
                                  !window->Chooser()->Text().empty()))
            return "the chooser of " + window->Name() + " does not list the new vertices";
        model.loaded = true;
        // Loading by itself starts the tree in Form14. In the other windows it ends the old run
        // until a vertex is chosen.
        model.started = window == Form14;
        return std::nullopt;
    }

    std::optional<std::string> StepOrRun(TGraphWindow* window, CaptionButton* button) {
        // Button4 runs to the end and Button2 makes one step; the difference decides below whether
        // a message is allowed.
        const bool run = button == window->Button4->Widget();
        Remember(std::string(run ? "run " : "step ") + window->Name());
        PlanDialogs();
        button->click();
        const std::vector<std::string> messages = Dialogs().MessageTexts();
        const GraphModel& model = Model(window);
        // With nothing started, the press must give the window's own message and no other. Silence
        // is a failure too.
        if (!model.started) {
            if (messages != std::vector<std::string>{NotStartedText(window)})
                return window->Name() + " had no run to go on with, yet said " + Messages();
            return std::nullopt;
        }
        // With a run going, silence is always in order. A step may also report that the problem is
        // solved, while a run to the end may not.
        const bool allowed =
            messages.empty() || (!run && messages == std::vector<std::string>{SolvedText(window)});
        if (!allowed)
            return window->Name() + " with a run going said " + Messages();
        return std::nullopt;
    }

    std::optional<std::string> ChooseSomeVertex() {
        TGraphWindow* window = SomeGraphWindow(true);
        TComboBox* chooser = window->Chooser();
        // At least 1, as BrokenInvariant checks after each action, so the range 1..n drawn below
        // is not empty.
        const int n = window->Graph().n;
        PlanDialogs();
        if (Chance(0.3)) {
            // Reaches one past each end of the zero-based list: with 3 items it draws -1 to 3, of
            // which 0 to 2 exist.
            const int index = Uniform(-1, static_cast<int>(chooser->Items().size()));
            Remember("pick item " + IntToStr(index) + " in " + window->Name());
            chooser->UserPick(index);
        } else {
            static const std::vector<std::string> texts{
                "0",  "-1",  " 2",  "2 ",           "+1",       "",  "abc",       "999999999999",
                "01", "1.0", "1e1", "\xEF\xBC\x91", "\xD9\xA3", "١", "2147483648"};
            // Half the typed texts name a valid vertex at first, and then one in ten is replaced
            // by n + 1, the smallest number that names none.
            std::string text = Chance(0.5) ? IntToStr(Uniform(1, n)) : Pick(texts);
            if (Chance(0.1))
                text = IntToStr(n + 1);
            Remember("type «" + text + "» in the chooser of " + window->Name());
            chooser->UserType(text);
        }
        // A bad text must be passed over in silence; the chooser may not open a message or an
        // input box.
        if (!Dialogs().Records().empty())
            return "the chooser of " + window->Name() + " showed " + Messages();
        GraphModel& model = Model(window);
        // Judged by the text the chooser holds afterwards, not by what was sent to it, so a pick
        // outside the list needs no case of its own. A text that names no vertex ends the run in
        // the model, and before the first load no text starts one.
        model.started = model.loaded && NamesVertex(chooser->Text(), n);
        startedRuns_ += model.started;
        return std::nullopt;
    }

    std::optional<std::string> PressLinearButton() {
        // With the window hidden, the action is spent on reaching it through the example button of
        // a topic page, and a press has to wait for a later action.
        if (!Form17->Visible()) {
            static const std::vector<TTopicPage*> pages{Form5, Form6, Form7};
            TTopicPage* page = Pick(pages);
            Remember("example of " + page->Name());
            page->Show();
            page->Button2->Click();
            return std::nullopt;
        }
        // Adds outweigh the rest and resets are rare, so that the ends fill up now and then.
        std::vector<const LinearButton*> weighted;
        // Each button enters the list as often as its weight: 4 adds give 40 entries, 4 takes 12,
        // and the tests, resets and back button 7, so about two draws in three are adds. The
        // pointers refer into linear_, which does not change after initTestCase.
        for (const LinearButton& linear : linear_) {
            const int weight = linear.role == Role::Add ? 10 : linear.role == Role::Take ? 3 : 1;
            weighted.insert(weighted.end(), static_cast<std::size_t>(weight), &linear);
        }
        const LinearButton* linear = Pick(weighted);
        while (linear->role == Role::Reset && !Chance(ResetChance))
            linear = Pick(weighted);
        return PressLinear(*linear);
    }

    bool IsReset(const CaptionButton* button) const {
        return std::any_of(linear_.begin(), linear_.end(), [button](const LinearButton& linear) {
            return linear.role == Role::Reset && linear.button->Widget() == button;
        });
    }

    // Reads the structure itself and not its label, so that BrokenInLinearWindow can hold the two
    // against each other.
    std::string Contents(Row row) const {
        switch (row) {
        case Row::Stack:
            return Form17->StackState().ContentsText();
        case Row::Queue:
            return Form17->QueueState().ContentsText();
        case Row::Deque:
            break;
        }
        return Form17->DequeState().ContentsText();
    }

    TLabel* ContentsLabel(Row row) const {
        return row == Row::Stack   ? Form17->Label3
               : row == Row::Queue ? Form17->Label6
                                   : Form17->Label9;
    }
    TLabel* TestLabel(Row row) const {
        return row == Row::Stack   ? Form17->Label2
               : row == Row::Queue ? Form17->Label5
                                   : Form17->Label10;
    }

    // The end matters only for the deque, whose two sides can fill up separately; the stack and
    // the queue have one place to add.
    bool CanAdd(const LinearButton& linear) const {
        switch (linear.row) {
        case Row::Stack:
            return Form17->StackState().CanPush();
        case Row::Queue:
            return Form17->QueueState().CanAdd();
        case Row::Deque:
            break;
        }
        return linear.end == End::Left ? Form17->DequeState().CanAddLeft()
                                       : Form17->DequeState().CanAddRight();
    }

    std::optional<std::string> PressLinear(const LinearButton& linear) {
        const std::optional<std::string> input = PlanDialogs();
        const std::string name = linear.button->Name();
        Remember("press " + name + " of Form17, input " +
                 (input ? "«" + *input + "»" : "cancelled"));
        // The contents and the free slot are read before the click, because the press may change
        // both.
        const std::string before = Contents(linear.row);
        const bool canAdd = CanAdd(linear);
        fullEnds_ += linear.role == Role::Add && !canAdd;
        static_cast<CaptionButton*>(linear.button->Widget())->click();
        const std::string after = Contents(linear.row);
        // Empty when the text before the press was an error text. The Add and Take cases then
        // leave out the comparison of items.
        const std::optional<std::deque<std::string>> items = Items(before);

        switch (linear.role) {
        case Role::Add: {
            // On a full end the button may not ask for a value at all. It still counts as having
            // written its row's labels, so this case goes on to written_.
            if (!canAdd) {
                if (InputBoxes() != 0)
                    return name + " asked for a value with no free slot";
                break;
            }
            if (InputBoxes() != 1)
                return name + " did not ask for the value";
            // A cancelled box gives its default text.
            const std::optional<int> value = TryStrToInt(input.value_or("1"));
            // A text that is not a whole number must give one message and change nothing.
            // Returning here leaves written_ as it was, since such a press says nothing about the
            // contents label.
            if (!value) {
                if (Dialogs().MessageTexts().size() != 1 || after != before)
                    return name + " took a text that is not a whole number: " + Messages();
                return std::nullopt;
            }
            if (!Dialogs().MessageTexts().empty())
                return name + " refused " + IntToStr(*value) + ": " + Messages();
            if (items) {
                std::deque<std::string> expected = *items;
                // From "3 1 2 ", adding 5 gives "5 3 1 2 " for the queue or the deque's left end,
                // and "3 1 2 5 " for the stack or the deque's right end.
                const bool atLeft = linear.row == Row::Queue ||
                                    (linear.row == Row::Deque && linear.end == End::Left);
                if (atLeft)
                    expected.push_front(IntToStr(*value));
                else
                    expected.push_back(IntToStr(*value));
                if (after != Joined(expected))
                    return name + " added " + IntToStr(*value) + " to «" + before + "» giving «" +
                           after + "»";
            }
            break;
        }
        case Role::Take:
            if (items && !items->empty()) {
                // The stack's top and the queue's oldest item stand at the right of the text.
                std::deque<std::string> expected = *items;
                const std::string taken =
                    linear.end == End::Left ? expected.front() : expected.back();
                if (linear.end == End::Left)
                    expected.pop_front();
                else
                    expected.pop_back();
                // Checks the value label and the remainder together: a queue showing "3 1 2 " must
                // put "2" in Label4 and keep "3 1 ".
                if (linear.value->Caption() != taken || after != Joined(expected))
                    return name + " took «" + linear.value->Caption() + "» from «" + before +
                           "» leaving «" + after + "»";
            } else if (items && TestLabel(linear.row)->Caption() != "false") {
                // Taking from an empty structure is answered through the label of the test button,
                // which must then read "false".
                return name + " on an empty structure did not say it is empty";
            }
            break;
        case Role::Test:
            // "true" means that the structure holds something and "false" that it is empty, judged
            // by the contents text after the press.
            if (TestLabel(linear.row)->Caption() != (after.empty() ? "false" : "true"))
                return name + " answered «" + TestLabel(linear.row)->Caption() + "» for «" + after +
                       "»";
            break;
        case Role::Reset:
            if (!after.empty())
                return name + " left «" + after + "»";
            break;
        case Role::Back:
            if (Form17->Visible())
                return "the back button left the window shown";
            // Returns before written_ is set. The table files this button under the stack only to
            // fill the field, and the stack's label has not been written.
            return std::nullopt;
        }
        // From here on, BrokenInLinearWindow requires this row's contents label to agree with the
        // structure.
        written_[linear.row] = true;
        return std::nullopt;
    }

    std::optional<std::string> OpenSomeWindow() {
        const std::vector<std::function<void()>> routes{
            [] { Open(Form4); },
            [] { Open(Form12); },
            [] { Open(Form14); },
            [] { Open(Form16); },
            [] { Form3->Show(); },
            [] { Form5->Show(); },
            [] { Form6->Show(); },
            [] { Form7->Show(); },
            [] { Form8->Show(); },
            [] { Form9->Show(); },
            [] {
                Form5->Show();
                Form5->Button2->Click();
            },
        };
        // The index is drawn here instead of through Pick so that the route's number can go into
        // the history.
        const std::size_t route =
            std::uniform_int_distribution<std::size_t>(0, routes.size() - 1)(random_);
        Remember("open by route " + std::to_string(route));
        PlanDialogs();
        routes[route]();
        return std::nullopt;
    }

    std::optional<std::string> CloseSomeWindow() {
        // A copy, because closing a window changes the stacking order while form is still in use.
        const std::vector<TForm*> shown = Screen().StackingOrder();
        if (shown.empty())
            return "no window is shown";
        TForm* form = Pick(shown);
        Remember("close " + form->Name());
        PlanDialogs();
        form->Close();
        // The main form is exempt from having to disappear, as closing it concerns the program's
        // end and not one window.
        if (form != Screen().MainForm() && form->Visible())
            return "closing " + form->Name() + " left it shown";
        return std::nullopt;
    }

    // Runs after each action over all windows, the hidden ones included, so damage done to another
    // window is noticed at once and not when it is next opened.
    std::optional<std::string> BrokenInvariant() {
        for (TGraphWindow* window : GraphWindows())
            if (auto broken = BrokenInGraphWindow(window))
                return window->Name() + ": " + *broken;
        if (auto broken = BrokenInLinearWindow())
            return "Form17: " + *broken;
        for (TForm* form : Screen().StackingOrder())
            if (!form->Visible() || !form->ClientWidget()->isVisible())
                return form->Name() + " is in the stacking order but not shown";
        const auto& shown = Screen().StackingOrder();
        // Having no active form is allowed; an active form that is not among the shown ones is
        // not.
        if (Screen().ActiveForm() != nullptr &&
            std::find(shown.begin(), shown.end(), Screen().ActiveForm()) == shown.end())
            return "the active form " + Screen().ActiveForm()->Name() + " is not shown";
        return std::nullopt;
    }

    std::optional<std::string> BrokenInGraphWindow(const TGraphWindow* window) {
        const int n = window->Graph().n;
        // Holds before the first load too. The upper bound keeps the loops over 1..n below within
        // the arrays.
        if (n < 1 || n > MaxVertices)
            return "n = " + IntToStr(n);
        // One row and one column more than there are vertices: a graph of 3 needs a grid of 4 by
        // 4.
        if (window->StringGrid1->RowCount() != n + 1 || window->StringGrid1->ColCount() != n + 1)
            return "the grid is not of n + 1 rows and columns";
        const GraphModel& model = Model(window);
        if (window->Chooser() != nullptr) {
            // Until a file has been accepted the list must be empty, even though the graph already
            // has an n of at least 1.
            const std::vector<std::string> items =
                model.loaded ? VertexNumbers(n) : std::vector<std::string>{};
            if (window->Chooser()->Items() != items)
                return "the chooser does not list 1.." + IntToStr(n);
        }
        const char separator = DecimalSeparator();
        // The run's fields and labels are compared only once a run has started; until then the
        // labels owe it nothing.
        if (window == Form4 && model.started) {
            const DijkstraRun& run = Form4->Dijkstra();
            if (run.k < 1 || run.k > n || run.start < 1 || run.start > n)
                return "k = " + IntToStr(run.k) + ", start = " + IntToStr(run.start);
            // The entries count from 1, and 0 is allowed beside the vertex numbers. A value
            // outside 0..n would be a bad index for code that follows p.
            for (int i = 1; i <= n; ++i)
                if (run.p[i] < 0 || run.p[i] > n)
                    return "p[" + IntToStr(i) + "] = " + IntToStr(run.p[i]);
            if (Form4->Label2->Caption() != run.ShowF(n) ||
                Form4->Label3->Caption() != run.ShowD(n, separator) ||
                Form4->Label5->Caption() != run.ShowP(n))
                return "the labels do not show the run";
        }
        if (window == Form12 && model.started) {
            const TVertexQueue& q = Form12->Search().q;
            // Tail is held to n as well as to the capacity, so a search that queued vertices more
            // than once is caught even while the array still has room.
            if (q.Head < 0 || q.Head > q.Tail || q.Tail > n || q.Tail > TVertexQueue::Capacity)
                return "Head = " + IntToStr(q.Head) + ", Tail = " + IntToStr(q.Tail);
            if (Form12->Label3->Caption() != Form12->Search().ShowQ() ||
                Form12->Label2->Caption() != Form12->Search().ShowC(n))
                return "the labels do not show the search";
        }
        if (window == Form16 && model.started) {
            const TVertexStack& s = Form16->Search().s;
            // BottomIndex stays 0, so the range of TopIndex says that the stack holds at most n
            // entries.
            if (s.BottomIndex != 0 || s.TopIndex < 0 || s.TopIndex > n)
                return "TopIndex = " + IntToStr(s.TopIndex);
            if (Form16->Label3->Caption() != Form16->Search().ShowS() ||
                Form16->Label2->Caption() != Form16->Search().ShowC(n))
                return "the labels do not show the search";
        }
        if (window == Form14) {
            const SpanningTreeRun& tree = Form14->Tree();
            if (tree.JoinedCount < 0 || tree.JoinedCount > n)
                return "JoinedCount = " + IntToStr(tree.JoinedCount);
            // True when the two disagree: a started tree must have joined at least one vertex, and
            // one that is not started must have joined none. With JoinedCount 1 and started set,
            // this compares false with true and passes.
            if ((tree.JoinedCount == 0) == model.started)
                return "the tree's state is not what the last load left";
            // The bound is MaxVertices and not n: the ends must lie within the arrays, and 0 is
            // allowed.
            if (tree.EdgeA < 0 || tree.EdgeA > MaxVertices || tree.EdgeB < 0 ||
                tree.EdgeB > MaxVertices)
                return "edge " + IntToStr(tree.EdgeA) + "-" + IntToStr(tree.EdgeB);
            // Depends on loaded and not on started, so the labels must also follow the tree after
            // a refused load has emptied it.
            if (model.loaded) {
                const EdgeLabels labels = tree.ShowAB();
                if (Form14->Label3->Caption() != labels.a ||
                    Form14->Label4->Caption() != labels.b ||
                    Form14->Label5->Caption() != tree.ShowLength(separator))
                    return "the labels do not show the tree";
            }
        }
        return std::nullopt;
    }

    std::optional<std::string> BrokenInLinearWindow() {
        if (!Form17->StackState().IndexesValid())
            return "the stack's index is outside its array";
        if (!Form17->QueueState().IndexesValid())
            return "the queue's indexes are outside its array";
        if (!Form17->DequeState().IndexesValid())
            return "the deque's indexes are outside its array";
        // Skips a row until one of its buttons has written the label, because the caption may
        // differ from the contents before that.
        for (const Row row : {Row::Stack, Row::Queue, Row::Deque})
            if (written_[row] && ContentsLabel(row)->Caption() != Contents(row))
                return "contents label «" + ContentsLabel(row)->Caption() + "» for «" +
                       Contents(row) + "»";
        return std::nullopt;
    }

    HostileFiles files_;
    std::vector<std::string> paths_;
    std::vector<LinearButton> linear_;
    // The single source of chance in the session. A draw from anywhere else would keep the printed
    // seed from repeating it.
    std::mt19937_64 random_;
    std::map<const TGraphWindow*, GraphModel> models_;
    // A row that has no entry yet reads as false.
    std::map<Row, bool> written_;
    std::deque<std::string> history_;
    int loads_ = 0;
    int acceptedLoads_ = 0;
    int startedRuns_ = 0;
    int terminations_ = 0;
    int fullEnds_ = 0;
};

// The test object is made before Run, and the hostile files with it, so a problem in making them
// is known by the time initTestCase asks. They last until main returns.
int main(int argc, char** argv) {
    RandomSessionTest test;
    return windowset::Run(test, argc, argv);
}

#include "RandomSessionTest.moc"
