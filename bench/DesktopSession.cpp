// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/DesktopSession.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

DesktopSession::DesktopSession(const std::string& display) {
    display_ = ::XOpenDisplay(display.c_str());
    if (!display_)
        return;
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) {
        ::XCloseDisplay(display_);
        display_ = nullptr;
        return;
    }
    // A shift key pressed and let go: no window is shown yet, and shift types nothing anyway.
    const unsigned shift = ::XKeysymToKeycode(display_, XK_Shift_L);
    XTestFakeKeyEvent(display_, shift, True, CurrentTime);
    XTestFakeKeyEvent(display_, shift, False, CurrentTime);
    ::XSync(display_, False);
}

DesktopSession::~DesktopSession() {
    if (display_)
        ::XCloseDisplay(display_);
}
