// SPDX-License-Identifier: GPL-3.0-or-later
// A form's menu shortcuts work while an edit box or a combo box has the focus, even for keys that
// the box would take for itself (under X11 Ctrl+E is the end of the line; on every platform Ctrl+Z
// is its undo); other keys still reach the box.
#include "ui/TComboBox.h"
#include "ui/TEdit.h"
#include "ui/TForm.h"
#include "ui/TPopupMenu.h"

#include <QLineEdit>
#include <QTest>

namespace {

class BoxesForm : public TForm {
  public:
    BoxesForm() : TForm("BoxesForm") {
        Edit = Make<TEdit>("Edit1");
        Combo = Make<TComboBox>("ComboBox1");
        Edit->SetBounds(10, 10, 100, 21);
        Combo->SetBounds(10, 40, 100, 21);
    }
    TEdit* Edit;
    TComboBox* Combo;
};

} // namespace

class PopupMenuKeysTest : public QObject {
    Q_OBJECT

  private slots:
    void menuKeysWinOverTheFocusedBox_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::newRow("edit box, Ctrl+Z") << "Edit1" << int(Qt::Key_Z);
        QTest::newRow("combo box, Ctrl+Z") << "ComboBox1" << int(Qt::Key_Z);
        QTest::newRow("edit box, Ctrl+E") << "Edit1" << int(Qt::Key_E);
    }

    void menuKeysWinOverTheFocusedBox() {
        QFETCH(QString, control);
        QFETCH(int, key);
        BoxesForm form;
        int edits = 0;
        const std::string keys = key == Qt::Key_Z ? "Ctrl+Z" : "Ctrl+E";
        form.PopupMenu()->AddItem("пункт", keys, [&] { ++edits; });
        form.Show();
        QVERIFY(QTest::qWaitForWindowActive(form.ClientWidget()));
        QWidget* box = form.ClientWidget()->findChild<QWidget*>(control);
        QVERIFY(box != nullptr);
        QLineEdit* line = box->findChild<QLineEdit*>();
        QWidget* focused = line ? line : box;
        if (auto* edit = qobject_cast<QLineEdit*>(box))
            focused = edit;
        focused->setFocus();
        QTest::keyClicks(focused, "input.txt");
        QTest::keyClick(focused, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(edits, 1);
        // The box keeps its own keys: Home then a letter types at the start.
        QTest::keyClick(focused, Qt::Key_Home);
        QTest::keyClick(focused, Qt::Key_X);
        auto* text = qobject_cast<QLineEdit*>(focused);
        QVERIFY(text != nullptr);
        QCOMPARE(text->text(), QString("xinput.txt"));
        form.Hide();
    }
};

QTEST_MAIN(PopupMenuKeysTest)
#include "PopupMenuKeysTest.moc"
