// SPDX-License-Identifier: GPL-3.0-or-later
// The built program on a real X display, driven by real mouse clicks and keys.
#include "tests/e2e/XSession.h"

#include <gtest/gtest.h>

#include <QDir>

#include <cstdio>

namespace {

const std::string Program = DSTUTOR_PROGRAM;
const std::string Samples = DSTUTOR_SAMPLES;
const std::string Shots = DSTUTOR_SHOTS;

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

TEST(EndToEnd, MainWindowMapsAtItsPlaceAndOpensTheNonLinearBranch) {
    XSession x(XSession::WindowManager::None);
    ASSERT_TRUE(x.Ready());
    ASSERT_TRUE(x.Start(Program, Samples));
    const QRect main = x.WaitForWindow("main");
    ASSERT_FALSE(main.isEmpty());
    EXPECT_EQ(main, QRect(100, 100, 800, 600));
    // The stem of the tree is drawn before the user can do anything.
    ASSERT_TRUE(x.WaitUntil([&] { return x.Pixel(main.topLeft() + QPoint(400, 115)) == Black(); }));
    const QColor background = WindowBackground(x, main);
    // Nothing stands where "графы" will appear (waited for: a busy machine paints slowly).
    EXPECT_TRUE(x.WaitUntil([&] {
        return !Painted(x, QRect(main.topLeft() + QPoint(640, 285), QSize(130, 30)), background);
    }));
    x.Click(main.topLeft() + QPoint(606 + 85, 190 + 20));
    EXPECT_TRUE(x.WaitUntil([&] { return x.Pixel(main.topLeft() + QPoint(621, 260)) == Black(); }));
    EXPECT_TRUE(Painted(x, QRect(main.topLeft() + QPoint(640, 285), QSize(130, 30)), background));
    SaveShot(x, "main-menu-non-linear");
}

TEST(EndToEnd, UnderAWindowManagerBackButtonsAndTheExitQuestionKeepTheBranchOpen) {
    XSession x(XSession::WindowManager::Openbox);
    ASSERT_TRUE(x.Ready());
    ASSERT_TRUE(x.Start(Program, Samples));
    QRect main = x.WaitForWindow("main");
    ASSERT_FALSE(main.isEmpty());
    ASSERT_TRUE(x.WaitUntil([&] { return x.Pixel(main.topLeft() + QPoint(400, 115)) == Black(); }));
    const QColor background = WindowBackground(x, main);

    // Semi-static branch, the stack page, and back: the branch is open again.
    x.Click(main.topLeft() + QPoint(412 + 85, 190 + 20));
    ASSERT_TRUE(x.WaitUntil([&] { return x.Pixel(main.topLeft() + QPoint(427, 260)) == Black(); }));
    x.Click(main.topLeft() + QPoint(442 + 70, 280 + 20));
    QRect stack = x.WaitForWindow("stack");
    ASSERT_FALSE(stack.isEmpty());
    // The first page starts the web engine; click once the window is drawn and has settled.
    ASSERT_TRUE(x.WaitUntil([&] {
        return Painted(x, QRect(stack.topLeft() + QPoint(725, 515), QSize(40, 30)), background);
    }));
    x.WaitUntil([] { return false; }, std::chrono::milliseconds(1500));
    // The window manager may have moved the window while framing it.
    stack = x.FindWindow("stack");
    x.Click(stack.topLeft() + QPoint(720 + 25, 510 + 20));
    ASSERT_TRUE(x.WaitForNoWindow("stack"));
    main = x.WaitForWindow("main");
    EXPECT_TRUE(x.WaitUntil([&] { return x.Pixel(main.topLeft() + QPoint(427, 260)) == Black(); }));
    // Give a late activation from the window manager every chance to arrive, then look again.
    x.WaitUntil([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_TRUE(
        Painted(x, QRect(main.topLeft() + QPoint(450, 370 + 5), QSize(125, 30)), background));
    SaveShot(x, "openbox-back-from-stack");

    // The graph topic menu's back button leaves the non-linear branch open.
    x.Click(main.topLeft() + QPoint(606 + 85, 190 + 20));
    ASSERT_TRUE(x.WaitUntil([&] { return x.Pixel(main.topLeft() + QPoint(621, 260)) == Black(); }));
    x.Click(main.topLeft() + QPoint(636 + 70, 280 + 20));
    QRect graph = x.WaitForWindow("graph");
    ASSERT_FALSE(graph.isEmpty());
    ASSERT_TRUE(x.WaitUntil([&] {
        return Painted(x, QRect(graph.topLeft() + QPoint(725, 515), QSize(40, 30)), background);
    }));
    x.WaitUntil([] { return false; }, std::chrono::milliseconds(500));
    graph = x.FindWindow("graph");
    x.Click(graph.topLeft() + QPoint(720 + 25, 510 + 20));
    ASSERT_TRUE(x.WaitForNoWindow("graph"));
    main = x.WaitForWindow("main");
    x.WaitUntil([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_TRUE(Painted(x, QRect(main.topLeft() + QPoint(640, 285), QSize(130, 30)), background));
    // The activation closed the semi-static branch; its buttons go with the next repaint.
    EXPECT_TRUE(x.WaitUntil([&] {
        return !Painted(x, QRect(main.topLeft() + QPoint(450, 375), QSize(125, 30)), background);
    }));
    SaveShot(x, "openbox-back-from-graph-menu");

    // The exit question answered with Escape leaves the open branch open.
    x.Click(main.topLeft() + QPoint(720 + 25, 510 + 20));
    ASSERT_FALSE(x.WaitForWindow("Структуры данных").isEmpty());
    // In the middle of the screen (1280 by 1024), not of the main menu (500, 400); the frame's
    // title bar may shift it by half its height.
    const QPoint middle = x.FindFrame("Структуры данных").center();
    EXPECT_LE((middle - QPoint(640, 512)).manhattanLength(), 16)
        << "the exit question stands around " << middle.x() << "," << middle.y();
    SaveShot(x, "openbox-exit-question");
    x.PressKey("Escape");
    ASSERT_TRUE(x.WaitForNoWindow("Структуры данных"));
    x.WaitUntil([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_TRUE(Painted(x, QRect(main.topLeft() + QPoint(640, 285), QSize(130, 30)), background));
    EXPECT_TRUE(x.ProgramRunning());

    // Yes ends the program.
    x.Click(main.topLeft() + QPoint(720 + 25, 510 + 20));
    ASSERT_FALSE(x.WaitForWindow("Структуры данных").isEmpty());
    x.PressKey("Return");
    EXPECT_TRUE(x.WaitUntil([&] { return !x.ProgramRunning(); }));
}

// Every full-size window, opened again and again under a window manager, lies exactly over the
// main menu, and hiding it wipes what the main menu had drawn.
class FullSizeWindows {
  public:
    explicit FullSizeWindows(XSession& x) : x_(x) {}

    bool Start() {
        if (!x_.Start(Program, Samples))
            return false;
        main_ = x_.WaitForWindow("main");
        if (main_.isEmpty() || !AtItsPlace("main"))
            return false;
        if (!x_.WaitUntil([&] { return x_.Pixel(At(QPoint(400, 115))) == Black(); }))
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
    bool Open(QPoint button, const std::string& title, Kind kind = Kind::Page) {
        x_.Click(At(button));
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
        x_.WaitUntil(
            [&] { return Painted(x_, QRect(At(QPoint(725, 515)), QSize(40, 30)), background_); });
        if (!AtItsPlace(title))
            return false;
        ShotIfKept(title);
        return true;
    }

    void Back(const std::string& title) {
        x_.Click(At(QPoint(720 + 25, 510 + 20)));
        EXPECT_TRUE(x_.WaitForNoWindow(title)) << title;
    }

    void Close(const std::string& title) {
        x_.CloseWindow(title);
        EXPECT_TRUE(x_.WaitForNoWindow(title)) << title;
    }

    void OpenBranches() {
        x_.Click(At(QPoint(412 + 85, 190 + 20)));
        x_.Click(At(QPoint(606 + 85, 190 + 20)));
        EXPECT_TRUE(x_.WaitUntil([&] { return SpineDrawn(SemiStatic) && SpineDrawn(NonLinear); }));
    }

    // Once the main menu is active again, a branch that its activation closed has no lines left.
    void ExpectWiped(QPoint spine, const std::string& after) {
        EXPECT_TRUE(x_.WaitUntil([&] { return !SpineDrawn(spine); }, std::chrono::seconds(5)))
            << "the main menu kept a branch's lines after " << after << " in round " << round_;
    }
    bool SpineDrawn(QPoint spine) { return x_.Pixel(At(spine)) == Black(); }

    QPoint At(QPoint client) const { return main_.topLeft() + client; }
    void NextRound() { ++round_; }

    static constexpr QPoint SemiStatic{427, 260};
    static constexpr QPoint NonLinear{621, 260};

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
        const QRect top(At(QPoint(40, 40)), QSize(700, 120));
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
        QPoint button;
        const char* title;
    };
    // The pages opened straight from the main menu; their back buttons press no branch button.
    const Page plain[] = {{{305 + 95, 50 + 20}, "structure"},
                          {{24 + 85, 190 + 20}, "simple"},
                          {{218 + 85, 190 + 20}, "static"},
                          {{30 + 25, 510 + 20}, "help"}};
    const Page semiStatic[] = {{{442 + 70, 280 + 20}, "stack"},
                               {{442 + 70, 370 + 20}, "deque"},
                               {{442 + 70, 460 + 20}, "queue"}};
    const Page algorithms[] = {{{30 + 73, 420 + 20}, "Поиск в ширину"},
                               {{227 + 73, 420 + 20}, "Поиск в глубину"},
                               {{424 + 73, 420 + 20}, "Алгоритм Дейкстры"},
                               {{621 + 73, 420 + 20}, "Алгоритм Краскала"}};
    constexpr int Rounds = 20;
    for (int round = 0; round < Rounds && !testing::Test::HasFailure(); ++round, w.NextRound()) {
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
            if (!w.Open(QPoint(30 + 75, 510 + 20), "стеки, деки, очереди",
                        FullSizeWindows::Kind::Plain))
                return;
            w.Close("стеки, деки, очереди");
            if (!w.AtItsPlace(page.title))
                return;
            w.Back(page.title);
            w.ExpectWiped(FullSizeWindows::NonLinear, page.title);
        }
        w.OpenBranches();
        if (!w.Open(QPoint(636 + 70, 280 + 20), "graph"))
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
