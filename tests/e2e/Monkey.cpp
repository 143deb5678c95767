// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded random session on the real program under Xvfb with openbox, driven through XTest:
// clicks, keys, typing, wheel turns, middle clicks, pastes with the clipboard empty, full and owned
// with no formats, close boxes, drags, and Return or Escape in the message boxes; the graph
// windows' step keys and context menu, their companion window opened and closed mid-run, the
// graph editor (drags, storms of undo and redo, hostile typed numbers, saves into odd places) and
// the file dialogs. It works on a copy of the sample folder, which its saves may change. It stops
// at the first finding: the program ending other than by its own exit, a sanitizer report, a window
// that does not answer the window manager's ping for 5 seconds, or a full-size window off its
// place.
//
//   dstutor_monkey --program PATH --folder DIR [--minutes M] [--seed S] [--shots DIR]
#include "tests/e2e/XSession.h"

#include <QDir>

// Xlib's macros (Bool, Status) must come after Qt's headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Compared with a window's frame, not its client area, so it describes the outer place on the
// screen: top left corner at 100,100, 800 wide and 600 high. Check demands it of every visible
// window whose title stands in FullSizeTitles.
const QRect FullSizePlace(100, 100, 800, 600);
// This set does two jobs: Ours recognises the program's windows by it, and Check holds these
// windows, and no others, to FullSizePlace. Titles are compared whole, so a changed caption drops
// its window out of both.
const std::set<std::string> FullSizeTitles = {"main",
                                              "structure",
                                              "simple",
                                              "static",
                                              "stack",
                                              "deque",
                                              "queue",
                                              "graph",
                                              "help",
                                              "Поиск в ширину",
                                              "Поиск в глубину",
                                              "Алгоритм Дейкстры",
                                              "Алгоритм Краскала",
                                              "стеки, деки, очереди"};
// Act answers a front window titled like this with keys 70 percent of the time. In the remaining
// cases the box falls through to the general actions, so it is clicked, dragged on and closed too.
const std::set<std::string> BoxTitles = {"Информация", "Ошибка", "Структуры данных",
                                         "Введите целое число"};
// InDialog tells opening from saving by the first word of these titles: one that starts with
// "Открыть" is given a name from SampleFiles, any other one from OddSaveNames.
const std::set<std::string> DialogTitles = {"Открыть граф", "Сохранить граф как",
                                            "Открыть файл графа", "Сохранить рисунок",
                                            "Сохранить ход алгоритма"};
const std::string EditorTitle = "редактор графа";
// The companion's caption names its graph window after this.
const std::string CompanionTitle = "Ход алгоритма — ";
// Numbers a student may type into the editor's fields, and what no number is.
const char* const HostileNumbers[] = {"1e308",
                                      "-1e308",
                                      "1e999",
                                      "1e-320",
                                      "nan",
                                      "inf",
                                      "-inf",
                                      "0x10",
                                      "99999999999999999999",
                                      "1,5",
                                      "-0",
                                      "..",
                                      "1 2",
                                      "-",
                                      "e",
                                      "1e",
                                      "",
                                      "2147483648",
                                      "-2147483649",
                                      "0,000000000001"};
// Where a save may be sent: places that cannot hold a file, a folder itself, a name too long, and
// names in the copied folder. None is a file the machine needs.
const char* const OddSaveNames[] = {"/proc/version",
                                    "/nonexistent/folder/g.txt",
                                    "/",
                                    "/tmp",
                                    "/sys/g.txt",
                                    "new graph.txt",
                                    "input.txt",
                                    "a.b.c",
                                    "-",
                                    ".txt"};
// Used both in the graph windows' file name box and in the opening dialogs. The last two entries
// are the failing cases: a name made to match no file, and an empty name, for which no key is
// typed at all.
const char* const SampleFiles[] = {"input.txt",          "shirina.txt",      "prima.txt",
                                   "bfs-components.txt", "dfs-triangle.txt", "dijkstra-equal.txt",
                                   "kruskal-square.txt", "no-such-file.txt", ""};
// These are X key names, handed to Tap as they stand. Act may add Control or Shift to a pick, so a
// letter here can also arrive as a shortcut.
const char* const Keys[] = {
    "Tab",   "Return", "Escape",    "space",  "Up",     "Down", "Left", "Right",  "Home",  "End",
    "Prior", "Next",   "BackSpace", "Delete", "Insert", "F1",   "F2",   "F5",     "Menu",  "a",
    "c",     "v",      "x",         "z",      "1",      "5",    "0",    "period", "comma", "minus",
    "F8",    "F9",     "F2",        "e",      "y",      "s",    "n",    "o"};
const char* const TypedKeys[] = {"0", "1", "2",      "3",     "4",     "5",     "6",
                                 "7", "8", "9",      "a",     "b",     "e",     "x",
                                 "y", "z", "period", "comma", "minus", "space", "BackSpace"};

