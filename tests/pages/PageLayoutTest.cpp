// SPDX-License-Identifier: GPL-3.0-or-later
// The nineteen packed course pages laid out by the real page control at the two sizes the windows
// give it: the shared page window's 365 × 470 and a topic window's 740 × 420. A page must never
// make the student scroll sideways, a table's header cell or a trace label must stay on one line,
// a figure's labels must lie inside the figure without covering one another, every link inside a
// page must lead to an anchor that is there, and a page longer than two screens must open with
// its summary and table of contents (each window reloads its page from the top on every return).
//
// The page control runs no script of the page. The measurements run in the engine's application
// world, which the page's own settings do not switch off and the page cannot see.
#include "tests/pages/CoursePageNames.h"
#include "ui/TApplication.h"
#include "ui/TForm.h"
#include "ui/TWebBrowser.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <QWidget>

#include <cstdlib>
#include <functional>
#include <optional>

namespace {
struct ControlSize {
    const char* window;
    int width;
    int height;
};
// The page control's size in the shared page window of the graph windows and in the topic page
// windows (800 × 600 less the margins round the control).
const ControlSize ControlSizes[] = {
    {"page window", 365, 470},
    {"topic window", 740, 420},
};

// Returns a JSON text: the document's widths and height and a list of the faults found.
const char* const MeasureScript = R"JS(
(() => {
  const faults = [];
  const name = (el) => {
    const text = (el.textContent || '').replace(/\s+/g, ' ').trim();
    return el.tagName.toLowerCase() + ' «' + text.slice(0, 60) + '»';
  };
  // Boxes that scroll sideways on their own (a wide table or listing in an overflow box).
  for (const el of document.body.querySelectorAll('*')) {
    const overflow = getComputedStyle(el).overflowX;
    if ((overflow === 'auto' || overflow === 'scroll') && el.scrollWidth > el.clientWidth + 1)
      faults.push('scrolls sideways by ' + (el.scrollWidth - el.clientWidth) + ' px: ' + name(el));
  }
  // What sticks out past the viewport's right edge: the innermost such elements.
  const right = document.documentElement.clientWidth;
  const sticksOut = (el) => el.getBoundingClientRect().right > right + 0.5;
  const outside = Array.from(document.body.querySelectorAll('*')).filter(sticksOut)
                       .filter(el => !Array.from(el.children).some(sticksOut));
  for (const el of outside.slice(0, 5))
    faults.push('sticks out ' + Math.ceil(el.getBoundingClientRect().right - right) + ' px past the right edge: ' + name(el));
  // Header cells and trace labels on more than one line: the line boxes of the cell's contents,
  // those that overlap vertically (a superscript, a code span) counted as one line.
  const lineCount = (el) => {
    const range = document.createRange();
    range.selectNodeContents(el);
    const rects = Array.from(range.getClientRects()).filter(r => r.width > 0 && r.height > 0)
                       .sort((a, b) => a.top - b.top);
    let lines = 0, bottom = -Infinity;
    for (const r of rects) {
      if (r.top >= bottom - 2) { ++lines; bottom = r.bottom; } else bottom = Math.max(bottom, r.bottom);
    }
    return lines;
  };
  for (const el of document.querySelectorAll('th, td.lbl, .lbl'))
    if (lineCount(el) > 1) faults.push('wraps: ' + name(el));
  // Figure labels: inside the figure's view box and clear of one another.
  for (const svg of document.querySelectorAll('svg')) {
    const box = svg.viewBox.baseVal;
    const labels = [];
    for (const t of svg.querySelectorAll('text')) {
      if (!t.textContent.trim()) continue;
      const b = t.getBBox();
      if (box && box.width > 0 &&
          (b.x < box.x - 1 || b.y < box.y - 1 || b.x + b.width > box.x + box.width + 1 ||
           b.y + b.height > box.y + box.height + 1))
        faults.push('figure label outside its figure: ' + name(t));
      labels.push({t, b});
    }
    for (let i = 0; i < labels.length; ++i)
      for (let j = i + 1; j < labels.length; ++j) {
        const p = labels[i].b, q = labels[j].b;
        const dx = Math.min(p.x + p.width, q.x + q.width) - Math.max(p.x, q.x);
        const dy = Math.min(p.y + p.height, q.y + q.height) - Math.max(p.y, q.y);
        if (dx > 1.5 && dy > 2.5)
          faults.push('figure labels overlap: ' + name(labels[i].t) + ' and ' + name(labels[j].t));
      }
  }
  // Links inside the page.
  for (const a of document.querySelectorAll('a[href^="#"]')) {
    const id = decodeURIComponent(a.getAttribute('href').slice(1));
    if (!document.getElementById(id)) faults.push('link to a missing anchor: ' + name(a));
  }
  const toc = document.querySelector('nav.toc');
  return JSON.stringify({
    viewport: document.documentElement.clientWidth,
    scrollWidth: document.documentElement.scrollWidth,
    viewportHeight: document.documentElement.clientHeight,
    height: document.documentElement.scrollHeight,
    summary: !!document.querySelector('main > .summary'),
    toc: !!toc && toc.querySelectorAll('a[href^="#"]').length >= 2,
    faults
  });
})()
)JS";

