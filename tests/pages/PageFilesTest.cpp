// SPDX-License-Identifier: GPL-3.0-or-later
// The nineteen course pages as the build packs them: each is there, is a well-formed single-file
// MHTML archive, and loads in the real web engine with its title and no error page. A page that
// is missing shows the engine's own error page inside the control.
#include "tests/pages/CoursePageNames.h"
#include "ui/TApplication.h"
#include "ui/TForm.h"
#include "ui/TWebBrowser.h"

#include <QTest>

#include <fstream>
#include <iterator>

namespace {
class PageForm : public TForm {
  public:
    PageForm() : TForm("PageForm") {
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
};

int main(int argc, char** argv) {
    TApplication application(argc, argv, "page files test");
    PageFilesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PageFilesTest.moc"
