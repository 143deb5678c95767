// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TLabel.h"

#include "ui/CaptionBatch.h"
#include "ui/FirstEvent.h"

#include <QLabel>

// Shows a plain-text caption and keeps the control's size in step with it. A new caption or font
// size calls Fit, which measures a visible label at once unless a CaptionBatch is open. Otherwise
// fitPending_ stays set until the batch, the first show or SettleBounds calls Measure, which
// clears it.
TLabel::TLabel(TForm* owner, const std::string& name)
    : TControl(owner, name, new QLabel), label_(static_cast<QLabel*>(Widget())) {
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setFocusPolicy(Qt::NoFocus);
    Fit();
}

void TLabel::SetCaption(const std::string& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    label_->setText(QString::fromStdString(caption));
    SetAccessibleText(caption);
    if (focusControl_)
        focusControl_->SetAccessibleName(caption);
    Fit();
}

void TLabel::SetFocusControl(TControl* control) {
    focusControl_ = control;
    label_->setBuddy(control ? control->Widget() : nullptr);
    if (control)
        control->SetAccessibleName(caption_);
}

void TLabel::SetFontPixelSize(int pixels) {
    QFont font = label_->font();
    font.setPixelSize(pixels);
    label_->setFont(font);
    Fit();
}

int TLabel::FontPixelSize() const {
    return label_->font().pixelSize();
}

TLabel::~TLabel() {
    // Fit may have handed this label to the batch, which must not keep a pointer to it.
    CaptionBatch::Forget(this);
}

void TLabel::Fit() {
    const bool shown = label_->isVisible();
    if (shown && !CaptionBatch::Open()) {
        Measure();
        return;
    }
    fitPending_ = true;
    if (shown) {
        CaptionBatch::Defer(this);
        return;
    }
    // One watcher is enough: further changes while hidden only leave fitPending_ set, and the
    // callback measures the latest caption.
    if (watching_)
        return;
    watching_ = true;
    WhenFirstShown(label_, [this] {
        watching_ = false;
        SettleBounds();
    });
}

void TLabel::SettleBounds() const {
    if (fitPending_)
        const_cast<TLabel*>(this)->Measure();
}

void TLabel::Measure() {
    // Cleared before the bounds are touched below, since reading or setting them settles a pending
    // fit and would lead back here.
    fitPending_ = false;
    const QFontMetrics metrics(label_->font());
    // An empty caption gets width 0 but keeps its line height; a text that advances 40 pixels gets
    // 41.
    const int width = caption_.empty() ? 0 : metrics.horizontalAdvance(label_->text()) + 1;
    SetBounds(Left(), Top(), width, metrics.height());
}
