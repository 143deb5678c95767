// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

struct _XDisplay;

// Click to screen, as a user meets it: an X client of its own, on a thread of its own, presses a
// mouse button or a key through the XTEST extension and polls the screen until the watched area
// has changed and then stayed unchanged for a while. The X server delivers the input to the
// program like any other; the program's UI thread stays in its event loop meanwhile.
class ClickProbe {
  public:
    struct Input {
        // A left click at this screen point, or else a press of this key (an X keysym name).
        std::optional<QPoint> click;
        std::string key;
        // The screen area where the answer shows.
        QRect watch;
    };
    // From the release of the button (or the keystroke) to the first and to the last
    // change of the watched area; negative when nothing changed within the bound.
    struct Result {
        double firstMs = -1;
        double lastMs = -1;
    };

    ClickProbe();
    ~ClickProbe();
    bool Ready() const { return display_ != nullptr; }

    // Measures one input on the probe's thread and calls done on the UI thread afterwards.
    void Measure(const Input& input, std::function<void(Result)> done);

  private:
    void Run();
    Result Perform(const Input& input);

    _XDisplay* display_ = nullptr;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Input> pending_;
    std::function<void(Result)> done_;
    bool stop_ = false;
};
