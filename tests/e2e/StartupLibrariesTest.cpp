// SPDX-License-Identifier: GPL-3.0-or-later
// The built program, once its main menu is on the screen, has mapped no shared object that only
// image formats it never reads would need: building the window icon from its PNG files must not
// load Qt's image-format plugins, Qt SVG or libjpeg. The icon is there all the same.
#include "tests/e2e/XSession.h"

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
// Xlib's name for nothing clashes with the session's kind of window manager.
#undef None

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

const std::string Program = DSTUTOR_PROGRAM;
const std::string Samples = DSTUTOR_SAMPLES;

// The process that owns the window, as it names itself in _NET_WM_PID; 0 when it does not.
long WindowPid(XSession& x, unsigned long window) {
    Atom type;
    int format;
    unsigned long count = 0, after;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(x.Display(), window, XInternAtom(x.Display(), "_NET_WM_PID", False), 0,
                           1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data) {
        if (count == 1 && format == 32)
            pid = *reinterpret_cast<const long*>(data);
        XFree(data);
    }
    return pid;
}

// The files of the shared objects mapped into the process.
std::set<std::string> MappedObjects(long pid) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> objects;
    std::string line;
    while (std::getline(maps, line)) {
        const auto slash = line.find('/');
        if (slash != std::string::npos && line.find(".so", slash) != std::string::npos)
            objects.insert(line.substr(slash));
    }
    return objects;
}

TEST(Startup, TheMainMenuMapsNoImageFormatLibrary) {
    XSession x(XSession::WindowManager::None);
    ASSERT_TRUE(x.Ready());
    ASSERT_TRUE(x.Start(Program, Samples));
    const QRect main = x.WaitForWindow("main");
    ASSERT_FALSE(main.isEmpty());
    // Painted: the stem of the tree is drawn.
    ASSERT_TRUE(
        x.WaitUntil([&] { return x.Pixel(main.topLeft() + QPoint(400, 115)) == QColor(0, 0, 0); }));
    EXPECT_TRUE(x.WaitUntil([&] { return x.HasIcon("main"); })) << "the main menu has no icon";
    long pid = 0;
    for (const XSession::Mapped& w : x.VisibleWindows())
        if (w.title == "main")
            pid = WindowPid(x, w.id);
    ASSERT_GT(pid, 0);
    const std::set<std::string> objects = MappedObjects(pid);
    ASSERT_FALSE(objects.empty());
    std::ostringstream unneeded;
    for (const std::string& object : objects)
        for (const char* part : {"/imageformats/", "libQt6Svg", "libjpeg"})
            if (object.find(part) != std::string::npos)
                unneeded << " " << object;
    EXPECT_TRUE(unneeded.str().empty()) << "mapped at start-up:" << unneeded.str();
}

} // namespace
