// SPDX-License-Identifier: GPL-3.0-or-later
// The built program on a real X display, driven by real mouse clicks and keys.
#include "tests/e2e/ControlPlaces.h"
#include "tests/e2e/XSession.h"

#include <gtest/gtest.h>

#include <QDir>

#include <cstdio>
#include <cstdlib>

namespace {

using namespace ControlPlaces;

const std::string Program = DSTUTOR_PROGRAM;
const std::string Samples = DSTUTOR_SAMPLES;
const std::string Shots = DSTUTOR_SHOTS;

// How long a window's place, or a branch of the main menu, must stay as it is to count as settled:
// time enough for a late move or activation from the window manager to arrive.
constexpr std::chrono::milliseconds Settle(300);

QColor Black() {
    return QColor(0, 0, 0);
}

void SaveShot(XSession& x, const std::string& name) {
    QDir().mkpath(QString::fromStdString(Shots));
    x.Grab().save(QString::fromStdString(Shots + "/" + name + ".png"));
}

// The window's background colour, once the window has painted it (the screen is black before).
QColor WindowBackground(XSession& x, const QRect& window) {
    const QPoint spot = window.topLeft() + QPoint(300, 400);
    x.WaitUntil([&] { return x.Pixel(spot) != Black(); });
    return x.Pixel(spot);
}

// Whether anything but the window's background is painted in the rectangle, such as a button's
// face and caption.
bool Painted(XSession& x, const QRect& area, const QColor& background) {
    const QImage shot = x.Grab(area);
    for (int yy = 0; yy < shot.height(); ++yy)
        for (int xx = 0; xx < shot.width(); ++xx)
            if (shot.pixelColor(xx, yy) != background)
                return true;
    return false;
}

// The window's client area once the window manager has done framing it: the place it keeps for
// a while. Empty when the window does not settle.
QRect SettledWindow(XSession& x, const std::string& title) {
    QRect place;
    const bool settled = x.WaitUntil([&] {
        place = x.FindWindow(title);
        return !place.isEmpty() && x.StaysFor([&] { return x.FindWindow(title) == place; }, Settle);
    });
    return settled ? place : QRect();
}

TEST(EndToEnd, MainWindowMapsAtItsPlaceAndOpensTheNonLinearBranch) {
    XSession x(XSession::WindowManager::None);
    ASSERT_TRUE(x.Ready());
    ASSERT_TRUE(x.Start(Program, Samples));
    const QRect main = x.WaitForWindow("main");
    ASSERT_FALSE(main.isEmpty());
    EXPECT_EQ(main, QRect(100, 100, 800, 600));
    const QPoint at = main.topLeft();
    // The stem of the tree is drawn before the user can do anything.
    ASSERT_TRUE(x.WaitUntil([&] { return x.Pixel(at + MainMenu::Stem) == Black(); }));
    const QColor background = WindowBackground(x, main);
    const QRect graphs = Face(MainMenu::Graphs).translated(at);
    // Nothing stands where "графы" will appear (waited for: a busy machine paints slowly).
    EXPECT_TRUE(x.WaitUntil([&] { return !Painted(x, graphs, background); }));
    x.Click(at + Centre(MainMenu::NonLinear));
    EXPECT_TRUE(x.WaitUntil([&] { return x.Pixel(at + MainMenu::NonLinearSpine) == Black(); }));
    EXPECT_TRUE(Painted(x, graphs, background));
    SaveShot(x, "main-menu-non-linear");
}

// Presses the back button of the window with this title once the window is drawn and has settled
// (the first page starts the web engine); true once the window is gone.
bool GoBack(XSession& x, const std::string& title, const QRect& back, const QColor& background) {
    const bool drawn = x.WaitUntil([&] {
        const QRect window = x.FindWindow(title);
        return !window.isEmpty() && Painted(x, Face(back).translated(window.topLeft()), background);
    });
    const QRect window = SettledWindow(x, title);
    if (!drawn || window.isEmpty())
        return false;
    x.Click(window.topLeft() + Centre(back));
    return x.WaitForNoWindow(title);
}

TEST(EndToEnd, UnderAWindowManagerBackButtonsAndTheExitQuestionKeepTheBranchOpen) {
    XSession x(XSession::WindowManager::Openbox);
    ASSERT_TRUE(x.Ready());
    ASSERT_TRUE(x.Start(Program, Samples));
    // The window manager may move a window while framing it: clicks go to settled places.
    QRect main = SettledWindow(x, "main");
    ASSERT_FALSE(main.isEmpty());
    ASSERT_TRUE(x.WaitUntil([&] { return x.Pixel(main.topLeft() + MainMenu::Stem) == Black(); }));
    const QColor background = WindowBackground(x, main);
    const auto open = [&](const QRect& face) {
        return Painted(x, Face(face).translated(main.topLeft()), background);
    };
    const auto spine = [&](QPoint point) { return x.Pixel(main.topLeft() + point) == Black(); };

    // Semi-static branch, the stack page, and back: the branch is open again.
    x.Click(main.topLeft() + Centre(MainMenu::SemiStatic));
    ASSERT_TRUE(x.WaitUntil([&] { return spine(MainMenu::SemiStaticSpine); }));
    x.Click(main.topLeft() + Centre(MainMenu::Stacks));
    ASSERT_TRUE(GoBack(x, "stack", TopicPage::Back, background));
    main = SettledWindow(x, "main");
    EXPECT_TRUE(x.WaitUntil([&] { return spine(MainMenu::SemiStaticSpine); }));
    // A late activation from the window manager must not close the branch again.
    EXPECT_TRUE(x.WaitUntil([&] { return open(MainMenu::Deques); }));
    EXPECT_TRUE(x.StaysFor([&] { return open(MainMenu::Deques); }, Settle));
    SaveShot(x, "openbox-back-from-stack");

    // The graph topic menu's back button leaves the non-linear branch open.
    x.Click(main.topLeft() + Centre(MainMenu::NonLinear));
    ASSERT_TRUE(x.WaitUntil([&] { return spine(MainMenu::NonLinearSpine); }));
    x.Click(main.topLeft() + Centre(MainMenu::Graphs));
    ASSERT_TRUE(GoBack(x, "graph", GraphMenu::Back, background));
    main = SettledWindow(x, "main");
    EXPECT_TRUE(x.WaitUntil([&] { return open(MainMenu::Graphs); }));
    EXPECT_TRUE(x.StaysFor([&] { return open(MainMenu::Graphs); }, Settle));
    // The activation closed the semi-static branch; its buttons go with the next repaint.
    EXPECT_TRUE(x.WaitUntil([&] { return !open(MainMenu::Deques); }));
    SaveShot(x, "openbox-back-from-graph-menu");

    // The exit question answered with Escape leaves the open branch open.
    x.Click(main.topLeft() + Centre(MainMenu::Exit));
    ASSERT_FALSE(x.WaitForWindow("Структуры данных").isEmpty());
    // In the middle of the screen (1280 by 1024), not of the main menu (500, 400); the frame's
    // title bar may shift it by half its height.
    const QPoint middle = x.FindFrame("Структуры данных").center();
    EXPECT_LE((middle - QPoint(640, 512)).manhattanLength(), 16)
        << "the exit question stands around " << middle.x() << "," << middle.y();
    SaveShot(x, "openbox-exit-question");
    x.PressKey("Escape");
    ASSERT_TRUE(x.WaitForNoWindow("Структуры данных"));
    EXPECT_TRUE(x.WaitUntil([&] { return open(MainMenu::Graphs); }));
    EXPECT_TRUE(x.StaysFor([&] { return open(MainMenu::Graphs); }, Settle));
    EXPECT_TRUE(x.ProgramRunning());

    // Yes ends the program.
    x.Click(main.topLeft() + Centre(MainMenu::Exit));
    ASSERT_FALSE(x.WaitForWindow("Структуры данных").isEmpty());
    x.PressKey("Return");
    EXPECT_TRUE(x.WaitUntil([&] { return !x.ProgramRunning(); }));
}

// How many rounds the tour of the full-size windows takes: DSTUTOR_TOUR_ROUNDS, else two. The
// suite's long run takes twenty (ctest -L long), where a window that drifts shows.
int TourRounds() {
    const char* rounds = std::getenv("DSTUTOR_TOUR_ROUNDS");
    return rounds != nullptr && std::atoi(rounds) > 0 ? std::atoi(rounds) : 2;
}

// Every full-size window, opened again and again under a window manager, lies exactly over the
// main menu, and hiding it wipes what the main menu had drawn.
class FullSizeWindows {
  public:
    explicit FullSizeWindows(XSession& x) : x_(x) {}

