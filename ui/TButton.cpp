// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TButton.h"

#include "ui/CaptionBatch.h"
#include "ui/CaptionButton.h"

#include <QFontMetrics>

// Wraps a CaptionButton, passing caption and wrapping down to it and turning its Qt signals into
// OnPress and OnClick. The TControl base is built first, so button_ can fetch the new widget back
// from it.
TButton::TButton(TForm* owner, const std::string& name)
    : TControl(owner, name, new CaptionButton), button_(static_cast<CaptionButton*>(Widget())) {
    button_->setAutoDefault(false);
    QObject::connect(button_, &QPushButton::clicked, [this] { Click(); });
    QObject::connect(button_, &QPushButton::pressed, [this] {
        if (OnPress)
            OnPress();
    });
}

void TButton::SetCaption(const std::string& caption) {
    caption_ = caption;
    const QString text = QString::fromStdString(caption);
    button_->SetCaption(text);
    SetAccessibleText(caption);
}

void TButton::SetWordWrap(bool wrap) {
    wordWrap_ = wrap;
    button_->SetWordWrap(wrap);
}

void TButton::Click() {
    // Named so that it lives until the handler has returned; an unnamed temporary would end before
    // OnClick ran.
    const CaptionBatch batch;
    if (OnClick)
        OnClick();
}

bool TButton::CaptionFits() const {
    return button_->CaptionArea().contains(button_->CaptionBounds());
}

int TButton::FittingWidth() const {
    // Some room on each side of the caption, as a button's face usually leaves.
    constexpr int Padding = 6;
    // With a button 100 wide, a caption area of 92 and text of 50, the bevel is 8 and the result
    // 50 + 8 + 12 = 70.
    const int bevel = button_->width() - button_->CaptionArea().width();
    return QFontMetrics(button_->font()).horizontalAdvance(button_->Caption()) + bevel +
           2 * Padding;
}
