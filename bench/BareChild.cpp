// The start-up anchor, started by the driver: a bare window with the main menu's buttons,
// reporting when it is first painted.
#include "bench/BareMenuWindow.h"
#include "bench/ExposeProbe.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    BareMenuWindow window;
    ExposeProbe probe(&window, [] {
        ReportStartUpFigures();
        QCoreApplication::exit(0);
    });
    window.show();
    return QApplication::exec();
}
