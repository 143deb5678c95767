// SPDX-License-Identifier: GPL-3.0-or-later
// The nineteen course pages as the build packs them: each is there, is a well-formed single-file
// MHTML archive, and loads in the real web engine with its title and no error page. A page that
// is missing shows the engine's own error page inside the control.
#include "tests/pages/CoursePageNames.h"
#include "ui/TApplication.h"
#include "ui/TForm.h"
#include "ui/TWebBrowser.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <fstream>
#include <iterator>
#include <map>

namespace {
class PageForm : public TForm {
  public:
    explicit PageForm(const std::string& name = "PageForm") : TForm(name) {
        WebBrowser1 = Make<TWebBrowser>("WebBrowser1");
        WebBrowser1->SetBounds(0, 0, 740, 420);
        SetBounds(100, 100, 760, 440);
    }
    TWebBrowser* WebBrowser1;
};
// The engine's view inside the window's page control: its one child that is neither a notice
// nor the plain cover over a page that is still loading.
QWidget* ViewIn(PageForm* window) {
    for (QWidget* child : window->WebBrowser1->Widget()->findChildren<QWidget*>(
             QString(), Qt::FindDirectChildrenOnly))
        if (!qobject_cast<QLabel*>(child) && child->metaObject() != &QWidget::staticMetaObject)
            return child;
    return nullptr;
}
} // namespace

class PageFilesTest : public QObject {
    Q_OBJECT

    PageForm* form = nullptr;

    // Navigates and waits until the page is shown.
    bool Load(const std::string& path) {
        bool finished = false;
        form->WebBrowser1->OnLoadFinished = [&](bool) { finished = true; };
        form->WebBrowser1->Navigate(path);
        return QTest::qWaitFor([&] { return finished; }, 60000);
    }

