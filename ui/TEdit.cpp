// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TEdit.h"

#include <QLineEdit>

// Wraps a QLineEdit: each text change, typed or made through SetText, goes to SetAccessibleText,
// and Enter runs OnEnterKey if one is set, so SetText needs no accessibility call of its own.
TEdit::TEdit(TForm* owner, const std::string& name)
    : TControl(owner, name, new QLineEdit), edit_(static_cast<QLineEdit*>(Widget())) {
    QObject::connect(edit_, &QLineEdit::textChanged,
                     [this](const QString& text) { SetAccessibleText(text.toStdString()); });
    QObject::connect(edit_, &QLineEdit::returnPressed, [this] {
        if (OnEnterKey)
            OnEnterKey();
    });
}

std::string TEdit::Text() const {
    return edit_->text().toStdString();
}

void TEdit::SetText(const std::string& text) {
    edit_->setText(QString::fromStdString(text));
}
