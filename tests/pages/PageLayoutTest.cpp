// The nineteen packed course pages laid out by the real page control at the two sizes the windows
// give it: the shared page window's 365 × 470 and a topic window's 740 × 420. A page must never
// make the student scroll sideways, a table's header cell or a trace label must stay on one line,
// a figure's labels must lie inside the figure without covering one another, every link inside a
// page must lead to an anchor that is there, and a page longer than two screens must open with
// its summary and table of contents (each window reloads its page from the top on every return).
//
// The page control runs no script of the page. The measurements run in the engine's application
// world, which the page's own settings do not switch off and the page cannot see.
#include "ui/TApplication.h"
#include "ui/TForm.h"
#include "ui/TWebBrowser.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <QWidget>

#include <optional>

namespace {
const char* const PageNames[] = {
    "структуры данных.mht",
    "простые.mht",
    "массив.mht",
    "Стек.mht",
    "Очередь.mht",
    "Дек.mht",
    "графы.mht",
    "Алгоритм Дейкстры.mht",
    "Алгоритм ДейкстрыТ.mht",
    "Поиск в ширину.mht",
    "Поиск в ширинуТ.mht",
    "Поиск в глубину.mht",
    "Поиск в глубинуТ.mht",
    "Алгоритм Краскала.mht",
    "Алгоритм КраскалаТ.mht",
    "help.mht",
    "help1.mht",
    "help2.mht",
    "help3.mht",
};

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

    std::optional<QJsonObject> Measure() {
        QWebEnginePage* page = EnginePage();
        if (!page)
            return std::nullopt;
        std::optional<QJsonObject> result;
        bool answered = false;
        page->runJavaScript(QString::fromUtf8(MeasureScript), QWebEngineScript::ApplicationWorld,
                            [&](const QVariant& value) {
                                answered = true;
                                const QJsonDocument json =
                                    QJsonDocument::fromJson(value.toString().toUtf8());
                                if (json.isObject())
                                    result = json.object();
                            });
        if (!QTest::qWaitFor([&] { return answered; }, 30000))
            return std::nullopt;
        return result;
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
            for (const char* name : PageNames)
                QTest::addRow("%s, %s", name, size.window)
                    << QString::fromUtf8(name) << size.width << size.height;
    }

    void layout() {
        QFETCH(QString, name);
        QFETCH(int, width);
        QFETCH(int, height);
        form->WebBrowser1->SetBounds(30, 30, width, height);
        bool finished = false, ok = false;
        form->WebBrowser1->OnLoadFinished = [&](bool success) {
            finished = true;
            ok = success;
        };
        form->WebBrowser1->Navigate("C:\\Tavrik\\data\\" + name.toStdString());
        QTRY_VERIFY_WITH_TIMEOUT(finished, 60000);
        QVERIFY(ok);

        // The view takes the control's size when its widget is laid out; measure once the
        // document's viewport has that width (less a vertical scroll bar).
        std::optional<QJsonObject> measured;
        QTRY_VERIFY_WITH_TIMEOUT(
            (measured = Measure()) && (*measured)["viewport"].toInt() <= width &&
                (*measured)["viewport"].toInt() > width - 30,
            30000);
        const QJsonObject& m = *measured;

        if (const QString shots = qEnvironmentVariable("DSTUTOR_PAGE_SHOTS"); !shots.isEmpty()) {
            QDir().mkpath(shots);
            form->WebBrowser1->Widget()->grab().save(
                shots + "/" + QFileInfo(name).completeBaseName() + "-" + QString::number(width) +
                ".png");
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
        QVERIFY2(faults.isEmpty(), qPrintable("\n  " + faults.join("\n  ")));
    }
};

int main(int argc, char** argv) {
    TApplication application(argc, argv, "page layout test");
    PageLayoutTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PageLayoutTest.moc"
