// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/TCanvas.h"
#include "ui/TControl.h"

#include <functional>
#include <string>

class PaintBoxWidget;

// A drawing area of its own inside a form. Its canvas is drawn whole by the owner's OnPaint
// whenever Invalidate is called, so what it shows never depends on the form's retained drawings
// (which covering windows wipe). The canvas may be larger than the box: the box then shows the
// part whose top-left corner is the view origin, and mouse positions come in canvas coordinates.
class TPaintBox : public TControl {
  public:
    TPaintBox(TForm* owner, const std::string& name);
    ~TPaintBox() override;

    TCanvas* Canvas() { return &canvas_; }
    // The canvas size; the box's own size while none is set.
    void SetCanvasSize(int width, int height);
    void SetViewOrigin(int left, int top);
    int ViewLeft() const { return viewLeft_; }
    int ViewTop() const { return viewTop_; }

    // Wipes the canvas and runs OnPaint to draw it again.
    void Invalidate();

    std::function<void(TCanvas&)> OnPaint;
    // Positions in canvas coordinates; OnMouseMove runs while the left button is held.
    std::function<void(int x, int y)> OnMouseDown;
    std::function<void(int x, int y)> OnMouseMove;
    std::function<void(int x, int y)> OnMouseUp;

    // What a user does, for tests and scripted sessions: the same path as real input.
    void UserPress(int x, int y);
    void UserDrag(int x, int y);
    void UserRelease(int x, int y);

  private:
    friend class PaintBoxWidget;
    void BoundsChanged() override;
    void SyncCanvasSize();

    PaintBoxWidget* box_;
    TCanvas canvas_;
    int canvasWidth_ = 0;
    int canvasHeight_ = 0;
    int viewLeft_ = 0;
    int viewTop_ = 0;
};
