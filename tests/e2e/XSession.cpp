// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/e2e/XSession.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {
// Windows come and go while the tests walk the window tree; a request about a window that has
// just gone fails, and must not end the test process as Xlib's default handler would.
int IgnoreXError(Display*, XErrorEvent*) {
    // Xlib ignores the value returned here. Returning at all is what lets the failed call go on
    // and report failure through its own result.
    return 0;
}

// Runs argv[0], found through PATH, in a child process and returns its pid, or -1 when the fork
// fails. A failed chdir or exec is not reported to the caller: the child then ends with status
// 127, which shows only once it is waited for. An empty display or folder leaves the inherited one
// in place.
int Spawn(const std::vector<std::string>& argv, const std::string& display,
          const std::string& folder, int keepFd = -1, const std::string& errorLog = {}) {
    const pid_t pid = ::fork();
    // The parent leaves here. What follows runs in the child, which must end by exec or _exit so
    // that it never returns into the test's own code.
    if (pid != 0)
        return pid;
    if (!folder.empty() && ::chdir(folder.c_str()) != 0)
        ::_exit(127);
    // With the next two variables gone, a Qt program cannot follow the caller's platform choice or
    // Wayland session instead of this display.
    if (!display.empty())
        ::setenv("DISPLAY", display.c_str(), 1);
    ::unsetenv("QT_QPA_PLATFORM");
    ::unsetenv("WAYLAND_DISPLAY");
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 0);
    // When the descriptor to keep is 1 itself, redirecting standard output would replace it.
    if (keepFd != 1)
        ::dup2(null, 1);
    if (!errorLog.empty()) {
        // Appending keeps what an earlier start wrote to the same log. If the file cannot be
        // opened, the child keeps the inherited error output.
        const int log = ::open(errorLog.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (log >= 0)
            ::dup2(log, 2);
    }
    // A fork copies the parent's open descriptors, such as the read end of the display pipe or the
    // X connection. The kept one must stay open under the same number, since the command line
    // names it.
    for (int fd = 3; fd < 256; ++fd)
        if (fd != keepFd)
            ::close(fd);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    // execvp finds the end of the arguments by this null pointer.
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    ::_exit(127);
}

// Ends a child and reaps it: a polite SIGTERM first, then SIGKILL after about 200 × 10 ms = 2 s.
// The pid is set to -1 through the reference, so a second call does nothing and a number the
// system may have given to another process is not signalled.
void Stop(int& pid) {
    // To kill, 0 means the caller's own process group and -1 every process it may signal, so
    // neither may get through.
    if (pid <= 0)
        return;
    ::kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (::waitpid(pid, nullptr, WNOHANG) == pid) {
            pid = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    pid = -1;
}
} // namespace

