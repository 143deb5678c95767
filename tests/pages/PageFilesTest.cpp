// The nineteen course pages as the build packs them: each is there, is a well-formed single-file
// MHTML archive, and loads in the real web engine with its title and no error page. A page that
// is missing shows the engine's own error page inside the control.
#include "tests/pages/CoursePageNames.h"
#include "ui/TApplication.h"
#include "ui/TForm.h"
#include "ui/TWebBrowser.h"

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
} // namespace

class PageFilesTest : public QObject {
    Q_OBJECT

    PageForm* form = nullptr;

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
            auto* view = window->WebBrowser1->Widget()->findChild<QWidget*>(
                QString(), Qt::FindDirectChildrenOnly);
            QVERIFY(view && view->isVisible());
            QCOMPARE(view->geometry(), window->WebBrowser1->Widget()->rect());
            const std::string title = window->WebBrowser1->Title();
            QVERIFY(!title.empty());
            if (titles.count(window))
                QCOMPARE(title, titles[window]);
            titles[window] = title;
            if (&step == &steps.front())
                QCOMPARE(TWebBrowser::ViewCount(), 1);
        }
        QCOMPARE(TWebBrowser::ViewCount(), views);
        // A hidden window whose view has gone on composes nothing: its native window, made for
        // the view's OpenGL, is given back.
        for (const auto& [name, entry] : windows) {
            PageForm* window = entry.first;
            const bool holdsView = window->WebBrowser1->Widget()->findChild<QWidget*>(
                                       QString(), Qt::FindDirectChildrenOnly) != nullptr;
            if (!window->Visible() && !holdsView)
                QVERIFY(!window->ClientWidget()->window()->windowHandle());
        }
        b.Hide();
        c.Hide();
        form->Show();
    }
};

int main(int argc, char** argv) {
    TApplication application(argc, argv, "page files test");
    PageFilesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PageFilesTest.moc"
