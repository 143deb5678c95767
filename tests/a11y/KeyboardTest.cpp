// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard alone works the windows: Enter presses the focused button, Enter in a graph
// window's file box loads the file, Escape does what a window's back button or close box does.
#include "algorithms/Unit4.h"
#include "app/main.h"
#include "graph/Unit11.h"
#include "linear/Unit17.h"
#include "pages/Unit19.h"
#include "pages/Unit3.h"
#include "pages/Unit5.h"
#include "tests/support/WindowSetTest.h"
#include "ui/TScreen.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <functional>

namespace {

struct Visit {
    std::function<TForm*()> open;      // shows the form as the student would find it
    std::function<bool()> afterEscape; // what its back button or close box leaves
};

void Key(TForm* form, Qt::Key key) {
    QWidget* window = form->ClientWidget();
    window->activateWindow();
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, key);
    windowset::Settle();
}

// The vertex count of the Dijkstra window's sample file.
constexpr int SampleVertices = 6;

TForm* OpenDijkstra() {
    Form1->Button9->Click();
    Form1->Button8->Click();
    Form3->Button3->Click();
    return Form4;
}

} // namespace

Q_DECLARE_METATYPE(Visit)

class KeyboardTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { windowset::ResetToMainMenu(); }

    void escapeClosesTheWindow_data() {
        QTest::addColumn<Visit>("visit");
        QTest::newRow("stack page")
            << Visit{[] {
                         Form1->Button7->Click();
                         Form1->Button2->Click();
                         return static_cast<TForm*>(Form5);
                     },
                     [] {
                         // Back on the main menu with its branch open.
                         return !Form5->Visible() && Form1->Visible() && Form1->Button2->Visible();
                     }};
        QTest::newRow("graph topic menu")
            << Visit{[] {
                         Form1->Button9->Click();
                         Form1->Button8->Click();
                         return static_cast<TForm*>(Form3);
                     },
                     [] { return !Form3->Visible() && Form1->Button8->Visible(); }};
        QTest::newRow("help window")
            << Visit{[] {
                         Form1->Button11->Click();
                         return static_cast<TForm*>(Form19);
                     },
                     [] { return !Form19->Visible() && Form1->Visible(); }};
        QTest::newRow("linear structures window")
            << Visit{[] {
                         Form1->Button7->Click();
                         Form1->Button2->Click();
                         Form5->Button2->Click();
                         return static_cast<TForm*>(Form17);
                     },
                     [] { return !Form17->Visible() && Form5->Visible(); }};
        QTest::newRow("Dijkstra window")
            << Visit{OpenDijkstra, [] { return !Form4->Visible() && Form3->Visible(); }};
        QTest::newRow("theory page over the Dijkstra window")
            << Visit{[] {
                         OpenDijkstra();
                         Form4->Button5->Click();
                         return static_cast<TForm*>(Form11);
                     },
                     [] { return !Form11->Visible() && Form4->Visible(); }};
    }

    void escapeClosesTheWindow() {
        QFETCH(Visit, visit);
        TForm* form = visit.open();
        windowset::Settle();
        QVERIFY(form->Visible());
        Key(form, Qt::Key_Escape);
        QVERIFY(visit.afterEscape());
    }

    // Enter on the focused button presses it, as Space does; the main menu opens a branch.
    void enterPressesTheFocusedButton() {
        const std::pair<Qt::Key, const char*> keys[] = {
            {Qt::Key_Return, "Return"}, {Qt::Key_Enter, "Enter"}, {Qt::Key_Space, "Space"}};
        for (const auto& [key, name] : keys) {
            windowset::ResetToMainMenu();
            QVERIFY(!Form1->Button8->Visible());
            Form1->Button9->Widget()->setFocus(Qt::TabFocusReason);
            Key(Form1, key);
            QVERIFY2(Form1->Button8->Visible(), name);
        }
    }

    // Enter in the file box presses "ввести матрицу": the named file is loaded.
    void enterInTheFileBoxLoadsTheFile() {
        TForm4* window = static_cast<TForm4*>(OpenDijkstra());
        windowset::Settle();
        window->Edit1->SetText(DSTUTOR_SAMPLES "/input.txt");
        window->Edit1->Widget()->setFocus(Qt::TabFocusReason);
        QVERIFY(window->Chooser()->Items().empty());
        Key(window, Qt::Key_Return);
        QCOMPARE(window->Graph().n, SampleVertices);
        QCOMPARE(int(window->Chooser()->Items().size()), SampleVertices);
    }

    // A grid whose window is hidden has no cell that says it holds the focus; shown again, the
    // grid has its current cell back.
    void hiddenGridClaimsNoFocus() {
        TForm* window = OpenDijkstra();
        windowset::Settle();
        auto* grid = static_cast<QAbstractItemView*>(Form4->StringGrid1->Widget());
        grid->setFocus(Qt::TabFocusReason);
        QTest::keyClick(grid, Qt::Key_Right);
        QTest::keyClick(grid, Qt::Key_Down);
        const QModelIndex current = grid->currentIndex();
        QVERIFY(current.isValid());
        const auto focusedCells = [grid] {
            int focused = 0;
            QAccessibleTableInterface* table =
                QAccessible::queryAccessibleInterface(grid)->tableInterface();
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    if (QAccessibleInterface* cell = table->cellAt(r, c))
                        focused += cell->state().focused ? 1 : 0;
            return focused;
        };
        QCOMPARE(focusedCells(), 1);
        Key(window, Qt::Key_Escape);
        QVERIFY(!window->Visible());
        QCOMPARE(focusedCells(), 0);
        Form3->Button3->Click();
        windowset::Settle();
        QCOMPARE(grid->currentIndex(), current);
    }

    // The focus ring shows on the focused control while the keyboard is in use, and nowhere in a
    // form while the focus is in a box above it.
    void focusRingOnlyOnTheFocusedControl() {
        QWidget* window = Form1->ClientWidget();
        // The offscreen platform activates no window by itself.
        QApplication::setActiveWindow(window);
        windowset::Settle();
        const auto ringPixels = [window] {
            const QImage shot = window->grab().toImage();
            const QColor ring = window->palette().color(QPalette::Active, QPalette::Highlight);
            int count = 0;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    count += shot.pixelColor(x, y) == ring ? 1 : 0;
            return count;
        };
        // A click on the form's background: the mouse is in use, no ring shows.
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(5, 5));
        windowset::Settle();
        QCOMPARE(ringPixels(), 0);
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Tab);
        windowset::Settle();
        QVERIFY(ringPixels() > 0);

        QWidget box(window, Qt::Dialog);
        auto* ok = new QPushButton("OK", &box);
        box.setGeometry(150, 150, 200, 100);
        box.show();
        QApplication::setActiveWindow(&box);
        ok->setFocus(Qt::ActiveWindowFocusReason);
        windowset::Settle();
        QCOMPARE(QApplication::focusWidget(), ok);
        QCOMPARE(ringPixels(), 0);
    }
};

int main(int argc, char** argv) {
    KeyboardTest test;
    return windowset::Run(test, argc, argv);
}

#include "KeyboardTest.moc"
