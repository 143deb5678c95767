// SPDX-License-Identifier: GPL-3.0-or-later
// Tab and Shift+Tab through the real windows: every visible control that takes the keyboard, in
// reading order, whatever order the window made its controls in.
#include "algorithms/Unit12.h"
#include "algorithms/Unit14.h"
#include "algorithms/Unit4.h"
#include "app/main.h"
#include "linear/Unit17.h"
#include "pages/Unit19.h"
#include "pages/Unit3.h"
#include "pages/Unit5.h"
#include "tests/support/WindowSetTest.h"

#include <QTest>
#include <QWidget>

#include <functional>

namespace {

// The control of the form that holds the keyboard focus now: its designer name.
QString FocusedControl(QWidget* window) {
    QWidget* focus = window->focusWidget();
    while (focus && focus->parentWidget() != window)
        focus = focus->parentWidget();
    return focus ? focus->objectName() : QString();
}

// The controls that repeated presses of the key visit, starting from none focused, until the
// focus comes back to the first one (or too many presses have passed).
QStringList Chain(QWidget* window, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window, Qt::Key_Tab, modifiers);
    QStringList chain;
    const QString first = FocusedControl(window);
    for (QString at = first; !at.isEmpty() && chain.size() < 40;) {
        chain << at;
        QWidget* focus = window->focusWidget();
        QTest::keyClick(focus, Qt::Key_Tab, modifiers);
        at = FocusedControl(window);
        if (at == first)
            break;
    }
    return chain;
}

struct Visit {
    std::function<TForm*()> open; // shows the form as the student would find it
};

} // namespace

Q_DECLARE_METATYPE(Visit)

class TabOrderTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { windowset::ResetToMainMenu(); }

    void readingOrder_data() {
        QTest::addColumn<Visit>("visit");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("main menu") << Visit{[] { return static_cast<TForm*>(Form1); }}
                                   << QStringList{"Button1", "Button3",  "Button5", "Button7",
                                                  "Button9", "Button11", "Button10"};
        // Each branch's buttons come right after the button that opens it.
        QTest::newRow("main menu, both branches open") << Visit{[] {
            Form1->Button7->Click();
            Form1->Button9->Click();
            return static_cast<TForm*>(Form1);
        }} << QStringList{"Button1", "Button3", "Button5", "Button7",  "Button2", "Button4",
                          "Button6", "Button9", "Button8", "Button11", "Button10"};
        QTest::newRow("main menu, non-linear branch open") << Visit{[] {
            Form1->Button9->Click();
            return static_cast<TForm*>(Form1);
        }} << QStringList{"Button1", "Button3", "Button5",  "Button7",
                          "Button9", "Button8", "Button11", "Button10"};
        QTest::newRow("graph topic menu") << Visit{[] {
            Form3->Show();
            return static_cast<TForm*>(Form3);
        }} << QStringList{"Button1", "Button5", "Button3", "Button2", "Button4"};
        // The chooser stands in the first row though the window makes it last; the state labels
        // come after every control, top to bottom.
        QTest::newRow("Dijkstra window") << Visit{[] {
            Form3->Show();
            Form3->Button3->Click();
            return static_cast<TForm*>(Form4);
        }} << QStringList{"Edit1",   "ComboBox1", "Button1", "Button3", "Button5", "StringGrid1",
                          "Button2", "Button4",   "Memo1",   "Label2",  "Label3",  "Label5"};
        QTest::newRow("breadth-first window") << Visit{[] {
            Form3->Show();
            Form3->Button1->Click();
            return static_cast<TForm*>(Form12);
        }} << QStringList{"Edit1",   "ComboBox2", "Button1", "Button3", "Button5", "StringGrid1",
                          "Button2", "Button4",   "Memo1",   "Label2",  "Label3"};
        QTest::newRow("spanning tree window") << Visit{[] {
            Form3->Show();
            Form3->Button2->Click();
            return static_cast<TForm*>(Form14);
        }} << QStringList{"Edit1",   "Button1", "Button3", "Button5", "StringGrid1", "Button2",
                          "Button4", "Memo1",   "Label3",  "Label4",  "Label5"};
        QTest::newRow("stack page") << Visit{[] {
            Form5->Show();
            return static_cast<TForm*>(Form5);
        }} << QStringList{"Button2", "Button1"};
        QTest::newRow("linear structures window") << Visit{[] {
            Form17->Show();
            return static_cast<TForm*>(Form17);
        }} << QStringList{"Button1",  "Button2",  "Button3",  "Button4", "Memo1",    "Button5",
                          "Button6",  "Button7",  "Button8",  "Button9", "Button10", "Button11",
                          "Button12", "Button13", "Button14", "Button15"};
        QTest::newRow("help window") << Visit{[] {
            Form19->Show();
            return static_cast<TForm*>(Form19);
        }} << QStringList{"Button2", "Button3", "Button4", "Button1"};
    }

    void readingOrder() {
        QFETCH(Visit, visit);
        QFETCH(QStringList, order);
        TForm* form = visit.open();
        windowset::Settle();
        QWidget* window = form->ClientWidget();
        window->clearFocus();
        if (QWidget* focus = window->focusWidget())
            focus->clearFocus();
        QCOMPARE(Chain(window, Qt::NoModifier), order);

        if (QWidget* focus = window->focusWidget())
            focus->clearFocus();
        QStringList backwards = order;
        std::reverse(backwards.begin(), backwards.end());
        QCOMPARE(Chain(window, Qt::ShiftModifier), backwards);
    }

    // Tab leaves the matrix grid for the next control; the arrow keys move within it.
    void tabLeavesTheGrid() {
        Form3->Show();
        Form3->Button2->Click();
        windowset::Settle();
        QWidget* grid = Form14->StringGrid1->Widget();
        grid->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(grid, Qt::Key_Right);
        QCOMPARE(FocusedControl(Form14->ClientWidget()), QString("StringGrid1"));
        QTest::keyClick(grid, Qt::Key_Tab);
        QCOMPARE(FocusedControl(Form14->ClientWidget()), QString("Button2"));
    }
};

int main(int argc, char** argv) {
    TabOrderTest test;
    return windowset::Run(test, argc, argv);
}

#include "TabOrderTest.moc"
