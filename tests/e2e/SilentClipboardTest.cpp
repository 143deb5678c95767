// SPDX-License-Identifier: GPL-3.0-or-later
// A paste while the clipboard's owner never answers: the program asks the owner once, not once
// for every question the toolkit's text field has, and answers the window manager again after
// that one wait.
#include "tests/e2e/ControlPlaces.h"
#include "tests/e2e/XSession.h"

#include <gtest/gtest.h>

// Xlib's macros (Bool, Status) must come after Qt's headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

using namespace ControlPlaces;

const std::string Program = DSTUTOR_PROGRAM;
const std::string Samples = DSTUTOR_SAMPLES;

enum class Paste { Keys, MiddleClick };

// The window's place once the window manager has framed it and it has kept still for a moment:
// a click at a place read sooner can land where the window no longer is.
QRect SettledWindow(XSession& x, const std::string& title) {
    QRect place;
    x.WaitUntil([&] {
        place = x.FindWindow(title);
        return !place.isEmpty() && x.StaysFor([&] { return x.FindWindow(title) == place; },
                                              std::chrono::milliseconds(300));
    });
    return place;
}

class SilentOwner : public testing::TestWithParam<Paste> {};

TEST_P(SilentOwner, IsAskedOnce) {
    XSession x(XSession::WindowManager::Openbox);
    ASSERT_TRUE(x.Ready());
    ASSERT_TRUE(x.Start(Program, Samples));
    QRect main = SettledWindow(x, "main");
    ASSERT_FALSE(main.isEmpty());
    x.Click(main.topLeft() + Centre(MainMenu::NonLinear));
    ASSERT_TRUE(x.WaitUntil([&] {
        x.Click(main.topLeft() + Centre(MainMenu::Graphs));
        return !x.FindWindow("graph").isEmpty();
    }));
    const QRect graph = SettledWindow(x, "graph");
    const std::string title = "Алгоритм Дейкстры";
    ASSERT_TRUE(x.WaitUntil([&] {
        x.Click(graph.topLeft() + Centre(GraphMenu::Dijkstra));
        return !x.FindWindow(title).isEmpty();
    }));
    const QRect window = SettledWindow(x, title);
    x.Click(window.topLeft() + Centre(DijkstraWindow::FileBox));

    // An owner of both selections that receives every question and answers none.
    Display* d = x.Display();
    const ::Window root = DefaultRootWindow(d);
    const ::Window owner = XCreateSimpleWindow(d, root, 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(d, root, StructureNotifyMask);
    for (const Atom selection : {XInternAtom(d, "CLIPBOARD", False), XA_PRIMARY})
        XSetSelectionOwner(d, selection, owner, CurrentTime);
    XSync(d, False);
    if (GetParam() == Paste::Keys) {
        x.Key("Control_L", true);
        x.PressKey("v");
        x.Key("Control_L", false);
    } else {
        x.MovePointer(window.topLeft() + Centre(DijkstraWindow::FileBox));
        x.Button(2, true);
        x.Button(2, false);
    }
    // Then a ping: its answer comes once the paste has let the program go.
    const Atom protocols = XInternAtom(d, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(d, "_NET_WM_PING", False);
    ::Window pinged = 0;
    for (const XSession::Mapped& w : x.VisibleWindows())
        if (w.title == title)
            pinged = w.id;
    ASSERT_NE(pinged, 0u);
    constexpr long Stamp = 0x7123456;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = pinged;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(ping);
    event.xclient.data.l[1] = Stamp;
    event.xclient.data.l[2] = static_cast<long>(pinged);
    XSendEvent(d, pinged, False, NoEventMask, &event);
    XFlush(d);
    int questions = 0;
    bool answered = false;
    const auto sent = std::chrono::steady_clock::now();
    EXPECT_TRUE(x.WaitUntil(
        [&] {
            while (XPending(d)) {
                XEvent next;
                XNextEvent(d, &next);
                if (next.type == SelectionRequest && next.xselectionrequest.owner == owner)
                    ++questions;
                else if (next.type == ClientMessage && next.xclient.message_type == protocols &&
                         next.xclient.data.l[1] == Stamp)
                    answered = true;
            }
            return answered;
        },
        std::chrono::seconds(40)));
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - sent)
                            .count();
    EXPECT_EQ(questions, 1) << "answered the ping after " << waited << " ms";
    XDestroyWindow(d, owner);
    XFlush(d);
}

INSTANTIATE_TEST_SUITE_P(Pastes, SilentOwner, testing::Values(Paste::Keys, Paste::MiddleClick),
                         [](const testing::TestParamInfo<Paste>& info) {
                             return info.param == Paste::Keys ? std::string("CtrlV")
                                                              : std::string("MiddleClick");
                         });

} // namespace
