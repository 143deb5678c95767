// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Badge.h"
#include "ui/Signal.h"
#include "ui/TCanvas.h"

#include <QMargins>
#include <QRect>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class FormWindow;
class QWidget;
class TControl;
class TPopupMenu;
class TScreen;

// What showing a form does to the toolkit's activation: a window becomes the active form; an
// accessory (a companion beside another form) comes to the front without taking activation, is
// never the active form (a click in it leaves the active form's activation alone), and its hiding
// activates nothing.
enum class FormRole { Window, Accessory };

// A top-level window of the program. Left and Top are screen coordinates, Width and Height the
// outer size with the frame; controls are placed in the client area. Show, Hide and Close go
// through the screen, which keeps the stacking order, runs activation handlers and wipes drawings.
class TForm {
  public:
    explicit TForm(const std::string& name);
    virtual ~TForm();
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    const std::string& Name() const { return name_; }
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    void SetBounds(int left, int top, int width, int height);
    QRect Bounds() const { return QRect(left_, top_, width_, height_); }
    int ClientWidth() const;
    int ClientHeight() const;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    bool Visible() const;
    void Show();
    void Hide();
    // Closing the main form ends the program; closing any other form hides it.
    void Close();

    TCanvas* Canvas() { return &canvas_; }
    // The form's right-button menu, empty until something adds an item.
    TPopupMenu* PopupMenu();

    // Runs every time the form becomes the active form.
    std::function<void()> OnActivate;
    // Told true when the form is shown (after being hidden) and false when it is hidden, after the
    // toolkit has done what showing or hiding does.
    Signal<bool> VisibilityChanged;

    FormRole Role() const { return role_; }
    void SetRole(FormRole role);
    // The form an accessory belongs to: window managers keep the accessory above it.
    TForm* Owner() const { return owner_; }
    void SetOwner(TForm* owner);
    // Runs when Escape is pressed in the form (a back button's click, or Close); none by default.
    std::function<void()> OnEscape;

    // Tab visits the followers right after their leader, in reading order among themselves,
    // wherever the layout puts them (a branch's buttons after the button that opens it).
    void SetTabGroup(TControl* leader, const std::vector<TControl*>& followers);

    // Asked before the form closes, by the user or by code, and before the program ends while
    // the form is shown: false keeps it open (and the program running).
    std::function<bool()> OnCloseQuery;
    // Runs when the client area has a new size: set by the program, by the user, or when the
    // window manager's frame becomes known.
    std::function<void()> OnResize;
    // Runs when the mouse wheel turns over the form where no control takes the turn itself, with
    // the turn in eighths of a degree (a notch is 120), positive away from the user and right.
    std::function<void(int dx, int dy)> OnMouseWheel;
    // Runs when the keyboard focus moves to a control of the form, with the control's bounds in
    // the client area: a form that scrolls its content brings the control into view.
    std::function<void(const QRect& bounds)> OnFocusMoved;

    // Runs the handler when the keys (in QKeySequence's text form, "Ctrl+Z") are pressed
    // anywhere in the form, unless the focused control uses them itself (Delete in an edit box).
    void AddShortcut(const std::string& keys, std::function<void()> handler);

    QWidget* ClientWidget() const;

    // The frame that the window manager last put around a window of the program; none before
    // the first is framed. Other windows of the program (its message boxes) are placed with it
    // in mind until their own frame is known.
    static QMargins KnownFrame();

    // The screen's hook: the form has just been hidden; its controls are told.
    void Hidden(Badge<TScreen>);

  protected:
    template <class T> T* Make(const std::string& name) {
        auto control = std::make_unique<T>(this, name);
        T* raw = control.get();
        controls_.push_back(std::move(control));
        return raw;
    }

  private:
    friend class FormWindow;
    friend class TScreen;
    void ApplyBounds();
    // Where the client area goes for the form's bounds and its frame.
    QRect ClientRect() const;
    void SystemMovedOrResized();
    void SyncCanvasSize();

    std::string name_;
    std::string caption_;
    FormRole role_ = FormRole::Window;
    TForm* owner_ = nullptr;
    FormWindow* window_;
    TCanvas canvas_;
    std::vector<std::unique_ptr<TControl>> controls_;
    // Follower widget and leader widget of every tab group.
    std::vector<std::pair<const QWidget*, const QWidget*>> tabLeaders_;
    std::unique_ptr<TPopupMenu> popupMenu_;
    int left_ = 0, top_ = 0, width_ = 320, height_ = 240;
    QMargins frame_;
    bool applying_ = false;
    // The client area last asked of the window system, and how often the window has been put
    // back there since.
    QRect requested_;
    int retries_ = 0;
};
