#include "ui/TComboBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QWheelEvent>

namespace {
// Qt's combo box changes its item at a wheel turn over it even without the focus; here the wheel
// goes to the focused control only, so a turn over the vertex chooser on the way to the picture
// restarts nothing.
class FocusWheelComboBox : public QComboBox {
  protected:
    void wheelEvent(QWheelEvent* event) override {
        if (hasFocus())
            QComboBox::wheelEvent(event);
        else
            event->ignore();
    }
};
} // namespace

TComboBox::TComboBox(TForm* owner, const std::string& name)
    : TControl(owner, name, new FocusWheelComboBox), box_(static_cast<QComboBox*>(Widget())) {
    box_->setEditable(true);
    // A wheel turn must not give it the focus either.
    box_->setFocusPolicy(Qt::StrongFocus);
    // A completer would turn a typed "1" into "10", and Enter would add the typed text to the list.
    box_->setCompleter(nullptr);
    box_->setInsertPolicy(QComboBox::NoInsert);
    box_->setMaxVisibleItems(20);
    QObject::connect(box_, &QComboBox::activated, [this](int) { Changed(); });
    QObject::connect(box_->lineEdit(), &QLineEdit::textEdited,
                     [this](const QString&) { Changed(); });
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
