// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TScreen.h"

#include "ui/CaptionBatch.h"
#include "ui/FormWindow.h"
#include "ui/ScreenBoxOf.h"
#include "ui/TForm.h"

#include <QApplication>
#include <QMouseEvent>

#include <algorithm>

// Keeps the shown forms in one vector from back to front, with a pointer to the active one, and
// activates forms from its own calls instead of trusting each focus event. Activate is the one
// place that runs OnActivate; showing, hiding and a user's press reach it after updating the
// stacking order. A focus request sets expectingEcho_, and until the active form's own event
// clears it, events for other forms are ignored.
TScreen& Screen() {
    static TScreen screen;
    return screen;
}

TScreen::TScreen() = default;

void TScreen::Register(Badge<TForm>, TForm* form) {
    forms_.push_back(form);
    // Without an application yet, the filter waits for a later registration.
    if (!filterInstalled_ && qApp) {
        qApp->installEventFilter(this);
        filterInstalled_ = true;
    }
}

void TScreen::Unregister(Badge<TForm>, TForm* form) {
    // The lists hold plain pointers, so a form must leave them before it dies; no other form is
    // activated here.
    std::erase(forms_, form);
    std::erase(shown_, form);
    if (active_ == form)
        active_ = nullptr;
    if (mainForm_ == form)
        mainForm_ = nullptr;
}

bool TScreen::IsShown(const TForm* form) const {
    return std::find(shown_.begin(), shown_.end(), form) != shown_.end();
}

void TScreen::Raise(TForm* form) {
    // Erasing first keeps a form from being listed twice: raising A in {A, B, C} gives {B, C, A}.
    std::erase(shown_, form);
    shown_.push_back(form);
    static const bool canRaise = QGuiApplication::platformName() != QLatin1String("offscreen");
    if (canRaise)
        form->window_->raise();
}

void TScreen::RequestSystemFocus() {
    if (!active_)
        return;
    expectingEcho_ = true;
    active_->window_->activateWindow();
}

void TScreen::Activate(TForm* form) {
    // Set before the handler runs, so that OnActivate already sees the new ActiveForm.
    active_ = form;
    RequestSystemFocus();
    if (form->OnActivate)
        form->OnActivate();
}

void TScreen::ShowForm(Badge<TForm>, TForm* form) {
    const bool wasShown = IsShown(form);
    if (!wasShown) {
        form->ApplyBounds();
        form->window_->show();
    }
    Raise(form);
    // An accessory leaves the keyboard with the active form.
    if (form->Role() == FormRole::Window && active_ != form)
        Activate(form);
    else
        RequestSystemFocus();
    if (!wasShown)
        form->VisibilityChanged(true);
}

void TScreen::Hide(TForm* form) {
    if (!IsShown(form))
        return;
    const QRect hidden = form->Bounds();
    std::erase(shown_, form);
    form->window_->hide();
    form->Hidden({});
    // What the hidden window covered repaints, and drawings do not survive a repaint. Under a
    // scale factor two windows put at the same place come back up to a pixel apart.
    form->canvas_.Wipe();
    for (TForm* other : shown_)
        if (LiesWithin(ScreenBoxOf(other->Bounds()), ScreenBoxOf(hidden), PlacementTolerance))
            other->canvas_.Wipe();
    if (active_ == form) {
        active_ = nullptr;
        const auto top = std::find_if(shown_.rbegin(), shown_.rend(), [](const TForm* other) {
            return other->Role() == FormRole::Window;
        });
        if (top != shown_.rend())
            Activate(*top);
    }
    form->VisibilityChanged(false);
}

void TScreen::CloseForm(Badge<TForm>, TForm* form) {
    // The loop walks a copy, since a handler may show or hide forms and change shown_.
    if (form == mainForm_) {
        // Ending the program closes every form: each shown one with unsaved work may refuse.
        for (TForm* other : std::vector<TForm*>(shown_))
            if (other != form && other->OnCloseQuery && !other->OnCloseQuery())
                return;
        if (OnTerminate)
            OnTerminate();
        else
            QCoreApplication::quit();
        return;
    }
    if (form->OnCloseQuery && !form->OnCloseQuery())
        return;
    Hide(form);
}

void TScreen::CoverWipe(TForm* caller, const QRect& cover) {
    if (caller)
        caller->canvas_.Wipe();
    for (TForm* form : shown_)
        if (form->Bounds().intersects(cover))
            form->canvas_.Wipe();
}

void TScreen::BeginModal(Badge<TModalScope>) {
    // The windows under a modal box repaint while it shows.
    CaptionBatch::Settle();
    ++modalDepth_;
}

void TScreen::EndModal(Badge<TModalScope>) {
    if (modalDepth_ > 0)
        --modalDepth_;
    // Focus returns without Activate, hence without OnActivate.
    RequestSystemFocus();
}

void TScreen::ActivateByUser(TForm* form) {
    Raise(form);
    if (form->Role() == FormRole::Accessory)
        return;
    Activate(form);
}

void TScreen::SystemActivated(Badge<FormWindow>, TForm* form) {
    if (form == active_) {
        expectingEcho_ = false;
        return;
    }
    // After B is shown over A, a late event for A stops here; once B's own has come, A's counts as
    // the user's.
    if (expectingEcho_ || modalDepth_ > 0 || !IsShown(form))
        return;
    ActivateByUser(form);
}

bool TScreen::eventFilter(QObject* watched, QEvent* event) {
    // A press on another window of the program is the user bringing it forward, whatever the
    // window manager reports about focus afterwards.
    if (event->type() == QEvent::MouseButtonPress && modalDepth_ == 0 && watched->isWidgetType()) {
        // The press may land on a child widget, so its top-level window is looked up; the cast
        // gives null for windows of other kinds.
        auto* window = dynamic_cast<FormWindow*>(static_cast<QWidget*>(watched)->window());
        if (window && window->Form() != active_ && IsShown(window->Form()))
            ActivateByUser(window->Form());
    }
    return QObject::eventFilter(watched, event);
}
