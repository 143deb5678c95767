// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/ClickProbe.h"

#include "bench/ProcessFigures.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace {
// How long the watched area must stay unchanged to count as settled, and how long an answer may
// take at all.
constexpr std::int64_t QuietNs = 300'000'000;
constexpr std::int64_t BoundNs = 5'000'000'000;

// How long the probe rests between two looks at the screen, so that the program and the X server
// have the processor to themselves for most of the time while the program answers.
constexpr std::chrono::microseconds Rest{500};

// The watched area's pixels, copied by the X server into memory shared with the probe: a look
// costs the server one copy, and nothing goes through the connection.
class ScreenArea {
  public:
    ScreenArea(Display* display, const QRect& area) : display_(display), area_(area) {
        const int screen = DefaultScreen(display);
        image_ =
            XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen),
                            ZPixmap, nullptr, &shm_, area.width(), area.height());
        if (!image_)
            return;
        shm_.shmid =
            ::shmget(IPC_PRIVATE, static_cast<std::size_t>(image_->bytes_per_line) * image_->height,
                     IPC_CREAT | 0600);
        shm_.shmaddr = image_->data = static_cast<char*>(::shmat(shm_.shmid, nullptr, 0));
        shm_.readOnly = False;
        XShmAttach(display, &shm_);
        XSync(display, False);
        // Gone once both sides have detached.
        ::shmctl(shm_.shmid, IPC_RMID, nullptr);
    }
    ~ScreenArea() {
        if (!image_)
            return;
        XShmDetach(display_, &shm_);
        XSync(display_, False);
        ::shmdt(shm_.shmaddr);
        image_->data = nullptr;
        XDestroyImage(image_);
    }
    ScreenArea(const ScreenArea&) = delete;
    ScreenArea& operator=(const ScreenArea&) = delete;

    // Looks at the area; true when it differs from the last look (the first look always does).
    bool Changed() {
        if (!image_ || !XShmGetImage(display_, DefaultRootWindow(display_), image_, area_.x(),
                                     area_.y(), AllPlanes))
            return false;
        const std::size_t bytes = static_cast<std::size_t>(image_->bytes_per_line) * image_->height;
        if (last_.size() == bytes && std::memcmp(last_.data(), image_->data, bytes) == 0)
            return false;
        last_.assign(image_->data, image_->data + bytes);
        return true;
    }

  private:
    Display* display_;
    QRect area_;
    XImage* image_ = nullptr;
    XShmSegmentInfo shm_{};
    std::vector<char> last_;
};

// Waits until the area has not changed for the quiet time.
void Settle(ScreenArea& screen) {
    screen.Changed();
    std::int64_t since = MonotonicNanoseconds();
    while (MonotonicNanoseconds() - since < QuietNs / 3) {
        std::this_thread::sleep_for(Rest);
        if (screen.Changed())
            since = MonotonicNanoseconds();
    }
}
} // namespace

ClickProbe::ClickProbe() {
    ::XInitThreads();
    display_ = ::XOpenDisplay(nullptr);
    int event = 0, error = 0, major = 0, minor = 0;
    if (display_ && (!XTestQueryExtension(display_, &event, &error, &major, &minor) ||
                     !XShmQueryExtension(display_))) {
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
    ScreenArea screen(d, input.watch);
    unsigned keycode = 0;
    if (input.click) {
        // The pointer arrives first, and the button is pressed, each with what it repaints
        // (hover, the pressed look); the clock starts at the release, which runs the click.
        XTestFakeMotionEvent(d, -1, input.click->x(), input.click->y(), CurrentTime);
        XFlush(d);
        Settle(screen);
        XTestFakeButtonEvent(d, 1, True, CurrentTime);
        XFlush(d);
    } else {
        keycode = XKeysymToKeycode(d, XStringToKeysym(input.key.c_str()));
    }
    Settle(screen);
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
    std::int64_t lastChange = 0;
    for (;;) {
        const std::int64_t now = MonotonicNanoseconds();
        if (now - start > BoundNs || (lastChange != 0 && now - lastChange > QuietNs))
            break;
        std::this_thread::sleep_for(Rest);
        const bool changed = screen.Changed();
        // The change happened after the look before and is counted at the end of this one, so
        // that no figure comes out too small.
        const std::int64_t seen = MonotonicNanoseconds();
        if (changed) {
            if (result.firstMs < 0)
                result.firstMs = (seen - start) / 1e6;
            result.lastMs = (seen - start) / 1e6;
            lastChange = seen;
        }
    }
    return result;
}
