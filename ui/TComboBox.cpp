// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TComboBox.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <set>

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

namespace {
// The combo boxes of the toolkit, looked up by the accessibility factory (it is asked about
// objects half made or half destroyed, so it never casts one it does not know).
std::set<const QObject*>& ComboBoxes() {
    static std::set<const QObject*> boxes;
    return boxes;
}

// A combo box as a screen reader sees it. Qt's own interface on Linux names a combo box by the
// text in its field ("0", "3"), leaving its purpose to a label relation that readers do not speak
// as the name; this one is named by its label and tells the field's text as its value.
class ComboBoxAccessible : public QAccessibleWidget {
  public:
    explicit ComboBoxAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QComboBox* Box() const { return static_cast<QComboBox*>(object()); }

    int childCount() const override { return 2; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0 && Box()->view())
            return QAccessible::queryAccessibleInterface(Box()->view());
        if (index == 1 && Box()->lineEdit())
            return QAccessible::queryAccessibleInterface(Box()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child->object() == Box()->view())
            return 0;
        if (child->object() == Box()->lineEdit())
            return 1;
        return -1;
    }
    QAccessibleInterface* focusChild() const override { return child(1); }

    QString text(QAccessible::Text kind) const override {
        const QString field = Box()->currentText();
        if (kind == QAccessible::Name)
            return Box()->accessibleName().isEmpty() ? field : Box()->accessibleName();
        if (kind == QAccessible::Value)
            return field;
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = Box()->view() && Box()->view()->isVisible();
        s.editable = Box()->isEditable();
        return s;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction())
            return QAccessibleWidget::doAction(action);
        if (Box()->view() && Box()->view()->isVisible())
            Box()->hidePopup();
        else
            Box()->showPopup();
    }
};

QAccessibleInterface* ComboBoxAccessibleFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QComboBox") || !ComboBoxes().contains(object))
        return nullptr;
    return new ComboBoxAccessible(static_cast<QComboBox*>(object));
}
} // namespace

TComboBox::TComboBox(TForm* owner, const std::string& name)
    : TControl(owner, name, new FocusWheelComboBox), box_(static_cast<QComboBox*>(Widget())),
      context_(std::make_unique<QObject>()) {
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(ComboBoxAccessibleFactory);
        return true;
    }();
    (void)accessibleInstalled;
    ComboBoxes().insert(box_);
    // When typing ends (Return or the focus leaving), the box makes the list item that matches
    // the typed text current and reports it as activated, although the text did not change and
    // its typing has been reported already. Slots run in the order they were connected, so the
    // field's own pair of slots, connected before the box's, brackets that report. Setting the
    // field makes the box editable; making it editable first would make a field of Qt's own and
    // the list's popup (made when first needed), for nothing.
    auto* field = new QLineEdit;
    field->setPalette(box_->palette());
    // The widgets outlive this object while the form's window goes, and losing the focus then
    // still ends the typing: the connections go with this object's own context.
    QObject* self = context_.get();
    QObject::connect(field, &QLineEdit::editingFinished, self, [this] { finishingEdit_ = true; });
    box_->setLineEdit(field);
    QObject::connect(field, &QLineEdit::editingFinished, self, [this] { finishingEdit_ = false; });
    // A wheel turn must not give it the focus either.
    box_->setFocusPolicy(Qt::StrongFocus);
    // A completer would turn a typed "1" into "10", and Enter would add the typed text to the list.
    box_->setCompleter(nullptr);
    box_->setInsertPolicy(QComboBox::NoInsert);
    box_->setMaxVisibleItems(20);
    QObject::connect(box_, &QComboBox::activated, self, [this](int) {
        if (!finishingEdit_)
            Changed();
    });
    QObject::connect(field, &QLineEdit::textEdited, self, [this](const QString&) { Changed(); });
}

TComboBox::~TComboBox() {
    ComboBoxes().erase(box_);
}

void TComboBox::SetStyle(TComboBoxStyle style) {
    if (style == TComboBoxStyle::DropDownList)
        box_->setEditable(false);
}

bool TComboBox::Editable() const {
    return box_->isEditable();
}

std::string TComboBox::Text() const {
    return box_->currentText().toStdString();
}

void TComboBox::SetText(const std::string& text) {
    const QSignalBlocker blocker(box_);
    if (!box_->isEditable()) {
        // A list-only box shows one of its items, or none.
        box_->setCurrentIndex(box_->findText(QString::fromStdString(text)));
        SetAccessibleText(box_->currentText().toStdString());
        return;
    }
    box_->setCurrentIndex(-1);
    box_->setEditText(QString::fromStdString(text));
    SetAccessibleText(text);
}

void TComboBox::Clear() {
    const QSignalBlocker blocker(box_);
    box_->clear();
    box_->setEditText(QString());
    SetAccessibleText(std::string());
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
    SetAccessibleText(box_->currentText().toStdString());
    if (OnChange)
        OnChange();
}