// The defaults hold for whatever the command line leaves out. Without --seed a fresh one is drawn
// for each run; Run prints it first, so that the same session can be asked for again.
struct Options {
    std::string program;
    std::string folder;
    std::string shots = "/tmp";
    double minutes = 1;
    unsigned seed = std::random_device{}();
};

// One session: Run alternates Act, which sends one random action to the window in front, with
// Check, which looks for a finding after it. Both read the state of the windows from x_ afresh
// each time. Every random choice comes from random_, but which choices are drawn depends on the
// window in front, so a seed repeats a session only as far as the program's windows appear in the
// same order.
class Monkey {
  public:
    explicit Monkey(const Options& options)
        : options_(options), random_(options.seed), x_(XSession::WindowManager::Openbox) {}

    // Returns 0 for a session without findings and 1 for one with a finding, which becomes the
    // exit status of main. The order in the first condition matters: Setup talks to the display,
    // so it must come after Ready, and the program starts only when the atoms and the log's path
    // are set.
    int Run() {
        std::printf("monkey: seed %u, %.1f minutes\n", options_.seed, options_.minutes);
        std::fflush(stdout);
        if (!x_.Ready() || !Setup() || !StartProgram())
            return Fail("the program did not start");
        // Minutes may be a fraction: 0.5 gives 30000 milliseconds. The bound is tested between
        // actions only, so the last action and its Check run to their end even when their waits go
        // past it.
        const auto end =
            Clock::now() + std::chrono::milliseconds(static_cast<long>(options_.minutes * 60000));
        while (Clock::now() < end) {
            Act();
            ++actions_;
            // The first finding ends the session. Check has put its words into finding_ before it
            // returns false.
            if (!Check())
                return Fail(finding_);
        }
        Report();
        std::printf("monkey: no findings\n");
        return 0;
    }

  private:
    // The monkey's own window owns the clipboard when it is full, and receives the answers to
    // its pings.
    bool Setup() {
        Display* d = x_.Display();
        const ::Window root = DefaultRootWindow(d);
        // This window is never mapped. It exists because a selection must be owned by a window,
        // and SetClipboard names it as the owner.
        owner_ = XCreateSimpleWindow(d, root, 0, 0, 1, 1, 0, 0, 0);
        // The answers to pings go to the root window, to those that watch its structure.
        XSelectInput(d, root, StructureNotifyMask);
        clipboard_ = XInternAtom(d, "CLIPBOARD", False);
        targets_ = XInternAtom(d, "TARGETS", False);
        utf8_ = XInternAtom(d, "UTF8_STRING", False);
        protocols_ = XInternAtom(d, "WM_PROTOCOLS", False);
        ping_ = XInternAtom(d, "_NET_WM_PING", False);
        XFlush(d);
        errorLog_ = options_.shots + "/monkey-" + std::to_string(options_.seed) + ".log";
        // The log's name depends on the seed alone, so an earlier run with the same seed may have
        // left one. Its old reports would otherwise be read by SanitizerReported as findings of
        // this run.
        std::remove(errorLog_.c_str());
        return true;
    }

    // Used for the first start and for each restart after the program's own exit. Success means
    // that the window titled "main" is visible with a client area that is not empty, within 30
    // seconds; a process that runs without showing it counts as not started.
    bool StartProgram() {
        if (!x_.Start(options_.program, options_.folder, errorLog_))
            return false;
        ++starts_;
        return Wait([&] { return !Find("main").client.isEmpty(); }, std::chrono::seconds(30));
    }

    // Serves the clipboard and collects pongs while it waits.
    template <class Condition> bool Wait(Condition condition, std::chrono::milliseconds bound) {
        // Polls every 15 milliseconds and returns as soon as the condition holds. Pump must run in
        // each round: the program may be asking for the clipboard while the monkey waits for it,
        // and the pong that Answers waits for is seen nowhere else.
        const auto end = Clock::now() + bound;
        while (Clock::now() < end) {
            Pump();
            if (condition())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
        }
        // One more look after the bound, so that an event which came during the last sleep still
        // counts.
        Pump();
        return condition();
    }

    // Takes the events that are already there and returns without blocking. A pong is accepted
    // only when it carries the stamp of the latest ping, so a late answer to an earlier ping
    // cannot pass for an answer to the present one. Events of other kinds are dropped.
    void Pump() {
        Display* d = x_.Display();
        while (XPending(d)) {
            XEvent event;
            XNextEvent(d, &event);
            if (event.type == SelectionRequest)
                AnswerSelection(event.xselectionrequest);
            else if (event.type == ClientMessage && event.xclient.message_type == protocols_ &&
                     static_cast<Atom>(event.xclient.data.l[0]) == ping_ &&
                     static_cast<unsigned long>(event.xclient.data.l[1]) == pingStamp_)
                pongs_ = pingStamp_;
        }
    }

