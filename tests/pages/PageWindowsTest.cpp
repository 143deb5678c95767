// SPDX-License-Identifier: GPL-3.0-or-later
// The topic page windows, the graph topic menu and the help window:
// captions, layouts applied on activation, the pages they load and where their back buttons go.
#include "algorithms/Unit12.h"
#include "algorithms/Unit14.h"
#include "algorithms/Unit16.h"
#include "algorithms/Unit4.h"
#include "app/main.h"
#include "linear/Unit17.h"
#include "pages/Unit18.h"
#include "pages/Unit19.h"
#include "pages/Unit3.h"
#include "pages/Unit5.h"
#include "pages/Unit6.h"
#include "pages/Unit7.h"
#include "pages/Unit8.h"
#include "pages/Unit9.h"
#include "tests/support/WindowSetTest.h"
#include "ui/TScreen.h"

#include <QTest>

using windowset::ResetToMainMenu;

namespace {
// Gathers the four separate coordinates into one rectangle, so a single QCOMPARE covers both place
// and size. Windows have their own Bounds(), so this is needed for controls only.
QRect BoundsOf(const TControl* c) {
    return QRect(c->Left(), c->Top(), c->Width(), c->Height());
}

// Turns the window name held in a data row back into the live window by comparing Name(). An
// unknown name gives null, which topicPages checks before it touches the window.
TTopicPage* TopicPage(const QString& name) {
    // The element type is spelled out because a bare braced list is deduced only when its items
    // all have one type.
    for (TTopicPage* page :
         std::initializer_list<TTopicPage*>{Form18, Form8, Form9, Form5, Form6, Form7})
        if (QString::fromStdString(page->Name()) == name)
            return page;
    return nullptr;
}

// True only when all three buttons are visible; one hidden button is enough to make it false.
bool SemiStaticOpen() {
    return Form1->Button2->Visible() && Form1->Button4->Visible() && Form1->Button6->Visible();
}
bool NonLinearOpen() {
    return Form1->Button8->Visible();
}
} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. The windows are created once for the whole run, so whatever init does not
// reset, such as a page view's load count, carries over from one test to the next. That is why the
// tests compare counts with a value read beforehand.
class PageWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs before each test and again before each data row, so a row never starts with windows
    // left open by the previous one.
    void init() { ResetToMainMenu(); }

    // Column names and types must match the QFETCH calls in topicPages. The last column says
    // whether the window has a second button for an example.
    void topicPages_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("example");
        // The path is the fixed Windows one the window asks for; it is compared with LastPath() as
        // it stands, not as a file on the test machine.
        QTest::newRow("overview") << "Form18"
                                  << "structure"
                                  << "C:\\Tavrik\\data\\структуры данных.mht" << false;
        QTest::newRow("simple") << "Form8"
                                << "simple"
                                << "C:\\Tavrik\\data\\простые.mht" << false;
        QTest::newRow("static") << "Form9"
                                << "static"
                                << "C:\\Tavrik\\data\\массив.mht" << false;
        QTest::newRow("stack") << "Form5"
                               << "stack"
                               << "C:\\Tavrik\\data\\Стек.mht" << true;
        QTest::newRow("deque") << "Form6"
                               << "deque"
                               << "C:\\Tavrik\\data\\Дек.mht" << true;
        QTest::newRow("queue") << "Form7"
                               << "queue"
                               << "C:\\Tavrik\\data\\Очередь.mht" << true;
    }

    void topicPages() {
        QFETCH(QString, form);
        QFETCH(QString, caption);
        QFETCH(QString, page);
        QFETCH(bool, example);
        TTopicPage* window = TopicPage(form);
        QVERIFY(window);
        // All four numbers differ from the expected 100, 100, 800, 600, so a layout that sets only
        // some of them still fails.
        window->SetBounds(5, 5, 300, 300); // moved and resized by the user: activation puts it back
        // The count is cumulative over the run, so only its growth tells how many loads this
        // Show() caused.
        const int loadsBefore = window->WebBrowser1->NavigationCount();
        window->Show();
        QCOMPARE(window->Caption(), caption.toStdString());
        QCOMPARE(window->Bounds(), QRect(100, 100, 800, 600));
        QCOMPARE(BoundsOf(window->WebBrowser1), QRect(30, 30, 740, 420));
        QCOMPARE(BoundsOf(window->Button1), QRect(720, 510, 50, 40));
        QCOMPARE(window->Button1->Caption(), std::string("назад"));
        // Checks both directions: a page with an example must have the button and a page without
        // one must have none. It also guards the uses of Button2 below.
        QCOMPARE(window->Button2 != nullptr, example);
        if (example) {
            QCOMPARE(BoundsOf(window->Button2), QRect(30, 510, 150, 40));
            QCOMPARE(window->Button2->Caption(), std::string("пример"));
        }
        QCOMPARE(QString::fromStdString(window->WebBrowser1->LastPath()), page);
        // Exactly one load is expected; a window that loaded its page twice while being shown
        // would fail here.
        QCOMPARE(window->WebBrowser1->NavigationCount(), loadsBefore + 1);

        // Back: the topic's branch is open again for the stack, deque and queue pages only.
        Form1->Button9->Click();
        // Button9 has just been clicked on the main menu, so the checks below cover what going
        // back does to a menu already in use, not to a freshly reset one.
        window->Button1->Click();
        QVERIFY(!window->Visible());
        QCOMPARE(Screen().ActiveForm(), Form1);
        // The example flag serves a second time here: the three pages with an example button are
        // also the three that must return to an open branch. For Form5 true is expected, for
        // Form18 false.
        QCOMPARE(SemiStaticOpen(), example);
        QVERIFY(!NonLinearOpen());
    }

    // Shows that a page is loaded on activation, not only when its window appears: Form5 stays
    // visible under Form17 the whole time, yet becoming active again must load once more.
    void activationReloadsThePage() {
        Form5->Show();
        // Read after Show(), so the load from the first activation is already counted and the
        // extra one below belongs to the return from Form17.
        const int loads = Form5->WebBrowser1->NavigationCount();
        Form5->Button2->Click(); // the example window over the page
        QCOMPARE(Screen().ActiveForm(), Form17);
        QVERIFY(Form5->Visible());
        Form17->Hide();
        QCOMPARE(Screen().ActiveForm(), Form5);
        QCOMPARE(Form5->WebBrowser1->NavigationCount(), loads + 1);
    }

    // Three different pages must lead to the same Form17. Both windows are hidden at the end of
    // each round, so each page's own button has to bring it up anew.
    void theExampleButtonsShowOneWindow() {
        // The casts give the three items one common type, without which the braced list could not
        // be deduced.
        for (TTopicPage* page : {static_cast<TTopicPage*>(Form5), static_cast<TTopicPage*>(Form6),
                                 static_cast<TTopicPage*>(Form7)}) {
            page->Show();
            page->Button2->Click();
            QCOMPARE(Screen().ActiveForm(), Form17);
            Form17->Hide();
            page->Hide();
        }
    }

    // The counterpart of the back button check in topicPages: Form5 reopens its branch when left
    // through Button1, but must leave it closed when the window itself is closed.
    void closingByTheFrameLeavesBothBranchesClosed() {
        Form1->Button7->Click();
        Form1->Button2->Click();
        QCOMPARE(Screen().ActiveForm(), Form5);
        Form5->Close();
        QCOMPARE(Screen().ActiveForm(), Form1);
        QVERIFY(!SemiStaticOpen());
    }

    void graphTopicMenu() {
        Form3->Show();
        QCOMPARE(Form3->Caption(), std::string("graph"));
        QCOMPARE(Form3->Bounds(), QRect(100, 100, 800, 600));
        // The view is 60 pixels lower than on the other topic pages: it ends at 30 + 360 = 390,
        // which leaves room for the row of buttons at 420.
        QCOMPARE(BoundsOf(Form3->WebBrowser1), QRect(30, 30, 740, 360));
        // The four algorithm buttons stand 197 apart, 147 of width and 50 of gap: 30, 227, 424,
        // 621. The table lists them from left to right, which is not the order of their numbers.
        const struct {
            TButton* button;
            QRect bounds;
            const char* caption;
        } expected[] = {
            {Form3->Button1, QRect(30, 420, 147, 40), "Поиск в ширину"},
            {Form3->Button5, QRect(227, 420, 147, 40), "Поиск в глубину"},
            {Form3->Button3, QRect(424, 420, 147, 40), "Алгоритм Дейкстры"},
            {Form3->Button2, QRect(621, 420, 147, 40), "Алгоритм Краскала"},
            {Form3->Button4, QRect(720, 510, 50, 40), "назад"},
        };
        for (const auto& e : expected) {
            QCOMPARE(BoundsOf(e.button), e.bounds);
            QCOMPARE(e.button->Caption(), std::string(e.caption));
            QVERIFY(e.button->CaptionFits());
        }
        QCOMPARE(Form3->WebBrowser1->LastPath(), std::string("C:\\Tavrik\\data\\графы.mht"));
    }

    // The rows name buttons and windows as text; the test below looks these names up, so a new row
    // also needs an entry in its two maps.
    void graphTopicMenuOpensTheAlgorithmWindows_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::newRow("breadth-first") << "Button1"
                                       << "Form12"
                                       << "Поиск в ширину";
        QTest::newRow("depth-first") << "Button5"
                                     << "Form16"
                                     << "Поиск в глубину";
        QTest::newRow("Dijkstra") << "Button3"
                                  << "Form4"
                                  << "Алгоритм Дейкстры";
        QTest::newRow("Kruskal") << "Button2"
                                 << "Form14"
                                 << "Алгоритм Краскала";
    }

    // Opens each algorithm window from the graph menu and closes it again. The names are looked up
    // with at(), which throws on an unknown one, so a misspelled row cannot pass unnoticed.
    void graphTopicMenuOpensTheAlgorithmWindows() {
        QFETCH(QString, button);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        Form3->Show();
        const std::map<QString, TButton*> buttons{{"Button1", Form3->Button1},
                                                  {"Button5", Form3->Button5},
                                                  {"Button3", Form3->Button3},
                                                  {"Button2", Form3->Button2}};
        const std::map<QString, TForm*> windows{
            {"Form12", Form12}, {"Form16", Form16}, {"Form4", Form4}, {"Form14", Form14}};
        TForm* form = windows.at(window);
        form->SetBounds(10, 20, 500, 400); // moved by the user: put back each time
        buttons.at(button)->Click();
        QCOMPARE(Screen().ActiveForm(), form);
        QCOMPARE(form->Bounds(), QRect(100, 100, 800, 600));
        QCOMPARE(QString::fromStdString(form->Caption()), caption);
        // The menu must stay open underneath, since closing the algorithm window is expected to
        // make it the active one again.
        QVERIFY(Form3->Visible());
        form->Close();
        QCOMPARE(Screen().ActiveForm(), Form3);
    }

    // The mirror image of topicPages: leaving the graph menu must open the non-linear branch and
    // keep the other closed. The back button here is Button4, because Button1 opens an algorithm.
    void graphTopicMenuBack() {
        Form1->Button9->Click();
        Form1->Button8->Click();
        Form3->Button4->Click();
        QVERIFY(!Form3->Visible());
        QCOMPARE(Screen().ActiveForm(), Form1);
        QVERIFY(NonLinearOpen());
        QVERIFY(!SemiStaticOpen());
    }

    void helpWindow() {
        Form1->Button11->Click();
        QCOMPARE(Screen().ActiveForm(), Form19);
        QCOMPARE(Form19->Caption(), std::string("help"));
        QCOMPARE(BoundsOf(Form19->WebBrowser1), QRect(30, 30, 740, 370));
        // Three buttons 226 wide with gaps of 30 start at 30, 286 and 542. Each row also carries
        // the page its button must load.
        const struct {
            TButton* button;
            QRect bounds;
            const char* caption;
            const char* page;
        } buttons[] = {
            {Form19->Button2, QRect(30, 420, 226, 50),
             "технические рекомендации по использованию программы", "C:\\Tavrik\\data\\help1.mht"},
            {Form19->Button3, QRect(286, 420, 226, 50),
             "методические рекомендации по использованию программы", "C:\\Tavrik\\data\\help2.mht"},
            {Form19->Button4, QRect(542, 420, 226, 50), "помощь", "C:\\Tavrik\\data\\help3.mht"},
        };
        QCOMPARE(Form19->WebBrowser1->LastPath(), std::string("C:\\Tavrik\\data\\help.mht"));
        for (const auto& b : buttons) {
            QCOMPARE(BoundsOf(b.button), b.bounds);
            QCOMPARE(b.button->Caption(), std::string(b.caption));
            QVERIFY(b.button->WordWrap());
            // Fitting is checked together with word wrap because the captions are long; the
            // caption is passed as the message so that a failure names its button.
            QVERIFY2(b.button->CaptionFits(), b.caption);
            // Read afresh for each button, so the two clicks below must add exactly two loads.
            const int loads = Form19->WebBrowser1->NavigationCount();
            b.button->Click();
            b.button->Click(); // the same page again loads again
            QCOMPARE(Form19->WebBrowser1->LastPath(), std::string(b.page));
            QCOMPARE(Form19->WebBrowser1->NavigationCount(), loads + 2);
        }
        QCOMPARE(BoundsOf(Form19->Button1), QRect(720, 510, 50, 40));
        QCOMPARE(Form19->Label1->Caption(),
                 std::string("скопируйте папку с программой в диск c:\\"));
        QCOMPARE(QPoint(Form19->Label1->Left(), Form19->Label1->Top()), QPoint(30, 510));
        QCOMPARE(Form19->Label1->FontPixelSize(), 19);
        // Another window activated in between: back to the general page.
        Form3->Show();
        Form19->Show();
        // The loop left help3.mht in the view, so the general page can be here only if the new
        // activation loaded it.
        QCOMPARE(Form19->WebBrowser1->LastPath(), std::string("C:\\Tavrik\\data\\help.mht"));
        // Clicked on the main menu before going back, so the last check does not rest on a branch
        // that was never touched.
        Form1->Button7->Click();
        Form19->Button1->Click();
        QCOMPARE(Screen().ActiveForm(), Form1);
        QVERIFY(!SemiStaticOpen());
    }
};

// The test object is built before Run creates the application and the windows, so its constructor
// must not use either; init is the first place that may.
int main(int argc, char** argv) {
    PageWindowsTest test;
    return windowset::Run(test, argc, argv);
}

#include "PageWindowsTest.moc"
