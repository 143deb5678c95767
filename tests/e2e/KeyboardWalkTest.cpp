// SPDX-License-Identifier: GPL-3.0-or-later
// A student who uses the keyboard only: the real program under openbox, driven by key presses
// through XTEST and never by the mouse, from the stack example to the end of a Dijkstra run and
// out of the program. The focus ring shows where each key goes.
#include "tests/e2e/ControlPlaces.h"
#include "tests/e2e/XSession.h"

#include <gtest/gtest.h>

#include <QDir>

#include <string>

namespace {

using namespace ControlPlaces;

const std::string Program = DSTUTOR_PROGRAM;
const std::string Samples = DSTUTOR_SAMPLES;
const std::string Shots = DSTUTOR_SHOTS;

// The palette's highlight colour: Qt's Fusion style under Xvfb, with no desktop theme.
const QColor Highlight(48, 140, 198);

void SaveShot(XSession& x, const std::string& name) {
    QDir().mkpath(QString::fromStdString(Shots));
    x.Grab().save(QString::fromStdString(Shots + "/" + name + ".png"));
}

void Keys(XSession& x, const char* keysym, int times = 1) {
    for (int i = 0; i < times; ++i)
        x.PressKey(keysym);
}

// Whether the focus ring, two pixels of the highlight colour, lines the top and left edges of the
// control at this place in the window's client area.
bool RingAt(XSession& x, const std::string& window, QPoint control) {
    // Looked up at every poll: the window manager may move a window while framing it.
    const QRect place = x.FindWindow(window);
    if (place.isEmpty())
        return false;
    const QPoint at = place.topLeft() + control;
    const QImage shot = x.Grab(QRect(at, QSize(12, 12)));
    for (const QPoint p : {QPoint(0, 10), QPoint(1, 10), QPoint(10, 0), QPoint(10, 1)})
        if (shot.pixelColor(p) != Highlight)
            return false;
    return true;
}

// Waits for the ring on the control; a screenshot shows where it was instead.
bool WaitForRing(XSession& x, const std::string& window, QPoint control, const std::string& what) {
    if (x.WaitUntil([&] { return RingAt(x, window, control); }))
        return true;
    SaveShot(x, "keyboard-missed-" + what);
    return false;
}

// The window is there, tied to the program's desktop entry and carrying its icon.
QRect Opened(XSession& x, const std::string& title) {
    const QRect window = x.WaitForWindow(title);
    EXPECT_FALSE(window.isEmpty()) << title;
    // Looked for until found: the window manager unmaps a window for a moment while framing it.
    EXPECT_TRUE(x.WaitUntil([&] { return x.WindowClass(title) == "dstutor"; }))
        << title << ": window class " << x.WindowClass(title);
    EXPECT_TRUE(x.WaitUntil([&] { return x.HasIcon(title); })) << title << " has no icon";
    return window;
}

bool Changed(XSession& x, const QRect& area, const QImage& before) {
    return x.Grab(area) != before;
}

TEST(KeyboardWalk, StackExampleThenDijkstraToTheEndAndOut) {
    XSession x(XSession::WindowManager::Openbox);
    ASSERT_TRUE(x.Ready());
    ASSERT_TRUE(x.Start(Program, Samples));

    // The main menu starts with its first button focused; the ring shows from the first Tab.
    ASSERT_FALSE(Opened(x, "main").isEmpty());
    Keys(x, "Tab", 3);
    ASSERT_TRUE(WaitForRing(x, "main", MainMenu::SemiStatic.topLeft(), "main-412-190"))
        << "the ring is on \"Полустатические СД\"";
    SaveShot(x, "keyboard-ring-main-menu");
    Keys(x, "Return");
    Keys(x, "Tab");
    ASSERT_TRUE(WaitForRing(x, "main", MainMenu::Stacks.topLeft(), "main-442-280"))
        << "\"стеки\" follows its branch button";
    SaveShot(x, "keyboard-ring-branch-button");

    // The stack page: its page first, then "пример".
    Keys(x, "Return");
    ASSERT_FALSE(Opened(x, "stack").isEmpty());
    // Keys go to a window once it has the focus: the ring shows it on the page.
    ASSERT_TRUE(WaitForRing(x, "stack", TopicPage::View.topLeft(), "stack-page-view"))
        << "the stack page starts on its page";
    Keys(x, "Tab");
    ASSERT_TRUE(WaitForRing(x, "stack", TopicPage::Example.topLeft(), "stack-30-510"))
        << "the ring is on \"пример\"";
    SaveShot(x, "keyboard-ring-stack-page");
    Keys(x, "Return");

    // The linear window: push 7 onto the stack through the input box.
    ASSERT_FALSE(Opened(x, "стеки, деки, очереди").isEmpty());
    ASSERT_TRUE(WaitForRing(x, "стеки, деки, очереди", LinearWindow::PushOntoStack.topLeft(),
                            "linear-30-100"))
        << "the linear window starts on \"добавить элемент в стек\"";
    const QRect contents(x.FindWindow("стеки, деки, очереди").topLeft() + QPoint(150, 45),
                         QSize(250, 30));
    const QImage emptyStack = x.Grab(contents);
    Keys(x, "Return");
    ASSERT_FALSE(Opened(x, "Введите целое число").isEmpty());
    Keys(x, "7");
    Keys(x, "Return");
    ASSERT_TRUE(x.WaitForNoWindow("Введите целое число"));
    EXPECT_TRUE(x.WaitUntil([&] { return Changed(x, contents, emptyStack); }))
        << "the stack's contents show the pushed value";
    SaveShot(x, "keyboard-pushed-7");

    // Escape goes back twice: to the stack page, then to the main menu.
    Keys(x, "Escape");
    ASSERT_TRUE(x.WaitForNoWindow("стеки, деки, очереди"));
    ASSERT_TRUE(WaitForRing(x, "stack", TopicPage::Example.topLeft(), "back-on-example"))
        << "the focus is back on \"пример\"";
    Keys(x, "Escape");
    ASSERT_TRUE(x.WaitForNoWindow("stack"));
    ASSERT_FALSE(x.WaitForWindow("main").isEmpty());

    // Back on "стеки"; three Tabs reach "Нелинейные СД", one more its "графы".
    ASSERT_TRUE(WaitForRing(x, "main", MainMenu::Stacks.topLeft(), "back-on-stacks"))
        << "the focus is back on \"стеки\"";
    Keys(x, "Tab", 3);
    ASSERT_TRUE(WaitForRing(x, "main", MainMenu::NonLinear.topLeft(), "main-606-190"))
        << "the ring is on \"Нелинейные СД\"";
    Keys(x, "Return");
    Keys(x, "Tab");
    ASSERT_TRUE(WaitForRing(x, "main", MainMenu::Graphs.topLeft(), "main-636-280"))
        << "the ring is on \"графы\"";
    Keys(x, "Return");

    // The graph topic menu: its page, then "Поиск в ширину", "Поиск в глубину", "Алгоритм
    // Дейкстры".
    ASSERT_FALSE(Opened(x, "graph").isEmpty());
    ASSERT_TRUE(WaitForRing(x, "graph", GraphMenu::View.topLeft(), "graph-menu-view"))
        << "the topic menu starts on its page";
    Keys(x, "Tab", 3);
    ASSERT_TRUE(WaitForRing(x, "graph", GraphMenu::Dijkstra.topLeft(), "topics-424-420"))
        << "the ring is on \"Алгоритм Дейкстры\"";
    Keys(x, "Return");

    // The Dijkstra window starts in its file box: Enter loads input.txt, Down picks vertex 1.
    ASSERT_FALSE(Opened(x, "Алгоритм Дейкстры").isEmpty());
    ASSERT_TRUE(
        WaitForRing(x, "Алгоритм Дейкстры", DijkstraWindow::FileBox.topLeft(), "dijkstra-120-28"))
        << "the window starts in its file box";
    const QPoint origin = x.FindWindow("Алгоритм Дейкстры").topLeft();
    const QRect grid(origin + QPoint(30, 130), QSize(220, 220));
    const QImage emptyGrid = x.Grab(grid);
    Keys(x, "Return");
    ASSERT_TRUE(x.WaitUntil([&] { return Changed(x, grid, emptyGrid); }))
        << "Enter in the file box fills the grid";
    Keys(x, "Tab");
    ASSERT_TRUE(WaitForRing(x, "Алгоритм Дейкстры", DijkstraWindow::Chooser.topLeft(), "chooser"));
    // The start of the three state labels, where each step changes a value; left of where a
    // message box can stand.
    const QRect labels(origin + QPoint(30, 398), QSize(200, 72));
    QImage before = x.Grab(labels);
    Keys(x, "Down");
    ASSERT_TRUE(x.WaitUntil([&] { return Changed(x, labels, before); }))
        << "choosing vertex 1 writes the state labels";

    // Five Tabs reach the step button; each Enter takes a step until the run is over.
    Keys(x, "Tab", 5);
    ASSERT_TRUE(
        WaitForRing(x, "Алгоритм Дейкстры", DijkstraWindow::Step.topLeft(), "dijkstra-30-360"))
        << "the ring is on the step button";
    SaveShot(x, "keyboard-ring-step-button");
    bool solved = false;
    for (int step = 0; step < 12 && !solved; ++step) {
        before = x.Grab(labels);
        Keys(x, "Return");
        x.WaitUntil([&] {
            solved = !x.FindWindow("Информация").isEmpty();
            return solved || Changed(x, labels, before);
        });
    }
    ASSERT_TRUE(solved) << "a step after the end says the task is solved";
    SaveShot(x, "keyboard-solved");
    // The box has the focus now: the ring leaves the step button, and the window beneath shows
    // none anywhere else either.
    ASSERT_TRUE(x.WaitUntil(
        [&] { return !RingAt(x, "Алгоритм Дейкстры", DijkstraWindow::Step.topLeft()); }));
    const QRect box = x.FindWindow("Информация").adjusted(-8, -30, 8, 8);
    const QImage beneath = x.Grab(QRect(origin, QSize(780, 580)));
    int ringPixels = 0;
    for (int yy = 0; yy < beneath.height(); ++yy)
        for (int xx = 0; xx < beneath.width(); ++xx)
            if (!box.contains(origin + QPoint(xx, yy)) && beneath.pixelColor(xx, yy) == Highlight)
                ++ringPixels;
    EXPECT_EQ(ringPixels, 0) << "a focus ring in the window beneath the message box";
    Keys(x, "Return");
    ASSERT_TRUE(x.WaitForNoWindow("Информация"));

    // Escape closes the graph window and the topic menu; "выход" and Enter end the program.
    Keys(x, "Escape");
    ASSERT_TRUE(x.WaitForNoWindow("Алгоритм Дейкстры"));
    ASSERT_TRUE(WaitForRing(x, "graph", GraphMenu::Dijkstra.topLeft(), "back-on-dijkstra"))
        << "the focus is back on \"Алгоритм Дейкстры\"";
    Keys(x, "Escape");
    ASSERT_TRUE(x.WaitForNoWindow("graph"));
    ASSERT_FALSE(x.WaitForWindow("main").isEmpty());
    ASSERT_TRUE(WaitForRing(x, "main", MainMenu::Graphs.topLeft(), "back-on-graphs"))
        << "the focus is back on \"графы\"";
    Keys(x, "Tab", 2);
    ASSERT_TRUE(WaitForRing(x, "main", MainMenu::Exit.topLeft(), "main-720-510"))
        << "the ring is on \"выход\"";
    Keys(x, "Return");
    ASSERT_FALSE(Opened(x, "Структуры данных").isEmpty());
    Keys(x, "Return");
    EXPECT_TRUE(x.WaitUntil([&] { return !x.ProgramRunning(); }));
}

} // namespace
