// SPDX-License-Identifier: GPL-3.0-or-later
// "dstutor edit FILE" on a real X display under a window manager, driven by real clicks.
#include "tests/e2e/XSession.h"

#include <gtest/gtest.h>

#include <QDir>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace {

const std::string Program = DSTUTOR_PROGRAM;
const std::string Samples = DSTUTOR_SAMPLES;
const std::string Shots = DSTUTOR_SHOTS;

// The editor's layout keeps a margin of 10 pixels and puts its columns under a toolbar of one
// row; the drawing area is a square of at least 300 pixels there.
const QPoint AreaCorner(10, 46);
constexpr int SmallestArea = 300;
const QColor VertexColour(0, 0, 255);
const QColor SelectedColour(255, 0, 0);
const QColor WarnedColour(230, 120, 0);
// The legend's squares stand one line apart, in the first column, under the warnings' list.
constexpr int LegendSquareX = 7;
constexpr int LegendLine = 14;
// From the legend's top to the middle of the warnings' first row: the gap, the list, its header.
constexpr int LegendToFirstWarning = 4 + 64 - 30;

std::string Bytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

int Count(XSession& x, const QRect& area, const QColor& colour) {
    const QImage shot = x.Grab(area);
    int count = 0;
    for (int yy = 0; yy < shot.height(); ++yy)
        for (int xx = 0; xx < shot.width(); ++xx)
            count += shot.pixelColor(xx, yy) == colour;
    return count;
}

// The top of the legend in the client area: the column of its squares, blue, red and orange one
// line apart, below the drawing area.
std::optional<int> LegendTop(XSession& x, const QRect& client) {
    const QImage shot = x.Grab(client);
    const int column = AreaCorner.x() + LegendSquareX;
    for (int y = AreaCorner.y() + SmallestArea; y + 2 * LegendLine < shot.height(); ++y)
        if (shot.pixelColor(column, y) == VertexColour &&
            shot.pixelColor(column, y + LegendLine) == SelectedColour &&
            shot.pixelColor(column, y + 2 * LegendLine) == WarnedColour)
            return y - 4;
    return std::nullopt;
}

void Save(XSession& x, const std::string& name) {
    QDir().mkpath(QString::fromStdString(Shots));
    x.Grab().save(QString::fromStdString(Shots + "/" + name));
}

class EditorOnScreen : public testing::TestWithParam<QSize> {};

TEST_P(EditorOnScreen, FitsTheScreenAndAWarningRingsItsVertices) {
    const QSize screen = GetParam();
    const std::string sample = Samples + "/input.txt";
    const std::string before = Bytes(sample);
    XSession x(XSession::WindowManager::Openbox, screen);
    ASSERT_TRUE(x.Ready());
    ASSERT_TRUE(x.Start({Program, "edit", "input.txt"}, Samples));
    const std::string title = "редактор графа — input.txt";
    ASSERT_FALSE(x.WaitForWindow(title).isEmpty());
    EXPECT_FALSE(x.WaitForWindow("main").isEmpty());
    // Frame and all, the window lies on the screen.
    const QRect desktop(QPoint(0, 0), screen);
    EXPECT_TRUE(x.WaitUntil([&] {
        const QRect frame = x.FindFrame(title);
        return !frame.isEmpty() && desktop.contains(frame);
    })) << x.FindFrame(title).x()
        << ", " << x.FindFrame(title).y() << " " << x.FindFrame(title).width() << " × "
        << x.FindFrame(title).height();
    const QRect client = x.FindWindow(title);
    std::optional<int> legend;
    ASSERT_TRUE(x.WaitUntil([&] { return (legend = LegendTop(x, client)).has_value(); }));
    // The first column above the warnings: the drawing area and the controls under it, of
    // which only the area shows the colour of warned vertices.
    const QRect area(client.topLeft() + AreaCorner,
                     QSize(client.width() / 2 - AreaCorner.x(),
                           *legend - LegendToFirstWarning - 40 - AreaCorner.y()));
    // The editor stands in front: its drawing area shows the graph's warned vertices.
    ASSERT_TRUE(x.WaitUntil([&] { return Count(x, area, WarnedColour) > 0; }));
    const int squares = Count(x, area, WarnedColour);
    const std::string size = std::to_string(screen.width()) + "x" + std::to_string(screen.height());
    Save(x, "graph-editor-" + size + ".png");

    x.Click(client.topLeft() + QPoint(AreaCorner.x() + 60, *legend - LegendToFirstWarning));
    EXPECT_TRUE(x.WaitUntil([&] { return Count(x, area, WarnedColour) > squares + 100; }));
    Save(x, "graph-editor-warning-" + size + ".png");

    // A click on empty space (above the graph, which fits with a margin) adds a vertex: the title
    // says the graph is changed, the file is not.
    x.Click(area.topLeft() + QPoint(SmallestArea - 10, 8));
    EXPECT_FALSE(x.WaitForWindow(title + " *").isEmpty());
    EXPECT_EQ(Bytes(sample), before);
}

