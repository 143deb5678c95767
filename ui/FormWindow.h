// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <cstddef>
#include <vector>

class TForm;

// The Qt window behind a TForm: paints the background and the form's retained drawings, and
// passes the window system's close, move, resize and activation events to the toolkit.
class FormWindow : public QWidget {
  public:
    explicit FormWindow(TForm* form);
    ~FormWindow() override;

    TForm* Form() const { return form_; }

    // Gives the hidden window's native window and its compositing back to the window system; the
    // next show makes them again, for what the window then holds.
    void ReleaseNativeWindow();

  protected:
    bool event(QEvent* event) override;
    // Tab and Shift+Tab visit the visible controls in reading order, whatever order the window
    // created them in and however its activation has laid them out since.
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The right button on the form's background, its drawings or a control that has no menu of
    // its own opens the form's menu, if anything has put items in it.
    void contextMenuEvent(QContextMenuEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // The window manager frames a window without moving it when it is placed with its frame in
    // mind: the frame's report arrives only with the native window's own events.
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    // The controls that Tab visits, the widget of each that takes the focus, and the order of
    // the visits as indices into both.
    struct TabChain {
        std::vector<QWidget*> controls;
        std::vector<QWidget*> stops;
        std::vector<std::size_t> order;
    };
    TabChain Chain() const;

    TForm* form_;
    class FocusRing* focusRing_;
};
