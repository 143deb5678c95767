// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

struct _XDisplay;

// The benchmark's private X server as a desktop session leaves it for a program started in it:
// a client stays connected throughout, so that the server does not reset between two children,
// and a key has been typed, so that the keyboard the children's probes type on (the XTEST
// device) is the one the server last heard. On a fresh server the first key from a device makes
// the server switch its core keyboard to that device, and every client then fetches the keyboard
// map again (4 ms in a Qt program) before it sees the key: a cost of the fresh server, which a
// user who has typed anything since the session began never meets.
class DesktopSession {
  public:
    explicit DesktopSession(const std::string& display);
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    bool Ready() const { return display_ != nullptr; }

  private:
    _XDisplay* display_ = nullptr;
};
