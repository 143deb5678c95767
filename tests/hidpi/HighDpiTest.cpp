// SPDX-License-Identifier: GPL-3.0-or-later
// The built program on a large X screen with Qt's scale factor 2: windows at twice their places,
// canvas drawings at device resolution (whole device pixels, no blur) where the layout puts
// them, and captions inside their buttons.
#include "graph/GraphFile.h"
#include "graph/GraphLayout.h"
#include "tests/e2e/XSession.h"

#include <gtest/gtest.h>

#include <QDir>

#include <cstdlib>
#include <variant>

namespace {

const std::string Program = DSTUTOR_PROGRAM;
const std::string Samples = DSTUTOR_SAMPLES;
const std::string Shots = DSTUTOR_SHOTS;

constexpr int Scale = 2;

void SaveShot(XSession& x, const std::string& name) {
    QDir().mkpath(QString::fromStdString(Shots));
    x.Grab().save(QString::fromStdString(Shots + "/" + name + ".png"));
}

// A point of a window's client area, given in the program's own pixels, on the screen.
QPoint OnScreen(const QRect& window, int left, int top) {
    return window.topLeft() + QPoint(left, top) * Scale;
}

QRect OnScreen(const QRect& window, const QRect& logical) {
    return QRect(OnScreen(window, logical.left(), logical.top()), logical.size() * Scale);
}

struct Run {
    int start = 0; // first device pixel of the run, -1 when there is none
    int length = 0;
};

// The run of pixels of one colour crossing a line of the picture, along a row (or a column)
// of the screen shot from `from` over `span` pixels, and whether every other pixel there is
// the background: a blurred line leaves pixels of mixed colour beside the run.
struct Crossing {
    Run run;
    bool clean = true;
};

Crossing Cross(const QImage& shot, QPoint from, QPoint step, int span, const QColor& line,
               const QColor& background) {
    Crossing crossing;
    crossing.run.start = -1;
    for (int i = 0; i < span; ++i) {
        const QColor colour = shot.pixelColor(from + step * i);
        if (colour == line) {
            if (crossing.run.start < 0)
                crossing.run.start = i;
            ++crossing.run.length;
        } else if (colour != background) {
            crossing.clean = false;
        }
    }
    return crossing;
}

// Checks that a line of the given pen width crosses the scan at `centre` (device pixels from
// the scan's start) with exactly Scale * width device pixels of its colour, and nothing mixed.
void ExpectSharpLine(const QImage& shot, QPoint centre, QPoint step, int width, const QColor& line,
                     const QColor& background) {
    const int half = 6 * Scale;
    const Crossing crossing = Cross(shot, centre - step * half, step, 2 * half, line, background);
    EXPECT_TRUE(crossing.clean) << "mixed colours beside the line";
    EXPECT_EQ(crossing.run.length, width * Scale);
    // The run covers the line's place: the logical line at `centre` lies inside it.
    EXPECT_LE(crossing.run.start, half);
    EXPECT_GE(crossing.run.start + crossing.run.length, half + 1);
}

// Where the dark pixels of a button's caption lie, in the screen shot.
QRect CaptionInk(const QImage& shot, const QRect& button) {
    QRect ink;
    for (int y = button.top(); y <= button.bottom(); ++y)
        for (int xx = button.left(); xx <= button.right(); ++xx)
            if (qGray(shot.pixel(xx, y)) < 110)
                ink |= QRect(xx, y, 1, 1);
    return ink;
}

struct Caption {
    const char* text;
    QRect bounds; // in the window's client area, the program's pixels
};

// Every caption is drawn, and stays clear of its button's bevel: a clipped caption runs into
// the button's edges.
void ExpectCaptionsInside(const QImage& shot, const QRect& window,
                          std::initializer_list<Caption> captions) {
    for (const Caption& c : captions) {
        SCOPED_TRACE(c.text);
        const QRect button = OnScreen(window, c.bounds);
        const QRect ink = CaptionInk(shot, button);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_TRUE(button.adjusted(2 * Scale, Scale, -2 * Scale, -Scale).contains(ink))
            << "caption ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x"
            << ink.height() << " in button " << button.x() << "," << button.y() << " "
            << button.width() << "x" << button.height();
    }
}

class HighDpi : public testing::Test {
  protected:
    void SetUp() override {
        ::setenv("QT_SCALE_FACTOR", "2", 1);
        for (const char* name : {"QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                                 "QT_ENABLE_HIGHDPI_SCALING"})
            ::unsetenv(name);
    }
    void TearDown() override { ::unsetenv("QT_SCALE_FACTOR"); }
};

TEST_F(HighDpi, WindowsDrawingsAndCaptionsScaleByTwo) {
    XSession x(XSession::WindowManager::None, QSize(2000, 1400));
    ASSERT_TRUE(x.Ready());
    ASSERT_TRUE(x.Start(Program, Samples));
    const QRect main = x.WaitForWindow("main");
    ASSERT_EQ(main, QRect(200, 200, 1600, 1200));
    const QColor black(0, 0, 0);
    ASSERT_TRUE(x.WaitUntil([&] { return x.Pixel(OnScreen(main, 400, 115)) == black; }));
    x.Click(OnScreen(main, 606 + 85, 190 + 20));
    ASSERT_TRUE(x.WaitUntil([&] { return x.Pixel(OnScreen(main, 621, 260)) == black; }));
    const QRect graphs = OnScreen(main, QRect(636, 280, 140, 40));
    ASSERT_TRUE(x.WaitUntil([&] { return !CaptionInk(x.Grab(), graphs).isEmpty(); }));
    SaveShot(x, "hidpi-main-menu");

    QImage shot = x.Grab();
    const QColor background = shot.pixelColor(OnScreen(main, 300, 400));
    {
        SCOPED_TRACE("tree lines, pen 3");
        // The stem, the bar, a drop and the non-linear branch's spine and tick.
        ExpectSharpLine(shot, OnScreen(main, 400, 115), {1, 0}, 3, black, background);
        ExpectSharpLine(shot, OnScreen(main, 250, 140), {0, 1}, 3, black, background);
        ExpectSharpLine(shot, OnScreen(main, 303, 165), {1, 0}, 3, black, background);
        ExpectSharpLine(shot, OnScreen(main, 621, 265), {1, 0}, 3, black, background);
        ExpectSharpLine(shot, OnScreen(main, 628, 300), {0, 1}, 3, black, background);
    }
    ExpectCaptionsInside(shot, main,
                         {{"СТРУКТУРЫ ДАННЫХ", {305, 50, 190, 40}},
                          {"Простые СД", {24, 190, 170, 40}},
                          {"Статические СД", {218, 190, 170, 40}},
                          {"Полустатические СД", {412, 190, 170, 40}},
                          {"Нелинейные СД", {606, 190, 170, 40}},
                          {"графы", {636, 280, 140, 40}},
                          {"помощь", {30, 510, 50, 40}},
                          {"выход", {720, 510, 50, 40}}});

    // The graph topic menu, then the spanning tree window with the sample graph of its default
    // file name.
    x.Click(OnScreen(main, 636 + 70, 280 + 20));
    const QRect topics = x.WaitForWindow("graph");
    ASSERT_EQ(topics, QRect(200, 200, 1600, 1200));
    // The first page starts the web engine; the button takes clicks once it is drawn.
    const QRect kruskalButton = OnScreen(topics, QRect(621, 420, 147, 40));
    ASSERT_TRUE(x.WaitUntil([&] { return !CaptionInk(x.Grab(), kruskalButton).isEmpty(); },
                            std::chrono::seconds(60)));
    x.Click(kruskalButton.center());
    const QRect kruskal = x.WaitForWindow("Алгоритм Краскала");
    ASSERT_EQ(kruskal, QRect(200, 200, 1600, 1200));
    const QRect loadButton = OnScreen(kruskal, QRect(30, 60, 113, 17));
    ASSERT_TRUE(x.WaitUntil([&] { return !CaptionInk(x.Grab(), loadButton).isEmpty(); }));
    x.Click(loadButton.center());

    GraphReadResult read = LoadGraphFile(Samples + "/prima.txt", WeightRule::CompleteEuclidean);
    ASSERT_TRUE(std::holds_alternative<TGraphData>(read));
    const TGraphData& graph = std::get<TGraphData>(read);
    GraphLayout layout;
    layout.Place(graph, 800, 600);
    const int axisMiddle = (layout.AxisBottom + layout.AxisTop) / 2;
    ASSERT_TRUE(
        x.WaitUntil([&] { return x.Pixel(OnScreen(kruskal, layout.OX, axisMiddle)) == black; }));
    SaveShot(x, "hidpi-spanning-tree");

    shot = x.Grab();
    {
        SCOPED_TRACE("axes, pen 1");
        ExpectSharpLine(shot, OnScreen(kruskal, layout.OX, axisMiddle), {1, 0}, 1, black,
                        background);
        ExpectSharpLine(shot,
                        OnScreen(kruskal, (layout.AxisLeft + layout.AxisRight) / 2, layout.OY),
                        {0, 1}, 1, black, background);
    }
    for (int i = 1; i <= graph.n; ++i) {
        SCOPED_TRACE("square of vertex " + std::to_string(i));
        // The square's left side, pen 3 around x - 2, in the vertex's colour.
        const QPoint side = OnScreen(kruskal, layout.MarkX[i] - 2, layout.MarkY[i]);
        const QColor colour = shot.pixelColor(side);
        EXPECT_NE(colour, background);
        EXPECT_EQ(shot.pixelColor(side + QPoint(1, 1)), colour);
        EXPECT_EQ(shot.pixelColor(side - QPoint(2, 0)), colour);
    }
    ExpectCaptionsInside(shot, kruskal,
                         {{"ввести матрицу", {30, 60, 113, 17}},
                          {"условие задачи", {30, 92, 97, 30}},
                          {"теория", {137, 92, 97, 30}},
                          {"пошаговое выполнение", {30, 372, 97, 30}},
                          {"выполнение программы", {137, 372, 97, 30}}});
    EXPECT_TRUE(x.ProgramRunning());
}

} // namespace
