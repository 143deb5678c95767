// SPDX-License-Identifier: GPL-3.0-or-later
// The built program on a real X display, driven by real mouse clicks and keys.
#include "tests/e2e/XSession.h"

#include <gtest/gtest.h>

#include <QDir>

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

} // namespace