    bool Start() {
        if (!x_.Start(Program, Samples))
            return false;
        if (x_.WaitForWindow("main").isEmpty() || !AtItsPlace("main"))
            return false;
        // The client area as the framed window has it: read at the first mapping, it can still
        // be where the window stood before the window manager framed it.
        main_ = SettledWindow(x_, "main");
        if (main_.isEmpty())
            return false;
        if (!x_.WaitUntil([&] { return x_.Pixel(At(MainMenu::Stem)) == Black(); }))
            return false;
        background_ = WindowBackground(x_, main_);
        return true;
    }

    // The window with this title is mapped with its frame at 100, 100 and 800 by 600.
    bool AtItsPlace(const std::string& title) {
        const QRect place(100, 100, 800, 600);
        if (x_.WaitUntil([&] { return x_.FindFrame(title) == place; }, std::chrono::seconds(10)))
            return true;
        ADD_FAILURE() << title << " lies at " << Text(x_.FindFrame(title)) << " after " << round_
                      << " rounds";
        return false;
    }

    enum class Kind { Page, Plain };

    // Presses a button of the window in front, and checks the place of the window it opens.
    bool Open(const QRect& button, const std::string& title, Kind kind = Kind::Page) {
        x_.Click(At(Centre(button)));
        if (x_.WaitForWindow(title).isEmpty()) {
            ADD_FAILURE() << title << " did not open in round " << round_;
            return false;
        }
        if (!AtItsPlace(title))
            return false;
        if (kind == Kind::Plain)
            return true;
        // The back button is painted, so the page window has settled (its page view is made by
        // then); it must still be in place.
        x_.WaitUntil([&] {
            return Painted(x_, Face(TopicPage::Back).translated(main_.topLeft()), background_);
        });
        if (!AtItsPlace(title))
            return false;
        ShotIfKept(title);
        return true;
    }

