// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/ClickProbe.h"

#include "bench/ProcessFigures.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstring>
#include <vector>

namespace {
// How long the watched area must stay unchanged to count as settled, and how long an answer may
// take at all.
constexpr std::int64_t QuietNs = 300'000'000;
constexpr std::int64_t BoundNs = 5'000'000'000;

std::vector<char> Grab(Display* display, const QRect& area) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), area.x(), area.y(), area.width(),
                              area.height(), AllPlanes, ZPixmap);
    if (!image)
        return {};
    std::vector<char> bytes(
        image->data, image->data + static_cast<std::size_t>(image->bytes_per_line) * image->height);
    XDestroyImage(image);
    return bytes;
}

// Waits until the area has not changed for the quiet time; returns its pixels then.
std::vector<char> Settled(Display* display, const QRect& area) {
    std::vector<char> last = Grab(display, area);
    std::int64_t since = MonotonicNanoseconds();
    while (MonotonicNanoseconds() - since < QuietNs / 3) {
        std::vector<char> now = Grab(display, area);
        if (now != last) {
            last = std::move(now);
            since = MonotonicNanoseconds();
        }
    }
    return last;
}
} // namespace

ClickProbe::ClickProbe() {
    ::XInitThreads();
    display_ = ::XOpenDisplay(nullptr);
    int event = 0, error = 0, major = 0, minor = 0;
    if (display_ && !XTestQueryExtension(display_, &event, &error, &major, &minor)) {
        ::XCloseDisplay(display_);
        display_ = nullptr;
    }
    if (display_)
        thread_ = std::thread([this] { Run(); });
}

ClickProbe::~ClickProbe() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable())
        thread_.join();
    if (display_)
        ::XCloseDisplay(display_);
}

void ClickProbe::Measure(const Input& input, std::function<void(Result)> done) {
    {
        std::lock_guard lock(mutex_);
        pending_ = input;
        done_ = std::move(done);
    }
    wake_.notify_all();
}

void ClickProbe::Run() {
    for (;;) {
        Input input;
        std::function<void(Result)> done;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stop_ || pending_.has_value(); });
            if (stop_)
                return;
            input = *pending_;
            pending_.reset();
            done = std::move(done_);
        }
        const Result result = Perform(input);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [done, result] { done(result); }, Qt::QueuedConnection);
    }
}

ClickProbe::Result ClickProbe::Perform(const Input& input) {
    Display* d = display_;
    unsigned keycode = 0;
    if (input.click) {
        // The pointer arrives first, and the button is pressed, each with what it repaints
        // (hover, the pressed look); the clock starts at the release, which runs the click.
        XTestFakeMotionEvent(d, -1, input.click->x(), input.click->y(), CurrentTime);
        XFlush(d);
        Settled(d, input.watch);
        XTestFakeButtonEvent(d, 1, True, CurrentTime);
        XFlush(d);
    } else {
        keycode = XKeysymToKeycode(d, XStringToKeysym(input.key.c_str()));
    }
    const std::vector<char> before = Settled(d, input.watch);
    const std::int64_t start = MonotonicNanoseconds();
    if (input.click) {
        XTestFakeButtonEvent(d, 1, False, CurrentTime);
    } else {
        // A keystroke: held longer, the key would repeat.
        XTestFakeKeyEvent(d, keycode, True, CurrentTime);
        XTestFakeKeyEvent(d, keycode, False, CurrentTime);
    }
    XFlush(d);

    Result result;
    std::vector<char> last = before;
    std::int64_t lastChange = 0;
    for (;;) {
        const std::int64_t now = MonotonicNanoseconds();
        if (now - start > BoundNs || (lastChange != 0 && now - lastChange > QuietNs))
            break;
        std::vector<char> image = Grab(d, input.watch);
        const std::int64_t seen = MonotonicNanoseconds();
        if (image != last) {
            if (result.firstMs < 0)
                result.firstMs = (seen - start) / 1e6;
            result.lastMs = (seen - start) / 1e6;
            lastChange = seen;
            last = std::move(image);
        }
    }
    return result;
}
