// SPDX-License-Identifier: GPL-3.0-or-later
// Every hostile graph file of the catalogue in each of the four graph windows: a refused file
// gives its one message and leaves the graph, the grid, the chooser and the labels as they were;
// an accepted one replaces the graph and runs to its end; none takes longer than a bound.
#include "graph/MatrixCellText.h"
#include "tests/graph/GraphWindowDriver.h"
#include "tests/hardening/HostileFiles.h"
#include "tests/hardening/Watchdog.h"
#include "ui/DecimalSeparator.h"

#include <QDir>
#include <QTest>

#include <chrono>
#include <set>

#include <unistd.h>

using namespace graphwindows;
using windowset::Dialogs;
using windowset::ResetToMainMenu;

namespace {

// Loads a table of files into each graph window and checks what the window does with them.
// Catalogue pairs a path with one expectation for the windows that read edges and another for the
// spanning tree window, and the data function crosses that table with the four forms. Each row
// first loads a good graph, steps once and copies the visible state, then loads the file under a
// watchdog. A refusal is compared with the copies; an accepted graph is checked cell by cell and
// run to its end. Recorded dialogs must be cleared before each measured action.
enum class Outcome { Loads, Information, ErrorBox };

// What a window does with one file. An error box's message names the file: "{file}" stands for
// the name as typed.
struct Expected {
    // The message is compared only for a refusal and the vertex count only for a load, so each
    // helper below leaves the other at its neutral value.
    Outcome outcome = Outcome::Loads;
    QString message;
    int vertices = 0;
};

// Needs no message, because an accepted file must open no dialog at all.
Expected Loads(int vertices) {
    return {Outcome::Loads, {}, vertices};
}
Expected Information(const QString& message) {
    return {Outcome::Information, message, 0};
}
// The line counts from 1, and the token is the text as the message shows it, already shortened or
// with unreadable bytes replaced. QString::arg fills only %1 and %2, so {file} survives until the
// data function puts the path in.
Expected NotANumber(int line, const QString& token) {
    return {Outcome::ErrorBox,
            QString("Файл {file}, строка %1: «%2» не является числом").arg(line).arg(token), 0};
}
Expected NotANumberWithComma(int line, const QString& token) {
    Expected e = NotANumber(line, token);
    e.message += " (дробная часть отделяется точкой: 0.5, а не 0,5)";
    return e;
}
// For whole numbers that are well formed but do not fit an int: 2147483648 is one past the upper
// limit named in the message.
Expected BeyondInt(int line, const QString& token) {
    return {Outcome::ErrorBox,
            QString("Файл {file}, строка %1: «%2» вне диапазона целых чисел от -2147483648 до "
                    "2147483647")
                .arg(line)
                .arg(token),
            0};
}
// The first number is the edge count the file promises, the second the edges found before its end;
// edge-missing-at-end.txt promises 2 and holds 1.
Expected EdgesMissing(int expected, int read) {
    return Information(
        QString("Файл кончается раньше, чем перечислены все рёбра: ожидалось %1, прочитано %2")
            .arg(expected)
            .arg(read));
}
Expected OutOfRange(int line, int vertex, int n) {
    return Information(
        QString("Строка %1: вершина %2 вне диапазона 1..%3").arg(line).arg(vertex).arg(n));
}

const QString CannotOpen = "Неверное имя файла или файл не читается";
const QString VertexCount = "В файле должно быть от 1 до 100 вершин";
// The UTF-8 form of U+FFFD, a single QString character, so repeated(7) expects seven replaced
// characters in the message.
const QString Unknown = "\xEF\xBF\xBD";

// Root may read a file whatever its mode bits say, so an expectation that rests on them holds only
// for other users.
enum class RootCase { Runs, SkippedAsRoot };

// One file and what the windows do with it: the three windows that read edges alike, the
// spanning tree window (which reads n and the points only) on its own.
struct CatalogueFile {
    // For a committed file this must equal its name in the folder, since
    // everyCommittedFileIsCatalogued looks it up; for a generated one it only labels the row.
    QString name;
    std::string path;
    // Applies to Form4, Form12 and Form16; tree applies to Form14.
    Expected edges;
    Expected tree;
    RootCase root = RootCase::Runs;
};

// Making the folder a std::string first turns the additions that follow into string concatenation.
std::string Committed(const char* name) {
    return std::string(DSTUTOR_BAD_GRAPHS) + "/" + name;
}

// Builds the table anew for each caller. The paths are copies, but the files behind them last only
// as long as the HostileFiles object given.
std::vector<CatalogueFile> Catalogue(const HostileFiles& files) {
    const auto same = [](const char* name, Expected both) {
        return CatalogueFile{name, Committed(name), both, both};
    };
    // For files whose fault lies in the edge count or the edges: the spanning tree window never
    // gets that far and loads the three points.
    const auto split = [](const char* name, Expected edges, Expected tree) {
        return CatalogueFile{name, Committed(name), edges, tree};
    };
    const int n = HostileFiles::ThreeVertices;
    return {
        same("empty.txt", Information(VertexCount)),
        same("blanks-only.txt", Information(VertexCount)),
        same("bom-only.txt", Information(VertexCount)),
        same("letters.txt", NotANumber(1, "abc")),
        same("decimal-comma.txt", NotANumberWithComma(2, "0,5")),
        same("exponent-overflow.txt", NotANumber(2, "1e400")),
        same("vertex-count-zero.txt", Information(VertexCount)),
        same("vertex-count-negative.txt", Information(VertexCount)),
        same("vertex-count-101.txt", Information(VertexCount)),
        same("vertex-count-above-int.txt", BeyondInt(1, "2147483648")),
        same("vertex-count-fraction.txt", NotANumber(1, "2.5")),
        same("edge-count-negative.txt", Loads(n)),
        split("edge-count-huge.txt", EdgesMissing(2147483647, 2), Loads(n)),
        split("edge-count-above-int.txt", BeyondInt(1, "99999999999"), Loads(n)),
        split("edge-vertex-zero.txt", OutOfRange(5, 0, n), Loads(n)),
        split("edge-vertex-n-plus-one.txt", OutOfRange(5, 4, n), Loads(n)),
        split("edge-vertex-negative.txt", OutOfRange(5, -1, n), Loads(n)),
        split("edge-missing-at-end.txt", EdgesMissing(2, 1), Loads(n)),
        // A carriage return alone ends a line: every window reads the file by its lines.
        same("cr-line-ends.txt", Loads(n)),
        same("crlf-line-ends.txt", Loads(n)),
        same("nul-byte.txt", Loads(n)),
        same("two-bytes-cut-bom.txt", NotANumber(1, Unknown + Unknown)),
        same("two-bytes-vertex-count.txt", Loads(2)),
        same("coordinate-inf.txt", NotANumber(2, "inf")),
        same("coordinate-nan.txt", NotANumber(2, "nan")),
        same("hexadecimal.txt", NotANumber(1, "0x10")),
        same("windows-1251-word.txt", NotANumber(2, Unknown.repeated(7))),
        same("utf16.txt", NotANumber(1, Unknown + Unknown + "3")),
        same("picture-file.txt", NotANumber(1, Unknown + "PNG")),
        same("long-word.txt", NotANumber(2, QString(40, 'x') + "…")),
        same("long-number.txt", Loads(2)),
        same("far-points.txt", Loads(n)),
        same("signs-and-exponents.txt", Loads(2)),
        same("comments-and-split-records.txt", Loads(n)),
        same("bom-then-graph.txt", Loads(n)),
        {"million blank lines", files.MillionBlankLines(), Loads(n), Loads(n)},
        {"million blank lines then a letter", files.MillionBlankLinesThenLetter(),
         NotANumber(1'000'001, "x"), NotANumber(1'000'001, "x")},
        {"complete graph of 100", files.CompleteGraph(), Loads(HostileFiles::CompleteGraphVertices),
         Loads(HostileFiles::CompleteGraphVertices)},
        {"Cyrillic name with blanks", files.CyrillicName(), Loads(n), Loads(n)},
        {"folder", files.Folder(), Information(CannotOpen), Information(CannotOpen)},
        {"FIFO", files.Fifo(), Information(CannotOpen), Information(CannotOpen)},
        {"device", HostileFiles::Device(), Information(CannotOpen), Information(CannotOpen)},
        {"mode 000", files.Unreadable(), Information(CannotOpen), Information(CannotOpen),
         RootCase::SkippedAsRoot},
        {"dangling link", files.DanglingLink(), Information(CannotOpen), Information(CannotOpen)},
        {"over 256 MB", files.Oversized(), Information(CannotOpen), Information(CannotOpen)},
        {"missing file", files.Missing(), Information(CannotOpen), Information(CannotOpen)},
    };
}

// Every cell of the grid, headers included.
std::vector<std::vector<std::string>> Cells(const TStringGrid* grid) {
    // Sized by rows first, then filled row by row. Cell takes the column before the row, while the
    // result is indexed as cells[row][col].
    std::vector<std::vector<std::string>> cells(static_cast<std::size_t>(grid->RowCount()));
    for (int row = 0; row < grid->RowCount(); ++row)
        for (int col = 0; col < grid->ColCount(); ++col)
            cells[static_cast<std::size_t>(row)].push_back(grid->Cell(col, row));
    return cells;
}

bool SameGraph(const TGraphData& a, const TGraphData& b) {
    // Compares the members whole, not just the first n entries, so a refused load that touched a
    // spare entry shows too.
    return a.n == b.n && a.m == b.m && a.x == b.x && a.y == b.y && a.a == b.a;
}

// A label the window lacks is skipped, so two results can be compared only when they come from the
// same window.
std::vector<std::string> LabelTexts(const TGraphWindow* window) {
    std::vector<std::string> texts;
    for (const TLabel* label : {window->Label2, window->Label3, window->Label4, window->Label5})
        if (label != nullptr)
            texts.push_back(label->Caption());
    return texts;
}

// What a chooser must list: n = 3 gives "1", "2", "3".
std::vector<std::string> VertexNumbers(int n) {
    std::vector<std::string> numbers;
    for (int i = 1; i <= n; ++i)
        numbers.push_back(std::to_string(i));
    return numbers;
}

QString Describe(const std::vector<TDialogRecord>& records) {
    QStringList texts;
    for (const TDialogRecord& record : records)
        texts << QString::fromStdString(record.text);
    return texts.join(" | ");
}

// A file with a million lines takes well under a second; a hang never ends.
constexpr std::chrono::seconds LoadBound{60};

const std::string Baseline = std::string(DSTUTOR_SAMPLES) + "/shirina.txt";
// Differs from every vertex count the catalogue expects of a load (2, 3 and 100), so a load that
// silently did nothing cannot pass for a success.
constexpr int BaselineVertices = 8;

} // namespace

