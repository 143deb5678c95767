#include "ui/TComboBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

TComboBox::TComboBox(TForm* owner, const std::string& name)
    : TControl(owner, name, new QComboBox), box_(static_cast<QComboBox*>(Widget())) {
    // When typing ends (Return or the focus leaving), the box makes the list item that matches
    // the typed text current and reports it as activated, although the text did not change and
    // its typing has been reported already. Slots run in the order they were connected, so the
    // field's own pair of slots, connected before the box's, brackets that report.
    box_->setEditable(true);
    auto* field = new QLineEdit;
    field->setPalette(box_->palette());
    QObject::connect(field, &QLineEdit::editingFinished, [this] { finishingEdit_ = true; });
    box_->setLineEdit(field);
    QObject::connect(field, &QLineEdit::editingFinished, [this] { finishingEdit_ = false; });
    // A completer would turn a typed "1" into "10", and Enter would add the typed text to the list.
    box_->setCompleter(nullptr);
    box_->setInsertPolicy(QComboBox::NoInsert);
    box_->setMaxVisibleItems(20);
    QObject::connect(box_, &QComboBox::activated, [this](int) {
        if (!finishingEdit_)
            Changed();
    });
    QObject::connect(field, &QLineEdit::textEdited, [this](const QString&) { Changed(); });
}

std::string TComboBox::Text() const {
    return box_->currentText().toStdString();
}

void TComboBox::SetText(const std::string& text) {
    const QSignalBlocker blocker(box_);
    box_->setCurrentIndex(-1);
    box_->setEditText(QString::fromStdString(text));
    box_->setAccessibleName(QString::fromStdString(text));
}

void TComboBox::Clear() {
    const QSignalBlocker blocker(box_);
    box_->clear();
    box_->setEditText(QString());
    box_->setAccessibleName(QString());
}

void TComboBox::AddItem(const std::string& item) {
    const QString text = box_->currentText();
    const QSignalBlocker blocker(box_);
    // Adding to an empty list makes the first item current; the field keeps what it showed.
    box_->addItem(QString::fromStdString(item));
    box_->setCurrentIndex(-1);
    box_->setEditText(text);
}

std::vector<std::string> TComboBox::Items() const {
    std::vector<std::string> items;
    for (int i = 0; i < box_->count(); ++i)
        items.push_back(box_->itemText(i).toStdString());
    return items;
}

void TComboBox::UserType(const std::string& text) {
    {
        const QSignalBlocker blocker(box_);
        box_->setCurrentIndex(-1);
        box_->setEditText(QString::fromStdString(text));
    }
    Changed();
}

void TComboBox::UserPick(int index) {
    {
        const QSignalBlocker blocker(box_);
        box_->setCurrentIndex(index);
    }
    Changed();
}

void TComboBox::Changed() {
    box_->setAccessibleName(box_->currentText());
    if (OnChange)
        OnChange();
}