    void Back(const std::string& title) {
        x_.Click(At(Centre(TopicPage::Back)));
        EXPECT_TRUE(x_.WaitForNoWindow(title)) << title;
    }

    void Close(const std::string& title) {
        x_.CloseWindow(title);
        EXPECT_TRUE(x_.WaitForNoWindow(title)) << title;
    }

    // Opens both branches one after the other, each once its button's lines are drawn. A click
    // that reaches the menu as it becomes active again is the activation's (which lays the menu
    // out with both branches closed), not the button's: such a branch is clicked once more.
    void OpenBranches() {
        for (const auto& [button, spine] : {std::pair{MainMenu::SemiStatic, SemiStatic},
                                            std::pair{MainMenu::NonLinear, NonLinear}}) {
            x_.Click(At(Centre(button)));
            if (!x_.WaitUntil([&] { return SpineDrawn(spine); }, std::chrono::seconds(5)))
                x_.Click(At(Centre(button)));
        }
        EXPECT_TRUE(x_.WaitUntil([&] { return SpineDrawn(SemiStatic) && SpineDrawn(NonLinear); }))
            << "the branches did not open in round " << round_;
    }

    // Once the main menu is active again, a branch that its activation closed has no lines left.
    void ExpectWiped(QPoint spine, const std::string& after) {
        EXPECT_TRUE(x_.WaitUntil([&] { return !SpineDrawn(spine); }, std::chrono::seconds(5)))
            << "the main menu kept a branch's lines after " << after << " in round " << round_;
    }
    bool SpineDrawn(QPoint spine) { return x_.Pixel(At(spine)) == Black(); }

    QPoint At(QPoint client) const { return main_.topLeft() + client; }
    void NextRound() { ++round_; }

