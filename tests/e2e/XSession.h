// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

struct _XDisplay;

// A real X display for end-to-end tests: a private Xvfb, optionally the openbox window manager,
// the program started on it, and real input through the XTEST extension.
class XSession {
  public:
    enum class WindowManager { None, Openbox };

    // The screen is as large as the given size; the high-DPI test needs room for windows drawn
    // at twice their size.
    explicit XSession(WindowManager manager, QSize screen = QSize(1280, 1024));
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    bool Ready() const { return display_ != nullptr; }
    const std::string& DisplayName() const { return displayName_; }

    // Starts a program on the display, in the given folder; its error output goes to the log
    // file when one is named.
    bool Start(const std::string& program, const std::string& folder,
               const std::string& errorLog = {});
    // The same with arguments: the program first.
    bool Start(const std::vector<std::string>& command, const std::string& folder,
               const std::string& errorLog = {});
    bool ProgramRunning();
    // How the program ended, as waitpid reports it, once ProgramRunning has said it ended.
    int ExitStatus() const { return exitStatus_; }

    // A window of the display that is mapped and has a title.
    struct Mapped {
        unsigned long id;
        std::string title;
        QRect client;
        QRect frame;
    };
    std::vector<Mapped> VisibleWindows();

    // The client area of the top-level window with this title, in screen coordinates; an empty
    // rectangle while there is none.
    QRect FindWindow(const std::string& title);
    // The same window's outer bounds: the client area with the frame the window manager reports.
    QRect FindFrame(const std::string& title);
    QRect WaitForWindow(const std::string& title,
                        std::chrono::milliseconds bound = std::chrono::seconds(20));
    bool WaitForNoWindow(const std::string& title,
                         std::chrono::milliseconds bound = std::chrono::seconds(20));
    // Waits until the condition holds, checking between short sleeps; false when the bound passed.
    bool WaitUntil(const std::function<bool()>& condition,
                   std::chrono::milliseconds bound = std::chrono::seconds(20));
    // Whether the condition holds at every check for the whole time given: for what must not
    // change, such as a branch that a late activation might close. False at the first miss.
    bool StaysFor(const std::function<bool()>& condition, std::chrono::milliseconds time);

    // The class part of the window's WM_CLASS (what desktop shells match launchers by), and
    // whether the window carries an icon (_NET_WM_ICON).
    std::string WindowClass(const std::string& title);
    bool HasIcon(const std::string& title);
    // Asks the window manager to close the window, as its close box does.
    void CloseWindow(const std::string& title);

    void Click(QPoint screen);
    void PressKey(const char* keysym);
    // Finer input for random sessions.
    void MovePointer(QPoint screen);
    void Button(int button, bool down);
    void Key(const char* keysym, bool down);

    _XDisplay* Display() const { return display_; }
    QImage Grab();
    // Only the given screen rectangle: quick enough to poll while waiting for a repaint.
    QImage Grab(const QRect& area);
    QColor Pixel(QPoint screen);

  private:
    void Collect(unsigned long window, std::vector<unsigned long>& out);
    QMargins FrameExtents(unsigned long window);
    // The viewable window with this title, or 0.
    unsigned long Lookup(const std::string& title);
    std::string Title(unsigned long window);

    _XDisplay* display_ = nullptr;
    std::string displayName_;
    int xvfb_ = -1;
    int manager_ = -1;
    int program_ = -1;
    int exitStatus_ = 0;
};
