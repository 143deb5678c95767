// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TControl.h"

#include "ui/TForm.h"

#include <QWidget>

// Places a Qt widget in its form's client area and passes bounds, state and accessible texts on to
// it. The single-value setters fill in the other three bounds from the getters and go through
// SetBounds. Getters and SetBounds call SettleBounds first, so a put-off measurement is never read
// or compared stale.
TControl::TControl(TForm* owner, const std::string& name, QWidget* widget)
    : name_(name), widget_(widget) {
    widget_->setParent(owner->ClientWidget());
    widget_->setObjectName(QString::fromStdString(name));
    // Must follow setParent, which hides the widget.
    widget_->show();
}

TControl::~TControl() = default;

int TControl::Left() const {
    SettleBounds();
    return widget_->x();
}
int TControl::Top() const {
    SettleBounds();
    return widget_->y();
}
int TControl::Width() const {
    SettleBounds();
    return widget_->width();
}
int TControl::Height() const {
    SettleBounds();
    return widget_->height();
}

void TControl::SetLeft(int left) {
    SetBounds(left, Top(), Width(), Height());
}
void TControl::SetTop(int top) {
    SetBounds(Left(), top, Width(), Height());
}
void TControl::SetWidth(int width) {
    SetBounds(Left(), Top(), width, Height());
}
void TControl::SetHeight(int height) {
    SetBounds(Left(), Top(), Width(), height);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    SettleBounds();
    // Negative sizes become 0: a width of -5 gives an empty control.
    const QRect bounds(left, top, qMax(0, width), qMax(0, height));
    // Unchanged bounds end here, so BoundsChanged runs only after a real change.
    if (widget_->geometry() == bounds)
        return;
    widget_->setGeometry(bounds);
    BoundsChanged();
}

void TControl::SetVisible(bool visible) {
    // Kept apart from the widget, whose isVisible is also false while its form is hidden.
    visible_ = visible;
    widget_->setVisible(visible);
}

// Also false while a parent widget is disabled.
bool TControl::Enabled() const {
    return widget_->isEnabled();
}

void TControl::SetEnabled(bool enabled) {
    widget_->setEnabled(enabled);
}

void TControl::SetAccessibleText(const std::string& text) {
    if (!named_)
        widget_->setAccessibleName(QString::fromStdString(text));
}

void TControl::SetAccessibleName(const std::string& name) {
    // Never reset, so later SetAccessibleText calls do nothing.
    named_ = true;
    widget_->setAccessibleName(QString::fromStdString(name));
}

void TControl::SetAccessibleDescription(const std::string& description) {
    widget_->setAccessibleDescription(QString::fromStdString(description));
}

void TControl::SetHint(const std::string& hint) {
    widget_->setToolTip(QString::fromStdString(hint));
}