    // Completes one request for a selection the monkey owns: the data is written to a property of
    // the requestor's window first, then a SelectionNotify tells it to look there. A requestor
    // waits for that notice, so it is sent for refused formats too.
    void AnswerSelection(const XSelectionRequestEvent& request) {
        Display* d = x_.Display();
        XEvent reply{};
        reply.xselection.type = SelectionNotify;
        reply.xselection.requestor = request.requestor;
        reply.xselection.selection = request.selection;
        reply.xselection.target = request.target;
        reply.xselection.time = request.time;
        reply.xselection.property = request.property;
        if (request.target == targets_) {
            // An owner with no formats offers its TARGETS alone.
            const Atom offered[] = {targets_, utf8_, XA_STRING};
            // Format 32 takes an array of long-sized items in Xlib, which is what Atom is. The
            // count does the choosing: 1 offers TARGETS alone, 3 adds the two text formats.
            XChangeProperty(d, request.requestor, request.property, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(offered), clipEmpty_ ? 1 : 3);
        } else if (!clipEmpty_ && (request.target == utf8_ || request.target == XA_STRING)) {
            XChangeProperty(d, request.requestor, request.property, request.target, 8,
                            PropModeReplace,
                            reinterpret_cast<const unsigned char*>(clipText_.data()),
                            static_cast<int>(clipText_.size()));
        } else {
            // A property of None is the protocol's way of saying that the conversion was refused.
            // An owner with no formats ends here for any text request.
            reply.xselection.property = None;
        }
        // With no event mask the server delivers the event to the client that created the window,
        // which is the requestor itself.
        XSendEvent(d, request.requestor, False, NoEventMask, &reply);
        XFlush(d);
    }

    // Gives the first visible window with exactly this title. When there is none the result is a
    // default Mapped, and callers recognise it by its empty client area.
    XSession::Mapped Find(const std::string& title) {
        for (const XSession::Mapped& w : x_.VisibleWindows())
            if (w.title == title)
                return w;
        return {};
    }

    // The program's windows, back to front.
    std::vector<XSession::Mapped> Ours() {
        // Windows are picked by title, so a menu or any window with a caption not listed here is
        // left out: it is never taken for the front window and never pinged. Act and Check rely on
        // the order kept from VisibleWindows, with the front window last.
        std::vector<XSession::Mapped> ours;
        for (XSession::Mapped& w : x_.VisibleWindows())
            if (FullSizeTitles.contains(w.title) || BoxTitles.contains(w.title) ||
                DialogTitles.contains(w.title) || w.title == EditorTitle ||
                w.title.starts_with(CompanionTitle) || w.title == "условие задачи" ||
                w.title == "теория")
                ours.push_back(std::move(w));
        return ours;
    }

    int Between(int low, int high) {
        // Both ends are included, and low must not exceed high. Callers that index a vector pass
        // size - 1 and so must make sure first that it is not empty.
        return std::uniform_int_distribution<int>(low, high)(random_);
    }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
    template <class T, std::size_t N> const T& Pick(const T (&items)[N]) {
        return items[Between(0, N - 1)];
    }

    // A point inside a client area: never on a frame, so no drag moves or resizes a window.
    QPoint Inside(const QRect& client) {
        // The rectangle shrinks by 3 pixels on each side. For a client area at 100,100 of 800x600,
        // x runs from 103 to 896, as the right edge of a QRect is left + width - 1. The area must
        // be at least 7 pixels wide and high, or the range handed to Between would be upside down.
        const QRect inner = client.adjusted(3, 3, -3, -3);
        return QPoint(Between(inner.left(), inner.right()), Between(inner.top(), inner.bottom()));
    }

    void Log(const std::string& action) {
        // Each entry starts with the number of actions finished before it, so lines with the same
        // number belong to one action. Only the last 40 are kept, for Fail to print.
        recent_.push_back(std::to_string(actions_) + " " + action);
        if (recent_.size() > 40)
            recent_.pop_front();
    }

    // The modifier goes down before the key and comes up after it. It must be released in the same
    // call, since a modifier left down would change every later key and click.
    void Tap(const char* key, const char* modifier = nullptr) {
        if (modifier)
            x_.Key(modifier, true);
        x_.Key(key, true);
        x_.Key(key, false);
        if (modifier)
            x_.Key(modifier, false);
    }

    void ClickAt(QPoint at, int button) {
        x_.MovePointer(at);
        x_.Button(button, true);
        x_.Button(button, false);
    }

    void Type(const std::string& keys) {
        // Takes key names separated by blanks, not characters: "1 comma 5" is three taps. An empty
        // string taps nothing.
        std::istringstream in(keys);
        for (std::string key; in >> key;)
            Tap(key.c_str());
    }

