// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TCheckBox.h"

#include <QCheckBox>

// Wraps a QCheckBox, which alone holds the ticked state; the caption is also kept here and passed
// on as accessible text.
TCheckBox::TCheckBox(TForm* owner, const std::string& name)
    : TControl(owner, name, new QCheckBox), box_(static_cast<QCheckBox*>(Widget())) {
    // Qt emits clicked on user input but not on setChecked; toggled would fire for both.
    QObject::connect(box_, &QCheckBox::clicked, [this] {
        if (OnClick)
            OnClick();
    });
}

void TCheckBox::SetCaption(const std::string& caption) {
    caption_ = caption;
    box_->setText(QString::fromStdString(caption));
    SetAccessibleText(caption);
}

bool TCheckBox::Checked() const {
    return box_->isChecked();
}

void TCheckBox::SetChecked(bool checked) {
    box_->setChecked(checked);
}

// Computed from the current caption, so ask again after SetCaption.
int TCheckBox::FittingWidth() const {
    return box_->sizeHint().width();
}
