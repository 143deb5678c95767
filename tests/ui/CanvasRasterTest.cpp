// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas turns its record into pixels only when the window paints, and skips drawings that a
// later one of the same pen covers exactly. Whatever it skips, the pixels must be those of drawing
// every operation at once, one after another.
#include "ui/TApplication.h"
#include "ui/TCanvas.h"

#include <QTest>

#include <QRegion>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {
struct Pen {
    TColor color;
    int width;
};

// Draws the same random sequence on two canvases: one asked for its pixels after every
// operation, so that nothing can be skipped, and one asked only at the end.
void DrawRandomly(std::mt19937& random, TCanvas& eager, TCanvas& lazy) {
    const Pen pens[] = {{clBlack, 1}, {clBlack, 2}, {clRed, 2},
                        {clRed, 3},   {clBlue, 3},  {clGray, 3}};
    std::uniform_int_distribution<int> coordinate(0, 60), kind(0, 9), pen(0, 5);
    const int points[][2] = {{10, 10}, {50, 10}, {50, 50}, {10, 50}, {30, 30}};
    std::uniform_int_distribution<int> point(0, 4);
    for (int op = 0; op < 80; ++op) {
        const Pen p = pens[pen(random)];
        for (TCanvas* canvas : {&eager, &lazy}) {
            canvas->SetPenColor(p.color);
            canvas->SetPenWidth(p.width);
        }
        const int k = kind(random);
        // Few distinct points, so that the same line and the same square come back often.
        const auto* a = points[point(random)];
        const auto* b = points[point(random)];
        const int textX = coordinate(random) % 50, textY = coordinate(random) % 50;
        for (TCanvas* canvas : {&eager, &lazy}) {
            if (k < 5) {
                canvas->MoveTo(a[0], a[1]);
                canvas->LineTo(b[0], b[1]);
            } else if (k < 9) {
                canvas->Rectangle(a[0] - 2, a[1] - 2, a[0] + 2, a[1] + 2);
            } else {
                canvas->TextOut(textX, textY, "7");
            }
        }
        eager.Image();
    }
}

// The number of pixels that differ, and the first of them.
QString Difference(const QImage& e, const QImage& l) {
    int differing = 0;
    QPoint first;
    for (int y = 0; y < e.height(); ++y)
        for (int x = 0; x < e.width(); ++x)
            if (e.pixel(x, y) != l.pixel(x, y) && differing++ == 0)
                first = QPoint(x, y);
    if (differing == 0 && e.size() == l.size())
        return {};
    return QString("%1 pixels differ, first at %2,%3 (%4 against %5), sizes %6 and %7")
        .arg(differing)
        .arg(first.x())
        .arg(first.y())
        .arg(e.pixel(first), 0, 16)
        .arg(l.pixel(first), 0, 16)
        .arg(e.width())
        .arg(l.width());
}
} // namespace

class CanvasRasterTest : public QObject {
    Q_OBJECT

  private slots:
    void skippingChangesNoPixel() {
        std::mt19937 random(20261222);
        for (int round = 0; round < 200; ++round) {
            TCanvas eager, lazy;
            eager.Resize(64, 64, 1);
            lazy.Resize(64, 64, 1);
            DrawRandomly(random, eager, lazy);
            const QString difference = Difference(eager.Image(), lazy.Image());
            QVERIFY2(difference.isEmpty(),
                     qPrintable(QString("round %1: %2").arg(round).arg(difference)));
            QCOMPARE(lazy.Ops().size(), eager.Ops().size());
        }
    }

