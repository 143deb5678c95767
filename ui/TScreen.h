// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Badge.h"

#include <QObject>
#include <QRect>

#include <functional>

#include <vector>

class FormWindow;
class TApplication;
class TForm;
class TModalScope;

// The toolkit's own account of the windows: which forms are shown, in which stacking order, and
// which one is active. Activation handlers run from here, once per activation, so that the
// program's sequences do not depend on when a window manager reports focus. The window system's
// late activation events count only when no show, hide or modal box of the toolkit caused them,
// that is, when the user brought another window forward. The hooks that take a Badge are the
// toolkit's own: forms, the application, the modal boxes and the forms' windows call them.
class TScreen : public QObject {
  public:
    TScreen();

    void Register(Badge<TForm>, TForm* form);
    void Unregister(Badge<TForm>, TForm* form);
    void SetMainForm(Badge<TApplication>, TForm* form) { mainForm_ = form; }
    TForm* MainForm() const { return mainForm_; }

    void ShowForm(Badge<TForm>, TForm* form);
    void HideForm(Badge<TForm>, TForm* form) { Hide(form); }
    void CloseForm(Badge<TForm>, TForm* form);
    bool IsShown(const TForm* form) const;
    TForm* ActiveForm() const { return active_; }
    // Shown forms from the back to the front.
    const std::vector<TForm*>& StackingOrder() const { return shown_; }

    // Wipes the drawings of the caller and of every shown form that the cover rectangle meets,
    // as if a blank window had been shown over them and hidden again.
    void CoverWipe(TForm* caller, const QRect& cover);

    // Message and input boxes: no activation handler runs when they close.
    void BeginModal(Badge<TModalScope>);
    void EndModal(Badge<TModalScope>);

    // What closing the main form does: ends the message loop, unless a test watches instead.
    std::function<void()> OnTerminate;

    // From the forms' windows: the window system made the form's window active.
    void SystemActivated(Badge<FormWindow>, TForm* form);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Hide(TForm* form);
    void Activate(TForm* form);
    void ActivateByUser(TForm* form);
    void Raise(TForm* form);
    void RequestSystemFocus();

    std::vector<TForm*> forms_;
    std::vector<TForm*> shown_;
    TForm* active_ = nullptr;
    TForm* mainForm_ = nullptr;
    int modalDepth_ = 0;
    bool expectingEcho_ = false;
    bool filterInstalled_ = false;
};

TScreen& Screen();
