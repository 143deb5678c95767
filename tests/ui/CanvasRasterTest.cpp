// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas turns its record into pixels only when the window paints, and skips drawings that a
// later one of the same pen covers exactly. Whatever it skips, the pixels must be those of drawing
// every operation at once, one after another.
#include "ui/TApplication.h"
#include "ui/TCanvas.h"

#include <QTest>

#include <random>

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
            const QImage e = eager.Image(), l = lazy.Image();
            int differing = 0;
            QPoint first;
            for (int y = 0; y < e.height(); ++y)
                for (int x = 0; x < e.width(); ++x)
                    if (e.pixel(x, y) != l.pixel(x, y) && differing++ == 0)
                        first = QPoint(x, y);
            QVERIFY2(
                differing == 0,
                qPrintable(
                    QString(
                        "round %1: %2 pixels differ, first at %3,%4 (%5 against %6) sizes %7 %8")
                        .arg(round)
                        .arg(differing)
                        .arg(first.x())
                        .arg(first.y())
                        .arg(e.pixel(first), 0, 16)
                        .arg(l.pixel(first), 0, 16)
                        .arg(e.width())
                        .arg(l.width())));
            QCOMPARE(lazy.Ops().size(), eager.Ops().size());
        }
    }
};

int main(int argc, char** argv) {
    TApplication application(argc, argv, "canvas test");
    CanvasRasterTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "CanvasRasterTest.moc"