    // A press, motions through the window's client area, and the release.
    void Drag(const XSession::Mapped& front, int motions) {
        const QPoint from = Inside(front.client);
        const QPoint to = Inside(front.client);
        x_.MovePointer(from);
        x_.Button(1, true);
        // Multiplying before dividing keeps the steps even and makes the last motion land exactly
        // on the end point. From x 100 to 200 in 5 motions the pointer passes 120, 140, 160, 180
        // and 200.
        for (int step = 1; step <= motions; ++step)
            x_.MovePointer(from + (to - from) * step / motions);
        x_.Button(1, false);
        Log("drag " + Text(from) + " to " + Text(to) + " in " + front.title + " in " +
            std::to_string(motions) + " motions");
    }

    // Types the text's characters: letters, digits, blanks and . , - / only.
    void TypeText(const std::string& text) {
        std::string keys;
        // Turns each character into a key name for Type: "1,5" becomes "1 comma 5". Punctuation
        // needs its spelled-out name, while letters and digits are their own names. A text with
        // characters beyond these needs a new case here.
        for (const char c : text)
            keys += c == '.'   ? std::string("period ")
                    : c == ',' ? std::string("comma ")
                    : c == '-' ? std::string("minus ")
                    : c == '/' ? std::string("slash ")
                    : c == ' ' ? std::string("space ")
                               : std::string(1, c) + " ";
        Type(keys);
    }

    // A file dialog: a name typed and Return, most of the time into a place that cannot be
    // written, or Escape.
    void InDialog(const XSession::Mapped& front) {
        if (Chance(0.3)) {
            Tap("Escape");
            Log(front.title + ": Escape");
            return;
        }
        const std::string name =
            front.title.starts_with("Открыть") ? Pick(SampleFiles) : Pick(OddSaveNames);
        // Ctrl+A comes first so that the typed name replaces what the field holds. For the empty
        // name nothing is typed, and Return goes to the field as it stands.
        Tap("a", "Control_L");
        TypeText(name);
        Tap("Return");
        Log(front.title + ": '" + name + "' and Return");
    }

    // The editor: a storm of undo and redo, a hostile number in a field, a save, a new graph,
    // or a drag in its drawing area.
    void InEditor(const XSession::Mapped& front) {
        // Ten equal outcomes are shared out: three for the undo storm, three for a number, two for
        // a save, one for a new graph and one for a drag.
        const int roll = Between(0, 9);
        if (roll < 3) {
            std::string storm;
            // From 5 to 40 taps with nothing waited for between them. Undo is the likelier, at 60
            // percent, so the storm tends to move back through the history while redo keeps
            // interrupting it.
            for (int i = Between(5, 40); i > 0; --i) {
                const bool undo = Chance(0.6);
                Tap(undo ? "z" : "y", "Control_L");
                storm += undo ? "z" : "y";
            }
            Log("undo storm " + storm);
        } else if (roll < 6) {
            // The number goes wherever 1 to 12 taps of Tab have moved the focus. That need not be
            // a field, so the keys may also reach a button or the drawing area.
            for (int i = Between(1, 12); i > 0; --i)
                Tap("Tab");
            const std::string number = Pick(HostileNumbers);
            Tap("a", "Control_L");
            TypeText(number);
            Tap("Return");
            Log("typed number '" + number + "' in the editor");
        } else if (roll < 8) {
            const bool as = Chance(0.5);
            // Tap handles one modifier only, so Shift is held around it by hand. It must be
            // released after the tap for the same reason as in Tap.
            if (as)
                x_.Key("Shift_L", true);
            Tap("s", "Control_L");
            if (as)
                x_.Key("Shift_L", false);
            Log(as ? "Ctrl+Shift+S in the editor" : "Ctrl+S in the editor");
        } else if (roll < 9) {
            Tap("n", "Control_L");
            Log("Ctrl+N in the editor");
        } else {
            Drag(front, 20);
        }
    }

    // A graph window's own keys and menu: the steps, the companion, the editor.
    void InGraphWindow(const XSession::Mapped& front) {
        // The last two of the six outcomes fall to the context menu, which makes it twice as
        // likely as any single key.
        const int roll = Between(0, 5);
        if (roll == 0) {
            Tap("F8", "Shift_L");
            Log("Shift+F8 in " + front.title);
        } else if (roll == 1) {
            Tap(Chance(0.5) ? "F8" : "F9");
            Log("F8 or F9 in " + front.title);
        } else if (roll == 2) {
            Tap("F2");
            Log("F2 in " + front.title);
        } else if (roll == 3) {
            Tap("e", "Control_L");
            Log("Ctrl+E in " + front.title);
        } else {
            // The context menu, and an item of it picked with the keys, or left with Escape.
            ClickAt(Inside(front.client), 3);
            // With 0 steps down the key is pressed with nothing selected by the monkey; with as
            // many as 10 the selection may move past several items. The menu is not among Ours, so
            // it is worked blindly, by keys alone.
            for (int i = Between(0, 10); i > 0; --i)
                Tap("Down");
            const char* key = Chance(0.7) ? "Return" : "Escape";
            Tap(key);
            Log(std::string("context menu of ") + front.title + " and " + key);
        }
    }

