// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/hardening/Watchdog.h"

#include <cstdio>
#include <cstdlib>

// Starts a thread that ends the process unless the destructor sets done_ within the bound; thread_
// is declared last so the members it uses exist first.
Watchdog::Watchdog(std::chrono::seconds bound, std::string what)
    : thread_([this, bound, what = std::move(what)] {
          std::unique_lock lock(mutex_);
          // The predicate catches a done_ set before the wait begins, and spurious wakeups.
          if (!finished_.wait_for(lock, bound, [this] { return done_; })) {
              std::fprintf(stderr, "FAIL: %s did not finish within %lld s\n", what.c_str(),
                           static_cast<long long>(bound.count()));
              std::fflush(stderr);
              // Skips destructors and exit handlers, which could block on the hung work.
              std::_Exit(EXIT_FAILURE);
          }
      }) {}

Watchdog::~Watchdog() {
    {
        const std::lock_guard lock(mutex_);
        done_ = true;
    }
    finished_.notify_one();
    // The thread uses the members, so it must end before they are destroyed.
    thread_.join();
}
