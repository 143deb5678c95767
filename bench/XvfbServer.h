// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <string>

// A private X server for the benchmark children, started with -displayfd so that it names its
// own free display once it accepts clients; stopped when this object goes.
class XvfbServer {
  public:
    explicit XvfbServer(std::chrono::milliseconds bound = std::chrono::seconds(20));
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool Ready() const { return !display_.empty(); }
    // ":N" while running.
    const std::string& Display() const { return display_; }

    static bool Installed();

  private:
    int pid_ = -1;
    std::string display_;
};