    void TypeFileName() {
        // The name box of a graph window must have the focus already; Act clicks it just before
        // this call. Ctrl+A makes the new name replace the old one.
        const std::string name = Pick(SampleFiles);
        Tap("a", "Control_L");
        std::string keys;
        for (char c : name)
            keys += c == '.'   ? std::string("period ")
                    : c == '-' ? std::string("minus ")
                               : std::string(1, c) + " ";
        Type(keys);
        Log("typed file name '" + name + "'");
    }

    // One random action. The window in front first gets its chance of an action made for its kind;
    // when that chance is not taken, the general roll below decides. Nothing here waits for the
    // program to react, so input can reach it while it is still busy with the previous action.
    void Act() {
        const std::vector<XSession::Mapped> ours = Ours();
        // No known window is visible, for instance while the program is ending or between two
        // windows. The action is still counted, and Check finds out whether the program is gone.
        if (ours.empty())
            return;
        const XSession::Mapped& front = ours.back();
        seen_.insert(front.title);
        // A message box answered with its keys most of the time, as a student does.
        if (BoxTitles.contains(front.title) && Chance(0.7)) {
            // Yes to the exit question ends the program, and a start costs a second: rarely.
            const double yes = front.title == "Структуры данных" ? 0.15 : 0.5;
            // The chances are nested. For the exit question, Return comes in 15 percent of cases,
            // Escape in 0.85 * 0.7, about 60 percent, and Tab in the rest. For the other boxes it
            // is 50, 35 and 15 percent.
            const char* key = Chance(yes) ? "Return" : Chance(0.7) ? "Escape" : "Tab";
            if (front.title == "Введите целое число" && Chance(0.5))
                Type(Chance(0.5) ? "4 2" : "1 comma 5");
            // The exit question's Yes ends the program; it starts again.
            Tap(key);
            Log(front.title + ": " + key);
            return;
        }
        if (DialogTitles.contains(front.title) && Chance(0.8)) {
            InDialog(front);
            return;
        }
        if (front.title.starts_with(CompanionTitle) && Chance(0.3)) {
            Tap(Chance(0.6) ? "Escape" : Chance(0.5) ? "F8" : "F9");
            Log("key in " + front.title);
            return;
        }
        if (front.title == EditorTitle && Chance(0.4)) {
            InEditor(front);
            return;
        }
        if (IsGraphWindow(front.title) && Chance(0.25)) {
            InGraphWindow(front);
            return;
        }
        // Each branch takes the numbers below its bound that the earlier ones left, so its share
        // in percent is the difference of the bounds: 22 for a click, 34 - 22 = 12 for Navigate,
        // 40 - 34 = 6 for a right click. A new branch must shift the bounds after it.
        const int roll = Between(0, 99);
        if (roll < 22) {
            const QPoint at = Inside(front.client);
            ClickAt(at, 1);
            Log("click " + Text(at) + " in " + front.title);
        } else if (roll < 34) {
            Navigate(front);
        } else if (roll < 40) {
            const QPoint at = Inside(front.client);
            ClickAt(at, 3);
            Log("right click " + Text(at));
        } else if (roll < 48) {
            const char* key = Pick(Keys);
            const char* modifier = Chance(0.25) ? "Control_L" : Chance(0.2) ? "Shift_L" : nullptr;
            Tap(key, modifier);
            Log(std::string("key ") + (modifier ? modifier + std::string("+") : "") + key);
        } else if (roll < 54) {
            std::string keys;
            for (int i = Between(1, 8); i > 0; --i)
                keys += std::string(Pick(TypedKeys)) + " ";
            Type(keys);
            Log("typed " + keys);
        } else if (roll < 60) {
            const QPoint at = Inside(front.client);
            x_.MovePointer(at);
            // In X a wheel turn is a button press: 4 and 5 turn vertically, 6 and 7 sideways. Four
            // turns in five are vertical. One notch is one press and release, hence the pair in
            // the loop.
            const int button = Chance(0.8) ? (Chance(0.5) ? 4 : 5) : (Chance(0.5) ? 6 : 7);
            const int notches = Between(1, 5);
            for (int i = 0; i < notches; ++i) {
                x_.Button(button, true);
                x_.Button(button, false);
            }
            Log("wheel " + std::to_string(button) + " x" + std::to_string(notches) + " at " +
                Text(at));
        } else if (roll < 65) {
            const QPoint at = Inside(front.client);
            ClickAt(at, 2);
            Log("middle click " + Text(at) + (clipFull_ ? " (full)" : " (empty)"));
        } else if (roll < 71) {
            if (Chance(0.5))
                Tap("v", "Control_L");
            else
                Tap("Insert", "Shift_L");
            Log(std::string("paste with the clipboard ") + (clipFull_ ? "full" : "empty"));
        } else if (roll < 75) {
            SetClipboard(Chance(0.5));
        } else if (roll < 79) {
            // Any of the program's windows may be chosen, not just the front one, so a close
            // request can also reach a window lying behind a message box. When the main window is
            // spared, the action does nothing and leaves no log line.
            const XSession::Mapped& target = ours[Between(0, int(ours.size()) - 1)];
            // The main window's close box ends the program: rarely.
            if (target.title != "main" || Chance(0.1)) {
                x_.CloseWindow(target.title);
                Log("close box of " + target.title);
            }
        } else if (roll < 85) {
            Drag(front, 5);
        } else if (roll < 92) {
            if (IsGraphWindow(front.title)) {
                // The file name box, a name, and the load button.
                ClickAt(front.client.topLeft() + QPoint(150, 35), 1);
                TypeFileName();
                ClickAt(front.client.topLeft() + QPoint(85, 68), 1);
                Log("load in " + front.title);
            } else {
                Navigate(front);
            }
        } else {
            // The vertex chooser, its list, and a pick.
            if (IsGraphWindow(front.title) && front.title != "Алгоритм Краскала") {
                ClickAt(front.client.topLeft() + QPoint(310, 38), 1);
                for (int i = Between(0, 4); i > 0; --i)
                    Tap("Down");
                Tap(Chance(0.8) ? "Return" : "Escape");
                Log("chooser in " + front.title);
            } else {
                // Two clicks on one point with no pause between them, so that the program can take
                // them for a double click.
                const QPoint at = Inside(front.client);
                ClickAt(at, 1);
                ClickAt(at, 1);
                Log("double click " + Text(at));
            }
        }
    }

