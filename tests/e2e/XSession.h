// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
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

    // Starts a program on the display, in the given folder.
    bool Start(const std::string& program, const std::string& folder);
    // The same with arguments: the program first.
    bool Start(const std::vector<std::string>& command, const std::string& folder);
    bool ProgramRunning();

    // The client area of the top-level window with this title, in screen coordinates; an empty
    // rectangle while there is none.
    QRect FindWindow(const std::string& title);
    QRect WaitForWindow(const std::string& title,
                        std::chrono::milliseconds bound = std::chrono::seconds(20));
    bool WaitForNoWindow(const std::string& title,
                         std::chrono::milliseconds bound = std::chrono::seconds(20));
    // Waits until the condition holds, checking between short sleeps; false when the bound passed.
    bool WaitUntil(const std::function<bool()>& condition,
                   std::chrono::milliseconds bound = std::chrono::seconds(20));

    // The class part of the window's WM_CLASS (what desktop shells match launchers by), and
    // whether the window carries an icon (_NET_WM_ICON).
    std::string WindowClass(const std::string& title);
    bool HasIcon(const std::string& title);

    void Click(QPoint screen);
    void PressKey(const char* keysym);
    QImage Grab();
    // Only the given screen rectangle: quick enough to poll while waiting for a repaint.
    QImage Grab(const QRect& area);
    QColor Pixel(QPoint screen);

  private:
    void Collect(unsigned long window, std::vector<unsigned long>& out);
    std::string Title(unsigned long window);
    unsigned long WindowNamed(const std::string& title);

    _XDisplay* display_ = nullptr;
    std::string displayName_;
    int xvfb_ = -1;
    int manager_ = -1;
    int program_ = -1;
};