// Lets the enums travel through QVariant as test columns. The macro specialises a Qt template, so
// it must stand outside the unnamed namespace and before the first addColumn that uses the type.
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(RootCase)

class BadGraphFilesTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test runs this once before the tests, and a failure here keeps them from running against
    // files that were not made.
    void initTestCase() { QVERIFY2(files_.Problem().empty(), files_.Problem().c_str()); }

    // Runs before each data row as well, so a row does not depend on the windows an earlier one
    // left open.
    void init() { ResetToMainMenu(); }

    // A file added to the folder without its expected outcome would never be loaded.
    void everyCommittedFileIsCatalogued() {
        std::set<QString> catalogued;
        for (const CatalogueFile& file : Catalogue(files_))
            catalogued.insert(file.name);
        const QStringList committed = QDir(DSTUTOR_BAD_GRAPHS).entryList(QDir::Files);
        // An empty list, as from a wrong folder, would let the loop below pass without checking a
        // thing.
        QVERIFY(!committed.isEmpty());
        // Checked in this direction only: the generated entries of the catalogue have no
        // counterpart in the folder.
        for (const QString& name : committed)
            QVERIFY2(catalogued.count(name) == 1, qPrintable(name + " has no expected outcome"));
    }

    // Qt Test pairs this with eachFileInEachWindow by its name. The column names and types must
    // match the QFETCH lines there, and the values must be streamed in column order.
    void eachFileInEachWindow_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("path");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("vertices");
        QTest::addColumn<RootCase>("root");
        for (const CatalogueFile& file : Catalogue(files_)) {
            for (const char* form : {"Form4", "Form12", "Form14", "Form16"}) {
                const Expected& expected = QString(form) == "Form14" ? file.tree : file.edges;
                const QString path = QString::fromStdString(file.path);
                // The message is copied before replace, which works in place, and {file} becomes
                // the very path that is typed into the window.
                QTest::addRow("%s %s", form, qPrintable(file.name))
                    << QString(form) << path << expected.outcome
                    << QString(expected.message).replace("{file}", path) << expected.vertices
                    << file.root;
            }
        }
    }

    void eachFileInEachWindow() {
        QFETCH(QString, form);
        QFETCH(QString, path);
        QFETCH(Outcome, outcome);
        QFETCH(QString, message);
        QFETCH(int, vertices);
        QFETCH(RootCase, root);
        if (root == RootCase::SkippedAsRoot && ::geteuid() == 0)
            QSKIP("running as root, which reads a file of mode 000");

        TGraphWindow* window = Window(form);
        Open(window);
        Load(window, Baseline);
        // Without a loaded baseline, "nothing changed" would be compared against an empty start.
        QCOMPARE(window->Graph().n, BaselineVertices);
        if (window->Chooser() != nullptr)
            Choose(window, "2");
        // A step, so that the labels and the run hold more than the start.
        window->Button2->Click();
        // Copies, not references: the load that follows may change the window's own graph. They
        // are taken after the step, so a lost run is noticed as well.
        const TGraphData graph = window->Graph();
        const auto cells = Cells(window->StringGrid1);
        const auto items =
            window->Chooser() ? window->Chooser()->Items() : std::vector<std::string>{};
        const std::string chooserText = window->Chooser() ? window->Chooser()->Text() : "";
        const auto labels = LabelTexts(window);
        // From here on the records hold only what the file under test causes.
        Dialogs().Clear();

        {
            // The block ends the watchdog's life right after the load, so the checks below do not
            // count against the bound.
            const Watchdog watchdog(LoadBound, "loading " + path.toStdString() + " into " +
                                                   form.toStdString());
            Load(window, path.toStdString());
        }
        // A copy, because the dialogs are cleared again further down.
        const std::vector<TDialogRecord> records = Dialogs().Records();

        if (outcome != Outcome::Loads) {
            // Exactly one dialog: a second box for the same refusal is a failure too.
            QCOMPARE(records.size(), std::size_t(1));
            QCOMPARE(QString::fromStdString(records[0].text), message);
            QCOMPARE(records[0].type,
                     outcome == Outcome::ErrorBox ? TMsgDlgType::Error : TMsgDlgType::Information);
            QVERIFY(SameGraph(window->Graph(), graph));
            QCOMPARE(Cells(window->StringGrid1), cells);
            QCOMPARE(LabelTexts(window), labels);
            // The spanning tree window has no chooser, and its run is not continued after a
            // refused file.
            if (window->Chooser() == nullptr)
                return;
            QCOMPARE(window->Chooser()->Items(), items);
            QCOMPARE(window->Chooser()->Text(), chooserText);
            // The run goes on from where it stood.
            Dialogs().Clear();
            // A step with no run going opens a dialog, so silence shows that the refused file left
            // the run alive.
            window->Button2->Click();
            QVERIFY2(Dialogs().Records().empty(), qPrintable(Describe(Dialogs().Records())));
            return;
        }

        QVERIFY2(records.empty(), qPrintable(Describe(records)));
        const int n = window->Graph().n;
        QCOMPARE(n, vertices);
        // Row 0 and column 0 are headers, hence n + 1.
        QCOMPARE(window->StringGrid1->RowCount(), n + 1);
        QCOMPARE(window->StringGrid1->ColCount(), n + 1);
        // Cell wants column then row and the matrix row then column, so the indexes are swapped
        // between the two.
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                QCOMPARE(window->StringGrid1->Cell(j, i),
                         MatrixCellText(window->Graph().a[i][j], DecimalSeparator()));
        if (window->Chooser() != nullptr) {
            // The old graph had eight vertices; the list must have been rebuilt, not extended.
            // Vertex 1 exists in any accepted graph and starts the run.
            QCOMPARE(window->Chooser()->Items(), VertexNumbers(n));
            Choose(window, "1");
        }
        {
            const Watchdog watchdog(LoadBound,
                                    "running " + form.toStdString() + " on " + path.toStdString());
            // Button4 runs to the end without a word; the next press of Button2 is what reports
            // the problem as solved.
            window->Button4->Click();
        }
        QVERIFY2(Dialogs().Records().empty(), qPrintable(Describe(Dialogs().Records())));
        window->Button2->Click();
        QCOMPARE(Dialogs().MessageTexts(),
                 std::vector<std::string>{window == Form4 ? "Задача решена" : "задача решена"});
        // At the end nothing may be left waiting: the queue and the stack show only their prefix,
        // and the spanning tree has joined all n vertices.
        if (window == Form12)
            QCOMPARE(window->Label3->Caption(), std::string("q="));
        if (window == Form16)
            QCOMPARE(window->Label3->Caption(), std::string("s="));
        if (window == Form14)
            QCOMPARE(Form14->Tree().JoinedCount, n);
    }

  private:
    // Made with the test object and kept until it goes, so the paths in the data rows stay valid
    // throughout.
    HostileFiles files_;
};

int main(int argc, char** argv) {
    BadGraphFilesTest test;
    return windowset::Run(test, argc, argv);
}

#include "BadGraphFilesTest.moc"