// One of each fault, and beside the figure faults a label that is inside and one that is apart.
// The page names its font: the engine's default one depends on the fonts installed (with Noto
// Serif, narrower than DejaVu Serif, the header would not wrap).
const char* const PlantedFaultsPage = R"HTML(<!DOCTYPE html>
<html lang="ru"><head><meta charset="utf-8"><title>planted</title>
<style>body { font-family: "DejaVu Serif"; font-size: 15px; } th { white-space: normal; } td.lbl { white-space: pre-wrap; }</style>
</head><body><main>
<table><tr><th>Значащих цифр мантиссы в формате</th><td>1</td></tr></table>
<table><tr><td class="lbl">d=12 16 20 17 0 9 12 16 20 17 0 9 12 16 20 17 0 9 12 16 20 17 0 9 12 16</td></tr></table>
<div style="overflow-x: auto"><pre>a listing far too wide for the narrow page window, which scrolls inside its own box</pre></div>
<div style="width: 600px">a block wider than the page window</div>
<svg viewBox="0 0 200 60" width="200" height="60">
  <text x="10" y="20" font-size="12">inside</text>
  <text x="150" y="20" font-size="12">apart</text>
  <text x="180" y="50" font-size="12">outside</text>
  <text x="10" y="50" font-size="12">first</text>
  <text x="14" y="52" font-size="12">second</text>
</svg>
<p><a href="#nowhere">a link to nothing</a></p>
<div style="height: 2000px"></div>
</main></body></html>
)HTML";

// Waits in short slices: QTest::qWaitFor hands the event loop its whole remaining time, and the
// engine's steady stream of events keeps it there long after the condition holds.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(5);
    }
    return true;
}

class PageForm : public TForm {
  public:
    PageForm() : TForm("PageForm") {
        WebBrowser1 = Make<TWebBrowser>("WebBrowser1");
        SetBounds(100, 100, 800, 600);
    }
    TWebBrowser* WebBrowser1;
};
} // namespace

class PageLayoutTest : public QObject {
    Q_OBJECT

    PageForm* form = nullptr;

    // The engine's page inside the real control, there once the control has loaded a page.
    QWebEnginePage* EnginePage() const {
        auto* view = form->WebBrowser1->Widget()->findChild<QWebEngineView*>();
        return view ? view->page() : nullptr;
    }

    // Runs a script in the application's world of the control's page and returns its JSON answer.
    std::optional<QJsonObject> Evaluate(const char* script) {
        QWebEnginePage* page = EnginePage();
        if (!page)
            return std::nullopt;
        std::optional<QJsonObject> result;
        bool answered = false;
        page->runJavaScript(QString::fromUtf8(script), QWebEngineScript::ApplicationWorld,
                            [&](const QVariant& value) {
                                answered = true;
                                const QJsonDocument json =
                                    QJsonDocument::fromJson(value.toString().toUtf8());
                                if (json.isObject())
                                    result = json.object();
                            });
        if (!WaitUntil([&] { return answered; }, 30000))
            return std::nullopt;
        return result;
    }
    std::optional<QJsonObject> Measure() { return Evaluate(MeasureScript); }

    // Loads a page into the real control at the given size and returns the faults found there.
    QStringList LoadAndCheck(const std::string& path, int width, int height, const QString& shot) {
        form->WebBrowser1->SetBounds(30, 30, width, height);
        bool finished = false, ok = false;
        form->WebBrowser1->OnLoadFinished = [&](bool success) {
            finished = true;
            ok = success;
        };
        form->WebBrowser1->Navigate(path);
        if (!WaitUntil([&] { return finished; }, 60000) || !ok)
            return {"the page did not load"};

        // The view takes the control's size when its widget is laid out; measure once the
        // document's viewport has that width (less a vertical scroll bar).
        std::optional<QJsonObject> measured;
        const bool sized = WaitUntil(
            [&] {
                measured = Measure();
                return measured && (*measured)["viewport"].toInt() <= width &&
                       (*measured)["viewport"].toInt() > width - 30;
            },
            30000);
        if (!sized)
            return {"the page was never measured at its control's width"};
        const QJsonObject& m = *measured;

        if (const QString shots = qEnvironmentVariable("DSTUTOR_PAGE_SHOTS"); !shots.isEmpty()) {
            QDir().mkpath(shots);
            form->WebBrowser1->Widget()->grab().save(shots + "/" + shot + ".png");
            // The whole page in one picture for a reader to look through: the control stretched
            // to the document's height. Only a picture, so a short pause lets the engine paint.
            const int full = m["height"].toInt();
            form->SetBounds(0, 0, width + 60, full + 60);
            form->WebBrowser1->SetBounds(30, 30, width, full);
            WaitUntil(
                [&] {
                    const auto grown = Measure();
                    return grown && (*grown)["viewportHeight"].toInt() >= full - 2;
                },
                10000);
            QTest::qWait(300);
            form->WebBrowser1->Widget()->grab().save(shots + "/" + shot + "-full.png");
            form->SetBounds(100, 100, 800, 600);
            form->WebBrowser1->SetBounds(30, 30, width, height);
            WaitUntil(
                [&] {
                    const auto back = Measure();
                    return back && (*back)["viewportHeight"].toInt() <= height;
                },
                10000);
        }

        QStringList faults;
        for (const QJsonValue& fault : m["faults"].toArray())
            faults << fault.toString();
        if (m["scrollWidth"].toInt() > m["viewport"].toInt())
            faults << QString("the page is %1 px wide in a viewport of %2 px")
                          .arg(m["scrollWidth"].toInt())
                          .arg(m["viewport"].toInt());
        if (m["height"].toInt() > 2 * m["viewportHeight"].toInt() &&
            !(m["summary"].toBool() && m["toc"].toBool()))
            faults << "longer than two screens without a summary and a table of contents";
        return faults;
    }