    static bool IsGraphWindow(const std::string& title) {
        return title == "Поиск в ширину" || title == "Поиск в глубину" ||
               title == "Алгоритм Дейкстры" || title == "Алгоритм Краскала";
    }

    // A press of a button that leads on, so that every window is reached often.
    void Navigate(const XSession::Mapped& front) {
        // A window title and a point relative to that window's client area. With the client area
        // of "main" at 100,100, the place {400, 70} is clicked at 500,170.
        struct Place {
            const char* window;
            QPoint at;
        };
        static const Place places[] = {
            {"main", {400, 70}},    {"main", {109, 210}},      {"main", {303, 210}},
            {"main", {497, 210}},   {"main", {691, 210}},      {"main", {512, 300}},
            {"main", {512, 390}},   {"main", {512, 480}},      {"main", {706, 300}},
            {"main", {55, 530}},    {"main", {745, 530}},      {"graph", {103, 440}},
            {"graph", {300, 440}},  {"graph", {497, 440}},     {"graph", {694, 440}},
            {"graph", {745, 530}},  {"stack", {105, 530}},     {"deque", {105, 530}},
            {"queue", {105, 530}},  {"stack", {745, 530}},     {"deque", {745, 530}},
            {"queue", {745, 530}},  {"structure", {745, 530}}, {"simple", {745, 530}},
            {"static", {745, 530}}, {"help", {745, 530}},      {"help", {143, 445}},
            {"help", {399, 445}},   {"help", {655, 445}},      {"условие задачи", {200, 505}},
            {"теория", {200, 505}},
        };
        std::vector<QPoint> choices;
        for (const Place& p : places)
            if (front.title == p.window)
                choices.push_back(p.at);
        // The graph windows share one set of points, so these are added by kind and not listed
        // once for each title.
        if (IsGraphWindow(front.title))
            for (QPoint p : {QPoint(85, 68), QPoint(85, 107), QPoint(200, 107), QPoint(85, 365),
                             QPoint(200, 365)})
                choices.push_back(p);
        // Windows without known places, such as the editor or a message box, get a plain click
        // instead. The test also guards the pick below, which needs at least one choice.
        if (choices.empty()) {
            const QPoint at = Inside(front.client);
            ClickAt(at, 1);
            Log("click " + Text(at) + " in " + front.title);
            return;
        }
        const QPoint at = front.client.topLeft() + choices[Between(0, int(choices.size()) - 1)];
        ClickAt(at, 1);
        Log("button at " + Text(at) + " in " + front.title);
    }

    // Full, empty (no owner), or owned by the monkey with no formats to give.
    void SetClipboard(bool full) {
        // Three states come out of two flags. Full sets clipFull_ and a text; otherwise half the
        // time clipEmpty_ is set and the monkey owns the selections but offers nothing; otherwise
        // the owner is None and nobody is asked. AnswerSelection reads the flags and the text when
        // a request comes, not here.
        Display* d = x_.Display();
        clipFull_ = full;
        clipEmpty_ = !full && Chance(0.5);
        clipText_ = full ? (Chance(0.5) ? "3 2\n0 0\n1 1" : "легенда, 42") : "";
        // The primary selection changes along with the clipboard, because a middle click pastes
        // from it while Ctrl+V uses the clipboard.
        for (Atom selection : {clipboard_, XA_PRIMARY})
            XSetSelectionOwner(d, selection, full || clipEmpty_ ? owner_ : None, CurrentTime);
        XFlush(d);
        Log(full         ? "clipboard filled"
            : clipEmpty_ ? "clipboard owned with no formats"
                         : "clipboard emptied");
    }

