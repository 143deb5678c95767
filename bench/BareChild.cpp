// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up anchor, started by the driver: a bare window with the main menu's buttons and the
// OpenGL sharing that the web engine needs, reporting when it is first painted.
#include "bench/BareMenuWindow.h"
#include "bench/ExposeProbe.h"

#include <QApplication>

int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    BareMenuWindow window;
    ExposeProbe probe(&window, [] {
        ReportStartUpFigures();
        QCoreApplication::exit(0);
    });
    window.show();
    return QApplication::exec();
}