    // Long runs of one pen take the threaded path when drawn at once; drawn one line at a time
    // they cannot. The runs overlap, cross each other and the squares between them, and come
    // back over lines already drawn, as a complete graph's picture does.
    // A mask covers only the area its lines can reach: runs across the whole canvas and over its
    // edges, and runs kept to a corner, whose area's edges lie inside the image.
    void longRunsMatchDrawingLineByLine_data() {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("width");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::newRow("below the threaded length, 2 px") << 300 << 2 << qreal(1) << -5 << 205;
        QTest::newRow("complete graph, 2 px") << 2000 << 2 << qreal(1) << -5 << 205;
        QTest::newRow("complete graph, 1 px") << 2000 << 1 << qreal(1) << -5 << 205;
        QTest::newRow("complete graph, 3 px") << 1200 << 3 << qreal(1) << -5 << 205;
        QTest::newRow("complete graph, 2 px, device pixel ratio 2")
            << 1200 << 2 << qreal(2) << -5 << 205;
        QTest::newRow("in a corner, 2 px") << 1000 << 2 << qreal(1) << 101 << 163;
        QTest::newRow("in a corner, 3 px, device pixel ratio 2")
            << 1000 << 3 << qreal(2) << 97 << 171;
    }
    void longRunsMatchDrawingLineByLine() {
        QFETCH(int, lines);
        QFETCH(int, width);
        QFETCH(qreal, ratio);
        QFETCH(int, low);
        QFETCH(int, high);
        std::mt19937 random(lines * 10 + width);
        std::uniform_int_distribution<int> coordinate(low, high);
        TCanvas eager, lazy;
        for (TCanvas* canvas : {&eager, &lazy})
            canvas->Resize(200, 150, ratio);
        const TColor colours[] = {clBlack, clRed, clBlue};
        for (int run = 0; run < 3; ++run) {
            std::vector<std::array<int, 4>> drawn;
            for (int i = 0; i < lines; ++i) {
                std::array<int, 4> line{coordinate(random), coordinate(random) * 3 / 4,
                                        coordinate(random), coordinate(random) * 3 / 4};
                // Every fourth line goes back over an earlier one, the other way round.
                if (i % 4 == 3 && !drawn.empty()) {
                    const auto& back = drawn[random() % drawn.size()];
                    line = {back[2], back[3], back[0], back[1]};
                }
                drawn.push_back(line);
                for (TCanvas* canvas : {&eager, &lazy}) {
                    canvas->SetPenColor(colours[run]);
                    canvas->SetPenWidth(width);
                    canvas->MoveTo(line[0], line[1]);
                    canvas->LineTo(line[2], line[3]);
                }
                eager.Image();
            }
            for (TCanvas* canvas : {&eager, &lazy}) {
                canvas->SetPenWidth(1);
                canvas->Rectangle(40 + run * 30, 40, 60 + run * 30, 60);
                canvas->TextOut(10 + run * 40, 100, "17");
            }
            eager.Image();
        }
        const QString difference = Difference(eager.Image(), lazy.Image());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // A picture drawn again after a wipe reuses the last long run's pixels: over a different
    // background, and with one line moved, it must still be what drawing it line by line is.
    void redrawnPictureMatchesDrawingLineByLine_data() {
        QTest::addColumn<bool>("moveOneLine");
        QTest::newRow("the same picture") << false;
        QTest::newRow("one line moved") << true;
    }
    void redrawnPictureMatchesDrawingLineByLine() {
        QFETCH(bool, moveOneLine);
        std::mt19937 random(99);
        // The lines keep off the bottom right corner, where the moved one goes.
        std::uniform_int_distribution<int> coordinate(0, 300);
        std::vector<std::array<int, 4>> picture;
        for (int i = 0; i < 600; ++i)
            picture.push_back(
                {coordinate(random), coordinate(random), coordinate(random), coordinate(random)});
        TCanvas eager, lazy;
        const auto draw = [&](bool eagerly) {
            for (TCanvas* canvas : {&eager, &lazy}) {
                canvas->SetPenColor(clBlack);
                canvas->SetPenWidth(2);
            }
            for (const auto& line : picture) {
                for (TCanvas* canvas : {&eager, &lazy}) {
                    canvas->MoveTo(line[0], line[1]);
                    canvas->LineTo(line[2], line[3]);
                }
                if (eagerly)
                    eager.Image();
            }
        };
        for (TCanvas* canvas : {&eager, &lazy})
            canvas->Resize(400, 400, 1);
        draw(true);
        QVERIFY2(Difference(eager.Image(), lazy.Image()).isEmpty(), "first drawing");
        for (TCanvas* canvas : {&eager, &lazy}) {
            canvas->Wipe();
            canvas->SetPenColor(clRed);
            canvas->SetPenWidth(3);
            canvas->Rectangle(20, 20, 120, 120);
        }
        if (moveOneLine)
            picture[450] = {350, 350, 390, 395};
        draw(true);
        const QString difference = Difference(eager.Image(), lazy.Image());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // A picture expected soon is stroked ahead, on other threads; when it comes, its pixels and
    // record are those of drawing it line by line. A prepared mask is taken only for the very
    // same lines at the same size, and one not yet begun is not waited for. Prepared again
    // before it comes (the load's press, then the load), a mask already begun is kept.
    void anticipatedPictureMatchesDrawingLineByLine_data() {
        QTest::addColumn<bool>("now");
        QTest::addColumn<bool>("repaint");
        QTest::addColumn<bool>("moveOneLine");
        QTest::addColumn<bool>("resize");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<bool>("again");
        QTest::newRow("begun at once") << true << false << false << false << true << false;
        QTest::newRow("begun after a repaint") << false << true << false << false << true << false;
        QTest::newRow("not begun: no repaint came")
            << false << false << false << false << true << false;
        QTest::newRow("another picture came") << true << false << true << false << false << false;
        QTest::newRow("the canvas was resized") << true << false << false << true << true << false;
        QTest::newRow("prepared again once begun")
            << true << false << false << false << true << true;
    }
    void anticipatedPictureMatchesDrawingLineByLine() {
        QFETCH(bool, now);
        QFETCH(bool, repaint);
        QFETCH(bool, moveOneLine);
        QFETCH(bool, resize);
        QFETCH(bool, taken);
        QFETCH(bool, again);
        // A complete graph of 40 vertices, each edge both ways, on axes of a thinner pen.
        std::mt19937 random(40);
        std::uniform_int_distribution<int> coordinate(150, 390);
        std::vector<QPoint> vertices;
        for (int i = 0; i < 40; ++i)
            vertices.emplace_back(coordinate(random), coordinate(random) * 2 / 3);
        // The picture; drawn eagerly (its pixels asked for after every line), nothing of it can be
        // prepared or skipped.
        const auto draw = [&](TCanvas& canvas, bool eagerly) {
            canvas.SetPenColor(clBlack);
            canvas.SetPenWidth(1);
            canvas.MoveTo(140, 20);
            canvas.LineTo(140, 280);
            canvas.SetPenWidth(2);
            for (const QPoint& a : vertices)
                for (const QPoint& b : vertices) {
                    canvas.MoveTo(a.x(), a.y());
                    canvas.LineTo(b.x(), b.y());
                    if (eagerly)
                        canvas.Image();
                }
            canvas.TextOut(150, 10, "40");
        };
        const auto picture = [&](TCanvas& canvas) { draw(canvas, false); };
        TCanvas eager, lazy;
        for (TCanvas* canvas : {&eager, &lazy}) {
            canvas->Resize(400, 300, 1);
            canvas->SetPenColor(clRed);
            canvas->SetPenWidth(3);
            canvas->Rectangle(200, 100, 300, 200);
        }
        lazy.Image();
        lazy.Anticipate(picture, now ? TCanvas::Begin::Now : TCanvas::Begin::AfterRepaint);
        QCOMPARE(lazy.PreparedMasks(), std::size_t(1));
        QCOMPARE(lazy.BegunMasks(), std::size_t(now ? 1 : 0));
        if (again) {
            lazy.Anticipate(picture, TCanvas::Begin::AfterRepaint);
            QCOMPARE(lazy.PreparedMasks(), std::size_t(1));
            QCOMPARE(lazy.BegunMasks(), std::size_t(1));
        }
        if (repaint) {
            lazy.Painted();
            QTRY_COMPARE_WITH_TIMEOUT(lazy.BegunMasks(), std::size_t(1), 5000);
        }
        if (resize)
            for (TCanvas* canvas : {&eager, &lazy})
                canvas->Resize(420, 300, 1);
        QCOMPARE(lazy.PreparedMasks(), std::size_t(resize ? 0 : 1));
        if (moveOneLine)
            vertices[7] = QPoint(395, 290);
        picture(lazy);
        draw(eager, true);
        const QString difference = Difference(eager.Image(), lazy.Image());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QVERIFY(lazy.Ops() == eager.Ops());
        QCOMPARE(lazy.PreparedMasks(), std::size_t(taken || resize ? 0 : 1));
    }

    // A whole picture is reported to the window as a few growing areas, not one per line; what
    // is reported still covers every line, and after a repaint a step's squares are reported
    // on their own again.
    // A window's surface takes memory only where something is drawn on it, the first time and
    // again after every wipe: a square in a corner leaves the rest of the 800 by 600 image
    // unwritten, and so not resident.
    void surfaceHoldsOnlyThePagesDrawnOn() {
        const auto residentShare = [](const QImage& image) {
            const long page = ::sysconf(_SC_PAGESIZE);
            const auto begin = reinterpret_cast<std::uintptr_t>(image.constBits());
            const std::uintptr_t first = begin / page * page;
            const std::size_t length = begin + image.sizeInBytes() - first;
            std::vector<unsigned char> pages((length + page - 1) / page);
            if (::mincore(reinterpret_cast<void*>(first), length, pages.data()) != 0)
                return -1.0;
            const auto resident = std::count_if(pages.begin(), pages.end(),
                                                [](unsigned char p) { return (p & 1) != 0; });
            return double(resident) / double(pages.size());
        };
        TCanvas canvas;
        canvas.Resize(800, 600, 1);
        for (int round = 0; round < 3; ++round) {
            canvas.SetPenWidth(2);
            canvas.Rectangle(10, 10, 40, 40);
            const QImage& image = canvas.Image();
            QCOMPARE(image.pixel(10, 10), QColor(Qt::black).rgba());
            const double share = residentShare(image);
            QVERIFY2(
                share >= 0 && share < 0.1,
                qPrintable(QString("round %1: %2 of the pages resident").arg(round).arg(share)));
            canvas.Wipe();
        }
    }

    void reportedAreasCoverEveryDrawing() {
        TCanvas canvas;
        canvas.Resize(400, 300, 1);
        std::vector<QRect> reports;
        canvas.OnChanged = [&reports](const QRect& area) { reports.push_back(area); };
        std::mt19937 random(7);
        std::uniform_int_distribution<int> coordinate(20, 380);
        canvas.SetPenWidth(2);
        std::vector<QRect> lines;
        for (int i = 0; i < 3000; ++i) {
            const QPoint a(coordinate(random), coordinate(random) * 3 / 4);
            const QPoint b(coordinate(random), coordinate(random) * 3 / 4);
            canvas.MoveTo(a.x(), a.y());
            canvas.LineTo(b.x(), b.y());
            lines.push_back(QRect(a, b).normalized());
        }
        QRegion reported;
        for (const QRect& r : reports)
            reported += r;
        for (const QRect& line : lines)
            QVERIFY(reported.contains(line));
        QVERIFY2(reports.size() < 600, qPrintable(QString::number(reports.size())));

        canvas.Painted();
        reports.clear();
        canvas.Rectangle(10, 10, 14, 14);
        canvas.Rectangle(10, 10, 14, 14);
        canvas.Rectangle(30, 10, 34, 14);
        QCOMPARE(reports.size(), std::size_t(2));
        QVERIFY(reports[0].contains(QRect(10, 10, 5, 5)));
        QVERIFY(!reports[0].contains(QRect(30, 10, 5, 5)));

        // A wipe changes what was drawn, and only that: the controls beside a picture are not
        // repainted for it.
        canvas.Image();
        canvas.Painted();
        reports.clear();
        canvas.Wipe();
        QCOMPARE(reports.size(), std::size_t(1));
        for (const QRect& line : lines)
            QVERIFY(reports[0].contains(line));
        QVERIFY(reports[0].contains(QRect(10, 10, 25, 5)));
        canvas.Rectangle(300, 200, 310, 210);
        canvas.Image();
        canvas.Painted();
        reports.clear();
        canvas.Wipe();
        QCOMPARE(reports.size(), std::size_t(1));
        QVERIFY(reports[0].contains(QRect(300, 200, 11, 11)));
        QVERIFY2(!reports[0].contains(QRect(20, 20, 1, 1)), "a wipe repaints the whole canvas");
    }
};

int main(int argc, char** argv) {
    TApplication application(argc, argv, "canvas test");
    CanvasRasterTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "CanvasRasterTest.moc"