    // The program answers the window manager's ping within the bound.
    bool Answers(const XSession::Mapped& window) {
        Display* d = x_.Display();
        // The stamp grows by one with each ping and is set before the event is sent, so the
        // comparison in Pump and in the wait below can be met only by this ping's own pong.
        pingStamp_ = 0x7000000 + (++pings_);
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window.id;
        event.xclient.message_type = protocols_;
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(ping_);
        event.xclient.data.l[1] = static_cast<long>(pingStamp_);
        event.xclient.data.l[2] = static_cast<long>(window.id);
        XSendEvent(d, window.id, False, NoEventMask, &event);
        XFlush(d);
        const auto sent = Clock::now();
        // A program that has ended also stops this wait and counts as answered, so an exit is not
        // reported as a hang. The exit status is then judged at the next Check.
        const bool answered = Wait([&] { return pongs_ == pingStamp_ || !x_.ProgramRunning(); },
                                   std::chrono::seconds(5));
        const auto took =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent).count();
        slowestPing_ = std::max<long>(slowestPing_, took);
        // After a miss the monkey waits up to 20 seconds more, only to tell a slow program from a
        // stuck one in the finding. The result stays false even if the pong comes in that time;
        // the delay kept in lateAnswer_ is measured from the sending.
        if (!answered && Wait([&] { return pongs_ == pingStamp_; }, std::chrono::seconds(20)))
            lateAnswer_ =
                std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent).count();
        return answered;
    }

    bool SanitizerReported() {
        std::ifstream log(errorLog_);
        // Starts where the last call stopped, so that each Check reads only the new lines of a
        // growing log.
        log.seekg(logRead_);
        std::string line;
        bool reported = false;
        while (std::getline(log, line)) {
            if (line.find("ERROR: AddressSanitizer") != std::string::npos ||
                line.find("ERROR: LeakSanitizer") != std::string::npos ||
                line.find("runtime error:") != std::string::npos) {
                // When several lines match in one reading, the last of them stays in finding_.
                finding_ = "sanitizer report: " + line;
                reported = true;
            }
        }
        // Reading to the end leaves the stream in a failed state, in which tellg gives -1, so the
        // state is cleared first. If the position still cannot be had, as when the log does not
        // exist, the old one is kept.
        log.clear();
        logRead_ = log.tellg() < 0 ? logRead_ : static_cast<std::streamoff>(log.tellg());
        return reported;
    }

    // Looks for the findings in a fixed order: a sanitizer report, the end of the program, an
    // unanswered ping, a window off its place. True means the session goes on, which includes a
    // program that closed itself with status 0 and was started again.
    bool Check() {
        Pump();
        if (SanitizerReported())
            return false;
        if (!x_.ProgramRunning()) {
            const int status = x_.ExitStatus();
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
                ++exits_;
                Log("the program ended by its own exit; started again");
                clipFull_ = false;
                if (!StartProgram()) {
                    finding_ = "the program did not start again";
                    return false;
                }
                return true;
            }
            finding_ = WIFSIGNALED(status)
                           ? "the program died of signal " + std::to_string(WTERMSIG(status))
                           : "the program ended with status " + std::to_string(WEXITSTATUS(status));
            // The dying program may have written its report after the first look at the log. If
            // so, this call replaces the signal or status in finding_ with the report's line,
            // which says more.
            SanitizerReported();
            return false;
        }
        const std::vector<XSession::Mapped> ours = Ours();
        if (!ours.empty() && !Answers(ours.back())) {
            if (!x_.ProgramRunning())
                return Check();
            // A window unmapped while the ping was on its way may not answer; another window of
            // the program must.
            const std::vector<XSession::Mapped> now = Ours();
            // Windows are compared by id and not by title, since a window with the same caption
            // may have been opened anew in the meantime.
            const bool gone = std::none_of(now.begin(), now.end(), [&](const XSession::Mapped& w) {
                return w.id == ours.back().id;
            });
            if (gone && (now.empty() || Answers(now.back())))
                return true;
            finding_ = "'" + ours.back().title + "' did not answer for 5 seconds" +
                       (lateAnswer_ ? " (it answered after " + std::to_string(lateAnswer_) + " ms)"
                                    : " (nor in 20 more)");
            return false;
        }
        // The list was taken before the ping, so a window in it may have closed since then. That
        // is why the wait below accepts an empty client area as well as the right frame.
        for (const XSession::Mapped& w : ours) {
            if (!FullSizeTitles.contains(w.title) || w.frame == FullSizePlace)
                continue;
            // A window being mapped may pass through other places; it must settle at its own.
            const bool settled = Wait(
                [&] {
                    const XSession::Mapped now = Find(w.title);
                    return now.client.isEmpty() || now.frame == FullSizePlace;
                },
                std::chrono::seconds(3));
            if (!settled) {
                finding_ = "'" + w.title + "' lies at " + Text(Find(w.title).frame);
                return false;
            }
        }
        return true;
    }

    void Report() {
        std::printf("monkey: %ld actions, %ld pings (slowest answer %ld ms), %d starts (%d ends by "
                    "the program's own exit)\n",
                    actions_, pings_, slowestPing_, starts_, exits_);
        std::string windows;
        for (const std::string& title : seen_)
            windows += (windows.empty() ? "" : ", ") + title;
        std::printf("monkey: windows in front at some point (%zu): %s\n", seen_.size(),
                    windows.c_str());
        std::fflush(stdout);
    }

    // Prints what is needed to retrace the finding: the counts, the seed, the last actions and the
    // paths of the screenshot and the log. Always returns 1, so Run can return its result
    // directly.
    int Fail(const std::string& what) {
        Report();
        std::printf("monkey: FINDING after %ld actions (seed %u): %s\nlast actions:\n", actions_,
                    options_.seed, what.c_str());
        for (const std::string& line : recent_)
            std::printf("  %s\n", line.c_str());
        // Run also comes here when the display itself did not come up, and then there is nothing
        // to take a picture of.
        if (x_.Ready()) {
            const std::string shot =
                options_.shots + "/monkey-" + std::to_string(options_.seed) + ".png";
            x_.Grab().save(QString::fromStdString(shot));
            std::printf("screenshot: %s\nprogram's error output: %s\n", shot.c_str(),
                        errorLog_.c_str());
        }
        std::fflush(stdout);
        return 1;
    }

    static std::string Text(QPoint p) {
        return std::to_string(p.x()) + "," + std::to_string(p.y());
    }
    static std::string Text(const QRect& r) {
        return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " +
               std::to_string(r.width()) + "x" + std::to_string(r.height());
    }

    Options options_;
    std::mt19937 random_;
    XSession x_;
    ::Window owner_ = 0;
    Atom clipboard_ = 0, targets_ = 0, utf8_ = 0, protocols_ = 0, ping_ = 0;
    bool clipFull_ = false;
    bool clipEmpty_ = false;
    std::string clipText_;
    unsigned long pingStamp_ = 0;
    // The stamp of the last ping that was answered. It equals pingStamp_ exactly when the latest
    // ping has its pong.
    unsigned long pongs_ = 0;
    long pings_ = 0;
    long slowestPing_ = 0;
    long lateAnswer_ = 0;
    long actions_ = 0;
    int starts_ = 0;
    int exits_ = 0;
    std::string errorLog_;
    // How far SanitizerReported has read into the log, in bytes from its start.
    std::streamoff logRead_ = 0;
    std::string finding_;
    std::set<std::string> seen_;
    std::deque<std::string> recent_;
};

} // namespace

