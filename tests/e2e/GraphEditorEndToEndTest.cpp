// SPDX-License-Identifier: GPL-3.0-or-later
// "dstutor edit FILE" on a real X display under a window manager, driven by real clicks.
#include "tests/e2e/XSession.h"

#include <gtest/gtest.h>

#include <QDir>

#include <fstream>
#include <sstream>

namespace {

const std::string Program = DSTUTOR_PROGRAM;
const std::string Samples = DSTUTOR_SAMPLES;
const std::string Shots = DSTUTOR_SHOTS;

// Where the editor lays out its editing area and warning list, in its client area.
const QRect EditArea(10, 45, 460, 460);
const QPoint FirstWarning(1000, 608 + 36);
const QColor WarnedColour(230, 120, 0);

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

TEST(EndToEnd, EditOpensTheEditorOverTheMenuAndAWarningRingsItsVertices) {
    const std::string sample = Samples + "/input.txt";
    const std::string before = Bytes(sample);
    XSession x(XSession::WindowManager::Openbox, QSize(1400, 900));
    ASSERT_TRUE(x.Ready());
    ASSERT_TRUE(x.Start({Program, "edit", "input.txt"}, Samples));
    const QRect editor = x.WaitForWindow("редактор графа — input.txt");
    ASSERT_FALSE(editor.isEmpty());
    EXPECT_FALSE(x.WaitForWindow("main").isEmpty());
    const QRect area = EditArea.translated(editor.topLeft());
    // The editor stands in front: its editing area shows the graph's warned vertices.
    ASSERT_TRUE(x.WaitUntil([&] { return Count(x, area, WarnedColour) > 0; }));
    const int squares = Count(x, area, WarnedColour);

    x.Click(editor.topLeft() + FirstWarning);
    EXPECT_TRUE(x.WaitUntil([&] { return Count(x, area, WarnedColour) > squares + 100; }));
    QDir().mkpath(QString::fromStdString(Shots));
    x.Grab().save(QString::fromStdString(Shots + "/graph-editor-warning.png"));

    // A click on empty space adds a vertex: the title says the graph is changed, the file is not.
    x.Click(area.topLeft() + QPoint(440, 20));
    EXPECT_FALSE(x.WaitForWindow("редактор графа — input.txt *").isEmpty());
    EXPECT_EQ(Bytes(sample), before);
}

} // namespace