INSTANTIATE_TEST_SUITE_P(Screens, EditorOnScreen,
                         testing::Values(QSize(1024, 768), QSize(1280, 1024)),
                         [](const auto& info) {
                             return std::to_string(info.param.width()) + "x" +
                                    std::to_string(info.param.height());
                         });

// On a screen smaller than the editor's smallest layout the window still fits, and scroll bars
// reach the rest: dragging the vertical one's thumb to the end brings the legend into view.
TEST(EndToEnd, OnASmallScreenTheEditorFitsAndScrolls) {
    XSession x(XSession::WindowManager::Openbox, QSize(800, 600));
    ASSERT_TRUE(x.Ready());
    ASSERT_TRUE(x.Start({Program, "edit", "input.txt"}, Samples));
    const std::string title = "редактор графа — input.txt";
    ASSERT_FALSE(x.WaitForWindow(title).isEmpty());
    const QRect desktop(0, 0, 800, 600);
    EXPECT_TRUE(x.WaitUntil([&] {
        const QRect frame = x.FindFrame(title);
        return !frame.isEmpty() && desktop.contains(frame);
    }));
    const QRect client = x.FindWindow(title);
    EXPECT_FALSE(LegendTop(x, client).has_value());
    // The vertical bar stands at the client's right edge, above the horizontal one.
    const QPoint top = client.topLeft() + QPoint(client.width() - 8, 30);
    const QPoint end = client.topLeft() + QPoint(client.width() - 8, client.height() - 20);
    x.MovePointer(top);
    x.Button(1, true);
    x.MovePointer(end);
    x.Button(1, false);
    EXPECT_TRUE(x.WaitUntil([&] { return LegendTop(x, x.FindWindow(title)).has_value(); }));
    Save(x, "graph-editor-800x600-scrolled.png");
}

TEST(EndToEnd, EditWithANewNameSavesTheDrawnGraphUnderIt) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("dstutor-edit-new-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    XSession x(XSession::WindowManager::Openbox, QSize(1024, 768));
    ASSERT_TRUE(x.Ready());
    ASSERT_TRUE(x.Start({Program, "edit", "new.txt"}, folder.string()));
    const QRect client = x.WaitForWindow("редактор графа — new.txt");
    ASSERT_FALSE(client.isEmpty());
    x.Click(client.topLeft() + AreaCorner + QPoint(100, 100));
    ASSERT_FALSE(x.WaitForWindow("редактор графа — new.txt *").isEmpty());
    Save(x, "graph-editor-new-file.png");
    x.Key("Control_L", true);
    x.PressKey("s");
    x.Key("Control_L", false);
    EXPECT_FALSE(x.WaitForWindow("редактор графа — new.txt").isEmpty());
    EXPECT_TRUE(
        x.WaitUntil([&] { return Bytes((folder / "new.txt").string()).starts_with("1 0\n"); }));
    std::filesystem::remove_all(folder);
}

} // namespace