// Brings up the server, the connection and the window manager in that order, as each needs the one
// before. An early return leaves display_ null, which is what Ready reports.
XSession::XSession(WindowManager manager, QSize screen) {
    int fds[2];
    if (::pipe(fds) != 0)
        return;
    const std::string size =
        std::to_string(screen.width()) + "x" + std::to_string(screen.height()) + "x24";
    // With -displayfd the server picks a free display number itself and writes it to the pipe, so
    // sessions running side by side do not clash.
    xvfb_ = Spawn(
        {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", size, "-nolisten", "tcp"},
        "", "", fds[1]);
    ::close(fds[1]);
    // The parent's write end is closed by now, so a server that dies before writing gives end of
    // file instead of blocking the read. "99" and a newline give the display name ":99".
    std::string number;
    char c;
    while (::read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    ::close(fds[0]);
    if (number.empty())
        return;
    displayName_ = ":" + number;
    // The handler belongs to the whole process, not to this one connection.
    XSetErrorHandler(IgnoreXError);
    display_ = XOpenDisplay(displayName_.c_str());
    if (display_ && manager == WindowManager::Openbox) {
        manager_ = Spawn({"openbox", "--sm-disable"}, displayName_, "");
        // The manager is running once it owns the screen's window manager selection.
        const Atom selection = XInternAtom(display_, "WM_S0", False);
        // The condition asks for the selection's owner afresh each time; the wait ends at
        // WaitUntil's default bound of 20 seconds.
        WaitUntil([&] { return XGetSelectionOwner(display_, selection) != None; });
    }
}

// Clients go before their server. The connection must be closed before Xvfb stops, because Xlib by
// default ends the process when it loses its server.
XSession::~XSession() {
    Stop(program_);
    Stop(manager_);
    if (display_)
        XCloseDisplay(display_);
    Stop(xvfb_);
}

bool XSession::Start(const std::string& program, const std::string& folder,
                     const std::string& errorLog) {
    // Naming the vector type selects the overload that takes a command with arguments.
    return Start(std::vector<std::string>{program}, folder, errorLog);
}

bool XSession::Start(const std::vector<std::string>& command, const std::string& folder,
                     const std::string& errorLog) {
    program_ = Spawn(command, displayName_, folder, -1, errorLog);
    // True means only that the fork worked. A program that could not be executed is noticed later,
    // by ProgramRunning.
    return program_ > 0;
}

bool XSession::ProgramRunning() {
    if (program_ <= 0)
        return false;
    // With WNOHANG the result is 0 while the child runs and its pid once it has ended; that call
    // also reaps it and fills exitStatus_. Setting program_ to -1 then keeps later calls and the
    // destructor away from the old pid.
    if (::waitpid(program_, &exitStatus_, WNOHANG) == program_) {
        program_ = -1;
        return false;
    }
    return true;
}

std::string XSession::Title(unsigned long window) {
    const Atom netName = XInternAtom(display_, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::string title;
    // The length counts 32-bit units, so at most 4096 bytes are read. A property that is missing
    // or of another type than UTF8_STRING leaves the title empty.
    if (XGetWindowProperty(display_, window, netName, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success &&
        data) {
        title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    return title;
}

// Appends the window's descendants, each parent before its children, but not the window itself.
// The walk has to go deep because a window manager may put a client inside a frame window, where
// it is no longer a direct child of the root.
void XSession::Collect(unsigned long window, std::vector<unsigned long>& out) {
    Window root, parent;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display_, window, &root, &parent, &children, &count))
        return;
    for (unsigned int i = 0; i < count; ++i) {
        out.push_back(children[i]);
        Collect(children[i], out);
    }
    if (children)
        XFree(children);
}

// When several windows share a title, the first in Collect's order wins.
unsigned long XSession::Lookup(const std::string& title) {
    std::vector<unsigned long> windows;
    Collect(DefaultRootWindow(display_), windows);
    for (unsigned long w : windows) {
        XWindowAttributes attributes{};
        // IsViewable also requires every ancestor to be mapped, so a client inside an unmapped
        // frame is passed over.
        if (!XGetWindowAttributes(display_, w, &attributes) || attributes.map_state != IsViewable)
            continue;
        if (Title(w) == title)
            return w;
    }
    return 0;
}

QRect XSession::FindWindow(const std::string& title) {
    const unsigned long w = Lookup(title);
    XWindowAttributes attributes{};
    // The window can vanish between the lookup and this request; the result is then empty, as if
    // it had not been found.
    if (!w || !XGetWindowAttributes(display_, w, &attributes))
        return {};
    int x = 0, y = 0;
    Window child;
    // The position in the attributes is relative to the parent, which may be a frame. Translating
    // the window's own corner gives screen coordinates.
    XTranslateCoordinates(display_, w, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return QRect(x, y, attributes.width, attributes.height);
}

// Gives zero margins when the property is not set, so the frame then equals the client area.
QMargins XSession::FrameExtents(unsigned long window) {
    const Atom extents = XInternAtom(display_, "_NET_FRAME_EXTENTS", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    QMargins frame;
    if (XGetWindowProperty(display_, window, extents, 0, 4, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data) {
        if (count == 4 && format == 32) {
            // Xlib returns 32-bit items as longs. The property's order is left, right, top,
            // bottom, but QMargins takes left, top, right, bottom: 1, 2, 20, 5 becomes QMargins(1,
            // 20, 2, 5).
            const auto* v = reinterpret_cast<const long*>(data);
            frame = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
        }
        XFree(data);
    }
    return frame;
}

QRect XSession::FindFrame(const std::string& title) {
    const QRect client = FindWindow(title);
    const unsigned long w = Lookup(title);
    if (client.isEmpty() || !w)
        return {};
    return client.marginsAdded(FrameExtents(w));
}

std::vector<XSession::Mapped> XSession::VisibleWindows() {
    std::vector<unsigned long> windows;
    Collect(DefaultRootWindow(display_), windows);
    std::vector<Mapped> found;
    for (unsigned long w : windows) {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display_, w, &attributes) || attributes.map_state != IsViewable)
            continue;
        std::string title = Title(w);
        if (title.empty())
            continue;
        int x = 0, y = 0;
        Window child;
        XTranslateCoordinates(display_, w, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
        const QRect client(x, y, attributes.width, attributes.height);
        found.push_back({w, std::move(title), client, client.marginsAdded(FrameExtents(w))});
    }
    return found;
}

void XSession::CloseWindow(const std::string& title) {
    const unsigned long w = Lookup(title);
    if (!w)
        return;
    // The request names the client window but is sent to the root with the substructure masks,
    // which is how a window manager receives it. With no manager running, nothing acts on it.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = w;
    event.xclient.message_type = XInternAtom(display_, "_NET_CLOSE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = CurrentTime;
    event.xclient.data.l[1] = 2; // from a pager: the user's own request
    XSendEvent(display_, DefaultRootWindow(display_), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display_);
}

std::string XSession::WindowClass(const std::string& title) {
    const unsigned long w = Lookup(title);
    XClassHint hint{};
    if (w == 0 || !XGetClassHint(display_, w, &hint))
        return {};
    // The name is copied because Xlib's strings are freed next.
    std::string name = hint.res_class ? hint.res_class : "";
    XFree(hint.res_name);
    XFree(hint.res_class);
    return name;
}

bool XSession::HasIcon(const std::string& title) {
    const unsigned long w = Lookup(title);
    if (w == 0)
        return false;
    Atom type;
    int format;
    unsigned long count = 0, after;
    unsigned char* data = nullptr;
    // Four units are enough to tell whether there is an icon; the data is only counted, not
    // decoded.
    const bool read =
        XGetWindowProperty(display_, w, XInternAtom(display_, "_NET_WM_ICON", False), 0, 4, False,
                           AnyPropertyType, &type, &format, &count, &after, &data) == Success;
    if (data)
        XFree(data);
    return read && count > 0;
}

bool XSession::WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds bound) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (std::chrono::steady_clock::now() < end) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // This last check catches a condition that came true during the final sleep, and makes the
    // condition run at least once even with a bound of zero.
    return condition();
}

// The condition is sampled about every 20 ms, so a change that comes and goes between two checks
// is not seen.
bool XSession::StaysFor(const std::function<bool()>& condition, std::chrono::milliseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end) {
        if (!condition())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return condition();
}

QRect XSession::WaitForWindow(const std::string& title, std::chrono::milliseconds bound) {
    QRect found;
    // The assignment inside the condition keeps the last rectangle seen, so a timeout returns an
    // empty one.
    WaitUntil([&] { return !(found = FindWindow(title)).isEmpty(); }, bound);
    return found;
}

bool XSession::WaitForNoWindow(const std::string& title, std::chrono::milliseconds bound) {
    return WaitUntil([&] { return FindWindow(title).isEmpty(); }, bound);
}

void XSession::Click(QPoint screen) {
    // Paced like a person's hand: the pointer arrives, then the button goes down and up.
    XTestFakeMotionEvent(display_, -1, screen.x(), screen.y(), 0);
    // XSync waits until the server has handled the motion, so the pause is counted from the
    // pointer's arrival.
    XSync(display_, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    XTestFakeButtonEvent(display_, 1, True, 0);
    XSync(display_, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    XTestFakeButtonEvent(display_, 1, False, 0);
    XSync(display_, False);
}

void XSession::MovePointer(QPoint screen) {
    // Flushing sends the event without waiting for the server to handle it; requests on one
    // connection still keep their order.
    XTestFakeMotionEvent(display_, -1, screen.x(), screen.y(), 0);
    XFlush(display_);
}

void XSession::Button(int button, bool down) {
    XTestFakeButtonEvent(display_, button, down ? True : False, 0);
    XFlush(display_);
}

// The name, such as "Control_L", is turned into a keysym and then into a key of the server's
// keyboard. A key pressed here stays down until a second call releases it.
void XSession::Key(const char* keysym, bool down) {
    const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(keysym));
    if (code == 0)
        return;
    XTestFakeKeyEvent(display_, code, down ? True : False, 0);
    XFlush(display_);
}

// No modifier is added: for a shortcut, the caller holds the modifier down through Key around this
// call.
void XSession::PressKey(const char* keysym) {
    const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(keysym));
    XTestFakeKeyEvent(display_, code, True, 0);
    XTestFakeKeyEvent(display_, code, False, 0);
    XFlush(display_);
}

QImage XSession::Grab() {
    XWindowAttributes attributes;
    XGetWindowAttributes(display_, DefaultRootWindow(display_), &attributes);
    return Grab(QRect(0, 0, attributes.width, attributes.height));
}

// The area must lie within the screen; otherwise the server refuses the request and the image
// comes back null.
QImage XSession::Grab(const QRect& area) {
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), area.x(), area.y(),
                              area.width(), area.height(), AllPlanes, ZPixmap);
    if (!image)
        return {};
    QImage out(area.width(), area.height(), QImage::Format_RGB32);
    // XGetPixel hides the image's byte order, and the mask keeps the 24 colour bits.
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            out.setPixel(x, y, XGetPixel(image, x, y) & 0xFFFFFF);
    XDestroyImage(image);
    return out;
}

QColor XSession::Pixel(QPoint screen) {
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), screen.x(), screen.y(), 1, 1,
                              AllPlanes, ZPixmap);
    // A point off the screen gives an invalid colour, which equals no real one, so a poll for a
    // colour just goes on.
    if (!image)
        return {};
    const QColor color = QColor::fromRgb(XGetPixel(image, 0, 0) & 0xFFFFFF);
    XDestroyImage(image);
    return color;
}
