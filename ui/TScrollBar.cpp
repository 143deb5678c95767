// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TScrollBar.h"

#include <QScrollBar>

// Wraps a QScrollBar as a form control; the Qt bar holds the range and position, and its
// valueChanged signal comes back through OnChange.
TScrollBar::TScrollBar(TForm* owner, const std::string& name)
    : TControl(owner, name, new QScrollBar), bar_(static_cast<QScrollBar*>(Widget())) {
    QObject::connect(bar_, &QScrollBar::valueChanged, [this](int) {
        if (OnChange)
            OnChange();
    });
}

void TScrollBar::SetKind(TScrollBarKind kind) {
    bar_->setOrientation(kind == TScrollBarKind::Horizontal ? Qt::Horizontal : Qt::Vertical);
}

void TScrollBar::SetRange(int max, int page) {
    // Qt pulls a position beyond the new range back into it, so position 300 with max 200 becomes
    // 200 and OnChange runs.
    bar_->setRange(0, max);
    bar_->setPageStep(page);
    bar_->setSingleStep(20);
}

int TScrollBar::Max() const {
    return bar_->maximum();
}

int TScrollBar::Position() const {
    return bar_->value();
}

void TScrollBar::SetPosition(int position) {
    // Clamped to 0..Max; an unchanged value does not run OnChange.
    bar_->setValue(position);
}