    // The widget inside the control that takes the page's mouse and keys.
    QWidget* Surface() {
        QWidget* surface = nullptr;
        for (QWidget* w : form->WebBrowser1->Widget()->findChildren<QWidget*>())
            if (w->focusPolicy() != Qt::NoFocus && w->isVisible())
                surface = w;
        return surface;
    }

    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QWidget* surface = Surface();
        QVERIFY(surface);
        QTest::mouseMove(surface, at);
        QTest::mousePress(surface, button, {}, at);
        QTest::mouseRelease(surface, button, {}, at, 50);
    }

  private slots:
    void initTestCase() {
        form = new PageForm;
        form->Show();
    }
    void cleanupTestCase() { delete form; }

    void pages_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : CoursePageNames)
            QTest::newRow(name) << QString::fromUtf8(name);
    }

    void pages() {
        QFETCH(QString, name);
        const std::filesystem::path file = TWebBrowser::DataFolder() / name.toStdString();
        std::ifstream in(file, std::ios::binary);
        QVERIFY2(in, file.c_str());
        const std::string archive((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
        QVERIFY(archive.starts_with("From: "));
        QVERIFY(archive.find("Content-Type: multipart/related;") != std::string::npos);
        QVERIFY(archive.find("Content-Type: text/html; charset=\"utf-8\"") != std::string::npos);
        for (std::size_t i = 0; i < archive.size(); ++i)
            if (archive[i] == '\n')
                QVERIFY2(i > 0 && archive[i - 1] == '\r', "every line ends with CRLF");
        QVERIFY(archive.ends_with("--\r\n"));

        bool finished = false, ok = false;
        form->WebBrowser1->OnLoadFinished = [&](bool success) {
            finished = true;
            ok = success;
        };
        form->WebBrowser1->Navigate("C:\\Tavrik\\data\\" + name.toStdString());
        QTRY_VERIFY_WITH_TIMEOUT(finished, 60000);
        QVERIFY(ok);
        QVERIFY(!form->WebBrowser1->Title().empty());
        QVERIFY(form->WebBrowser1->Title() != name.toStdString());
    }

    // A page window that becomes active again loads its page from the top, wherever the student
    // had scrolled it.
    void aPageLoadedAgainStartsAtItsTop() {
        const std::string help = "C:\\Tavrik\\data\\help.mht";
        QVERIFY(Load(help));
        QWidget* surface = Surface();
        QVERIFY(surface);
        surface->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(surface->hasFocus(), 5000);
        QTest::keyClick(surface, Qt::Key_End);
        QTRY_VERIFY_WITH_TIMEOUT(form->WebBrowser1->ScrollTop() > 100, 10000);
        QVERIFY(Load(help));
        // The place reported at the end of the load is the old one until the new page has been
        // laid out; the engine would restore it there.
        QTRY_COMPARE_WITH_TIMEOUT(form->WebBrowser1->ScrollTop(), 0.0, 10000);
    }

    // A link to a page of the data folder opens it in the control; any other link is not
    // followed, and the control says so under the page, which stays.
    void linksLeadOnlyToThePagesOfTheDataFolder() {
        QTemporaryDir folder;
        const QString stack =
            QUrl::fromLocalFile(
                QString::fromStdString((TWebBrowser::DataFolder() / "Стек.mht").string()))
                .toString();
        QFile page(folder.filePath("links.html"));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write(
            QStringLiteral("<html><head><title>links</title><style>body{margin:0} a{display:block;"
                           "height:60px;font-size:30px}</style></head><body>"
                           "<a href=\"https://example.org/\">web</a>"
                           "<a href=\"mailto:teacher@example.org\">mail</a>"
                           "<a href=\"other.html\">outside the data folder</a>"
                           "<a href=\"%1\">stack page</a></body></html>")
                .arg(stack)
                .toUtf8());
        page.close();
        QFile other(folder.filePath("other.html"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("<html><head><title>other</title></head><body>other</body></html>");
        other.close();
        QVERIFY(Load(page.fileName().toStdString()));
        QCOMPARE(form->WebBrowser1->Title(), std::string("links"));
        struct Refused {
            QPoint at;
            const char* named;
        };
        for (const Refused& link :
             {Refused{{20, 30}, "https://example.org"},
              Refused{{20, 90}, "mailto:teacher@example.org"}, Refused{{20, 150}, "other.html"}}) {
            Click(link.at);
            QTRY_VERIFY_WITH_TIMEOUT(
                form->WebBrowser1->Notice().find(link.named) != std::string::npos, 10000);
            QCOMPARE(form->WebBrowser1->Title(), std::string("links"));
        }
        bool finished = false;
        form->WebBrowser1->OnLoadFinished = [&](bool) { finished = true; };
        Click({20, 210});
        QTRY_VERIFY_WITH_TIMEOUT(finished && form->WebBrowser1->Title() != "links", 20000);
        QCOMPARE(form->WebBrowser1->Notice(), std::string());
    }

    // The control's own menu offers what works, in Russian.
    void theContextMenuIsRussianAndHoldsWhatWorks() {
        QVERIFY(Load("C:\\Tavrik\\data\\help.mht"));
        Click({200, 100}, Qt::RightButton);
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QMenu*>(QApplication::activePopupWidget()), 10000);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QStringList texts;
        for (QAction* action : menu->actions())
            texts << action->text();
        QCOMPARE(texts, (QStringList{"Копировать", "Выделить всё"}));
        menu->close();
    }

    void aMissingPageShowsTheEnginesErrorPage() {
        bool finished = false, ok = true;
        form->WebBrowser1->OnLoadFinished = [&](bool success) {
            finished = true;
            ok = success;
        };
        form->WebBrowser1->Navigate("C:\\Tavrik\\data\\нет такой страницы.mht");
        QTRY_VERIFY_WITH_TIMEOUT(finished, 60000);
        QVERIFY(!ok);
    }

    // Page windows share the engine's views: a hidden window's view goes to the next window that
    // shows a page, which then shows its own page in it, and a window shown again gets a view
    // back. Only when every view is in use is another one made.
    void viewsPassBetweenWindows_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("views");
        // Each step: + shows a window and loads its page, - hides it; A is the form above.
        QTest::newRow("one window after another") << "-A +B -B +C -C +B" << 1;
        QTest::newRow("two at once, then one") << "-A +B +C -B -C +B" << 2;
        QTest::newRow("a window back over another") << "-A +B +C -C -B +C +B" << 2;
        QTest::newRow("three at once") << "+B +C +A" << 3;
        QTest::newRow("a window shown again after its view left") << "-A +B -B +A +C" << 2;
    }

    void viewsPassBetweenWindows() {
        QFETCH(QString, script);
        QFETCH(int, views);
        PageForm b("PageFormB"), c("PageFormC");
        // C's page control has a size of its own: a view moved into it takes that size.
        c.WebBrowser1->SetBounds(5, 5, 700, 380);
        const std::map<QChar, std::pair<PageForm*, std::string>> windows{
            {'A', {form, "Очередь.mht"}}, {'B', {&b, "Стек.mht"}}, {'C', {&c, "графы.mht"}}};
        std::map<PageForm*, std::string> titles;
        QStringList steps = script.split(' ');
        steps.prepend("+A");
        for (const QString& step : steps) {
            const auto& [window, page] = windows.at(step[1]);
            if (step[0] == '-') {
                window->Hide();
                continue;
            }
            bool finished = false, ok = false;
            window->WebBrowser1->OnLoadFinished = [&](bool success) {
                finished = true;
                ok = success;
            };
            window->Show();
            window->WebBrowser1->Navigate("C:\\Tavrik\\data\\" + page);
            QTRY_VERIFY_WITH_TIMEOUT(finished, 60000);
            window->WebBrowser1->OnLoadFinished = nullptr;
            QVERIFY(ok);
            // The page is shown inside this window's control, whichever window had the view.
            QWidget* view = ViewIn(window);
            for (QWidget* child : window->WebBrowser1->Widget()->findChildren<QWidget*>(
                     QString(), Qt::FindDirectChildrenOnly))
                QVERIFY2(child->metaObject() != &QWidget::staticMetaObject || !child->isVisible(),
                         "nothing covers the loaded page");
            QVERIFY(view && view->isVisible());
            QCOMPARE(view->geometry(), window->WebBrowser1->Widget()->rect());
            // Qt Quick composes the view in software, so that its window composes no OpenGL
            // frames and needs no OpenGL set-up or buffers when it is shown.
            auto* quick = view->findChild<QQuickWidget*>();
            QVERIFY(quick && quick->quickWindow()->rendererInterface());
            QCOMPARE(quick->quickWindow()->rendererInterface()->graphicsApi(),
                     QSGRendererInterface::Software);
            const std::string title = window->WebBrowser1->Title();
            QVERIFY(!title.empty());
            if (titles.count(window))
                QCOMPARE(title, titles[window]);
            titles[window] = title;
            if (&step == &steps.front())
                QCOMPARE(TWebBrowser::ViewCount(), 1);
        }
        QCOMPARE(TWebBrowser::ViewCount(), views);
        // A hidden window whose view has gone on composes nothing: its native window and the
        // image it composed in are given back.
        for (const auto& [name, entry] : windows) {
            PageForm* window = entry.first;
            const bool holdsView = ViewIn(window) != nullptr;
            if (!window->Visible() && !holdsView)
                QVERIFY(!window->ClientWidget()->window()->windowHandle());
        }
        b.Hide();
        c.Hide();
        form->Show();
    }

    // A view moved into a page control of another size keeps its size only until the control's
    // page has begun (so that the page it still shows is not laid out again at the new size), and
    // then takes the control's latest bounds, also when they changed meanwhile.
    void aMovedViewTakesItsNewControlsSize_data() {
        QTest::addColumn<bool>("resizedWhileLoading");
        QTest::newRow("control left as it is") << false;
        QTest::newRow("control resized while its page loads") << true;
    }
    void aMovedViewTakesItsNewControlsSize() {
        QFETCH(bool, resizedWhileLoading);
        QVERIFY(Load("C:\\Tavrik\\data\\Стек.mht"));
        form->Hide();
        PageForm other("PageFormOther");
        other.WebBrowser1->SetBounds(5, 5, 600, 300);
        bool finished = false;
        other.WebBrowser1->OnLoadFinished = [&](bool) { finished = true; };
        other.Show();
        other.WebBrowser1->Navigate("C:\\Tavrik\\data\\Очередь.mht");
        if (resizedWhileLoading)
            other.WebBrowser1->SetBounds(10, 10, 650, 320);
        QTRY_VERIFY_WITH_TIMEOUT(finished, 60000);
        other.WebBrowser1->OnLoadFinished = nullptr;
        QWidget* view = ViewIn(&other);
        QVERIFY(view);
        QCOMPARE(view->geometry(), other.WebBrowser1->Widget()->rect());
        QCOMPARE(view->size(), resizedWhileLoading ? QSize(650, 320) : QSize(600, 300));
        other.Hide();
        form->Show();
    }
};

int main(int argc, char** argv) {
    TApplication application(argc, argv, "page files test");
    PageFilesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PageFilesTest.moc"