int main(int argc, char** argv) {
    Options options;
    // Arguments are read in pairs of name and value. A last name without a value is not looked at,
    // and an unknown name is skipped together with its value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--program")
            options.program = value;
        else if (name == "--folder")
            options.folder = value;
        else if (name == "--minutes")
            options.minutes = std::stod(value);
        else if (name == "--seed")
            options.seed = static_cast<unsigned>(std::stoul(value));
        else if (name == "--shots")
            options.shots = value;
    }
    if (options.program.empty() || options.folder.empty()) {
        std::fprintf(stderr,
                     "usage: %s --program PATH --folder DIR [--minutes M] [--seed S] "
                     "[--shots DIR]\n",
                     argv[0]);
        return 2;
    }
    // Makes the parent folders too. It must come before the run, as the program's error log is
    // written there as well as the screenshot.
    QDir().mkpath(QString::fromStdString(options.shots));
    // The session's saves go into a copy of the folder, never into the samples themselves.
    std::string copy = (std::filesystem::temp_directory_path() / "dstutor-monkey-XXXXXX").string();
    // mkdtemp replaces the six X's in the string itself and creates the folder, so from here on
    // copy holds its real path. It needs a writable buffer, which is why copy is not const.
    if (::mkdtemp(copy.data()) == nullptr)
        return 2;
    std::filesystem::copy(options.folder, copy, std::filesystem::copy_options::recursive);
    options.folder = copy;
    // The Monkey is a temporary, destroyed at the end of this statement together with its
    // XSession, and so before the copied folder is removed.
    const int status = Monkey(options).Run();
    std::error_code ignored;
    // The form with an error code does not throw, so a folder that cannot be removed leaves the
    // session's own status unchanged.
    std::filesystem::remove_all(copy, ignored);
    return status;
}