    static constexpr QPoint SemiStatic = MainMenu::SemiStaticSpine;
    static constexpr QPoint NonLinear = MainMenu::NonLinearSpine;

  private:
    static std::string Text(const QRect& r) {
        return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " +
               std::to_string(r.width()) + "x" + std::to_string(r.height());
    }

  public:
    // Screenshots of the page windows as the student sees them, at their first and fifth opening.
    void ShotIfKept(const std::string& title) {
        if (round_ != 0 && round_ != 4)
            return;
        // Once the page's text is drawn: a dark pixel in its upper part.
        const QRect top(At(TopicPage::View.topLeft() + QPoint(10, 10)), QSize(700, 120));
        x_.WaitUntil(
            [&] {
                const QImage shot = x_.Grab(top);
                for (int yy = 0; yy < shot.height(); ++yy)
                    for (int xx = 0; xx < shot.width(); ++xx)
                        if (qGray(shot.pixel(xx, yy)) < 100)
                            return true;
                return false;
            },
            std::chrono::seconds(5));
        SaveShot(x_, "openbox-" + title + "-opening-" + std::to_string(round_ + 1));
    }

  private:
    XSession& x_;
    QRect main_;
    QColor background_;
    int round_ = 0;
};

TEST(EndToEnd, UnderAWindowManagerEveryFullSizeWindowLiesOverTheMainMenuEveryTime) {
    XSession x(XSession::WindowManager::Openbox);
    ASSERT_TRUE(x.Ready());
    FullSizeWindows w(x);
    ASSERT_TRUE(w.Start());
    struct Page {
        QRect button;
        const char* title;
    };
    // The pages opened straight from the main menu; their back buttons press no branch button.
    const Page plain[] = {{MainMenu::Structures, "structure"},
                          {MainMenu::Simple, "simple"},
                          {MainMenu::Static, "static"},
                          {MainMenu::Help, "help"}};
    const Page semiStatic[] = {
        {MainMenu::Stacks, "stack"}, {MainMenu::Deques, "deque"}, {MainMenu::Queues, "queue"}};
    const Page algorithms[] = {{GraphMenu::BreadthFirst, "Поиск в ширину"},
                               {GraphMenu::DepthFirst, "Поиск в глубину"},
                               {GraphMenu::Dijkstra, "Алгоритм Дейкстры"},
                               {GraphMenu::Kruskal, "Алгоритм Краскала"}};
    const int rounds = TourRounds();
    for (int round = 0; round < rounds && !testing::Test::HasFailure(); ++round, w.NextRound()) {
        for (const Page& page : plain) {
            w.OpenBranches();
            if (!w.Open(page.button, page.title))
                return;
            w.Back(page.title);
            w.ExpectWiped(FullSizeWindows::SemiStatic, page.title);
            w.ExpectWiped(FullSizeWindows::NonLinear, page.title);
        }
        for (const Page& page : semiStatic) {
            w.OpenBranches();
            if (!w.Open(page.button, page.title))
                return;
            // The linear structures window over the page, and the page active again under it.
            if (!w.Open(TopicPage::Example, "стеки, деки, очереди", FullSizeWindows::Kind::Plain))
                return;
            w.Close("стеки, деки, очереди");
            if (!w.AtItsPlace(page.title))
                return;
            w.Back(page.title);
            w.ExpectWiped(FullSizeWindows::NonLinear, page.title);
        }
        w.OpenBranches();
        if (!w.Open(MainMenu::Graphs, "graph"))
            return;
        for (const Page& page : algorithms) {
            if (!w.Open(page.button, page.title, FullSizeWindows::Kind::Plain))
                return;
            w.Close(page.title);
            if (!w.AtItsPlace("graph"))
                return;
        }
        w.Back("graph");
        w.ExpectWiped(FullSizeWindows::SemiStatic, "graph");
        std::fprintf(stderr, "round %d done\n", round + 1);
        if (round == 0 || round == 4)
            SaveShot(x, "openbox-main-menu-round-" + std::to_string(round + 1));
    }
}

} // namespace
