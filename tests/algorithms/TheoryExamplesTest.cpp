// The worked examples of the four theory pages, run in the real windows on the shipped sample
// files: every label text the page shows after every step is what the window shows.
#include "tests/graph/GraphWindowDriver.h"

#include <QFile>
#include <QRegularExpression>

using namespace graphwindows;

namespace {

struct TraceRow {
    QStringList labels;
    QString message;
};

struct Trace {
    QString window;
    QString file;
    QString start;
    QList<TraceRow> rows;
};

Trace ReadTrace(const QString& page) {
    QFile file(QString(DSTUTOR_PAGES) + "/" + page);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString html = QString::fromUtf8(file.readAll());
    Trace trace;
    const QRegularExpression table(R"(<table class="trace"([^>]*)>(.*?)</table>)",
                                   QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch t = table.match(html);
    if (!t.hasMatch())
        return {};
    const auto attribute = [&](const char* name) {
        const QRegularExpressionMatch m =
            QRegularExpression(QString(R"re(%1="([^"]*)")re").arg(name)).match(t.captured(1));
        return m.captured(1);
    };
    trace.window = attribute("data-window");
    trace.file = attribute("data-file");
    trace.start = attribute("data-start");
    const QRegularExpression row(R"(<tr data-step="\d+"([^>]*)>(.*?)</tr>)",
                                 QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression label(R"(<td class="lbl">(.*?)</td>)");
    for (auto rows = row.globalMatch(t.captured(2)); rows.hasNext();) {
        const QRegularExpressionMatch r = rows.next();
        TraceRow traceRow;
        traceRow.message =
            QRegularExpression(R"re(data-message="([^"]*)")re").match(r.captured(1)).captured(1);
        for (auto cells = label.globalMatch(r.captured(2)); cells.hasNext();)
            traceRow.labels << cells.next().captured(1);
        trace.rows << traceRow;
    }
    return trace;
}

// The labels a trace's columns stand for, in the page's column order.
QList<TLabel*> Columns(TGraphWindow* window, const QString& kind) {
    if (kind == "dijkstra")
        return {window->Label2, window->Label3, window->Label5};
    if (kind == "kruskal")
        return {window->Label3, window->Label4, window->Label5};
    return {window->Label3, window->Label2}; // queue or stack, then c
}

QString Shown(const TLabel* label) {
    QString text = QString::fromStdString(label->Caption());
    while (text.endsWith(' '))
        text.chop(1);
    return text;
}

} // namespace

class TheoryExamplesTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { windowset::ResetToMainMenu(); }

    void workedExamples_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("kind");
        QTest::newRow("Dijkstra") << "Алгоритм ДейкстрыТ.html"
                                  << "dijkstra";
        QTest::newRow("breadth-first") << "Поиск в ширинуТ.html"
                                       << "bfs";
        QTest::newRow("depth-first") << "Поиск в глубинуТ.html"
                                     << "dfs";
        QTest::newRow("Kruskal") << "Алгоритм КраскалаТ.html"
                                 << "kruskal";
    }

    void workedExamples() {
        QFETCH(QString, page);
        QFETCH(QString, kind);
        const Trace trace = ReadTrace(page);
        QCOMPARE(trace.window, kind);
        QVERIFY(trace.rows.size() >= 3);
        const QMap<QString, TGraphWindow*> windows{
            {"dijkstra", Form4}, {"bfs", Form12}, {"dfs", Form16}, {"kruskal", Form14}};
        TGraphWindow* window = windows.value(kind);
        Open(window);
        Load(window, std::string(DSTUTOR_SAMPLES) + "/" + trace.file.toStdString());
        QVERIFY(windowset::MessageTexts().empty());
        if (kind != "kruskal")
            Choose(window, trace.start.toStdString());
        const QList<TLabel*> columns = Columns(window, kind);
        for (int step = 0; step < trace.rows.size(); ++step) {
            const TraceRow& row = trace.rows[step];
            if (step > 0) {
                windowset::Dialogs().Clear();
                window->Button2->Click();
            }
            if (!row.message.isEmpty()) {
                QCOMPARE(windowset::MessageTexts(),
                         std::vector<std::string>{row.message.toStdString()});
                continue;
            }
            QCOMPARE(row.labels.size(), columns.size());
            for (int c = 0; c < columns.size(); ++c) {
                const QString context = QString("step %1, column %2").arg(step).arg(c);
                QVERIFY2(Shown(columns[c]) == row.labels[c],
                         qPrintable(context + ": window " + Shown(columns[c]) + ", page " +
                                    row.labels[c]));
            }
        }
        window->Close();
    }
};

int main(int argc, char** argv) {
    TheoryExamplesTest test;
    return windowset::Run(test, argc, argv);
}

#include "TheoryExamplesTest.moc"
