// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up anchor, started by the driver: a bare window with the main menu's buttons,
// reporting when it is first painted. With "click", it then clicks its first button through real
// X input several times and reports each click's time to the screen changed (the button's own
// repaint: the floor of any click).
#include "bench/BareMenuWindow.h"
#include "bench/ClickProbe.h"
#include "bench/ExposeProbe.h"
#include "bench/ProcessFigures.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <memory>
#include <string>

namespace {
constexpr int Clicks = 5;

void ClickButton(ClickProbe& probe, QWidget& window, int done) {
    if (done == Clicks) {
        ReportFigure("clicks_ok", 1);
        QCoreApplication::exit(0);
        return;
    }
    auto* button = window.findChild<QPushButton*>();
    const QPoint centre = button->mapToGlobal(button->rect().center());
    const QRect area(window.mapToGlobal(QPoint(0, 0)), window.size());
    probe.Measure({centre, {}, area}, [&probe, &window, done](ClickProbe::Result result) {
        ReportFigure("click_button_" + std::to_string(done) + "_ms", std::to_string(result.lastMs));
        QTimer::singleShot(0, [&probe, &window, done] { ClickButton(probe, window, done + 1); });
    });
}
} // namespace

int main(int argc, char** argv) {
    const bool click = argc > 1 && std::string(argv[1]) == "click";
    QApplication application(argc, argv);
    BareMenuWindow window;
    std::unique_ptr<ClickProbe> probe;
    ExposeProbe expose(&window, [&] {
        ReportShownFigure();
        ReportStartedFigures();
        if (!click) {
            QCoreApplication::exit(0);
            return;
        }
        probe = std::make_unique<ClickProbe>();
        if (!probe->Ready()) {
            ReportFigure("clicks_ok", 0);
            QCoreApplication::exit(0);
            return;
        }
        ClickButton(*probe, window, 0);
    });
    window.show();
    return QApplication::exec();
}