  private slots:
    void initTestCase() {
        form = new PageForm;
        form->Show();
    }
    void cleanupTestCase() { delete form; }

    void layout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        for (const ControlSize& size : ControlSizes)
            for (const char* name : CoursePageNames)
                QTest::addRow("%s, %s", name, size.window)
                    << QString::fromUtf8(name) << size.width << size.height;
    }

    void layout() {
        QFETCH(QString, name);
        QFETCH(int, width);
        QFETCH(int, height);
        const QStringList faults =
            LoadAndCheck("C:\\Tavrik\\data\\" + name.toStdString(), width, height,
                         QFileInfo(name).completeBaseName() + "-" + QString::number(width));
        QVERIFY2(faults.isEmpty(), qPrintable("\n  " + faults.join("\n  ")));
    }

    // A link of the table of contents scrolls the page to its section although the page runs no
    // script of its own. The link is clicked from the application's world, which dispatches the
    // same click event as the mouse (the offscreen engine takes no mouse input from a test). The
    // packed page names itself inside its archive by the name it was packed under, percent-encoded
    // where it is Cyrillic; a page file copied under another name still knows its own links.
    void aContentsLinkScrollsToItsSection_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("copiedAs");
        QTest::newRow("latin name") << "help3" << QString();
        QTest::newRow("cyrillic name") << QString::fromUtf8("Стек") << QString();
        QTest::newRow("copied under another name") << "help3" << QString::fromUtf8("копия.mht");
    }
    void aContentsLinkScrollsToItsSection() {
        QFETCH(QString, name);
        QFETCH(QString, copiedAs);
        std::string page = "C:\\Tavrik\\data\\" + name.toStdString() + ".mht";
        QTemporaryDir folder;
        if (!copiedAs.isEmpty()) {
            const QString copy = folder.filePath(copiedAs);
            QVERIFY(QFile::copy(
                QString::fromStdString(
                    (TWebBrowser::DataFolder() / (name.toStdString() + ".mht")).string()),
                copy));
            page = copy.toStdString();
        }
        QVERIFY(LoadAndCheck(page, 740, 420, name + "-contents").isEmpty());
        const std::optional<QJsonObject> link = Evaluate(R"JS(JSON.stringify((() => {
          const links = document.querySelectorAll('nav.toc a');
          const a = links[links.length - 1];
          const target = document.getElementById(a.getAttribute('href').slice(1));
          const most = document.documentElement.scrollHeight - document.documentElement.clientHeight;
          const top = Math.min(most, Math.round(target.getBoundingClientRect().top + scrollY));
          a.click();
          return { top };
        })()))JS");
        QVERIFY(link);
        const int expected = (*link)["top"].toInt();
        QVERIFY(expected > 420);
        int scrolled = -1;
        QVERIFY2(WaitUntil(
                     [&] {
                         const auto y = Evaluate("JSON.stringify({ y: Math.round(scrollY) })");
                         scrolled = y ? (*y)["y"].toInt() : -1;
                         return std::abs(scrolled - expected) <= 1;
                     },
                     10000),
                 qPrintable(
                     QString("scrolled to %1, the section is at %2").arg(scrolled).arg(expected)));
    }

    // Each kind of fault, planted in a small page, is found: the checks above cannot pass a
    // page merely because they measure nothing.
    void plantedFaultsAreFound() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString file = folder.filePath("planted.html");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(PlantedFaultsPage);
        out.close();
        const QStringList faults = LoadAndCheck(file.toStdString(), 365, 470, "planted-365");
        const QString all = faults.join("\n");
        for (const char* expected :
             {"scrolls sideways", "sticks out", "wraps: th «Значащих цифр мантиссы",
              "wraps: td «d=", "figure label outside its figure: text «outside»",
              "figure labels overlap: text «first» and text «second»", "link to a missing anchor",
              "the page is", "longer than two screens"})
            QVERIFY2(all.contains(QString::fromUtf8(expected)),
                     qPrintable(QString::fromUtf8(expected) + " not found in:\n" + all));
        QVERIFY2(!all.contains("«inside»") && !all.contains("«apart»"), qPrintable(all));
    }
};

int main(int argc, char** argv) {
    TApplication application(argc, argv, "page layout test");
    PageLayoutTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PageLayoutTest.moc"
