// SPDX-License-Identifier: GPL-3.0-or-later
// The first-page anchor, started by the driver with a page file: once the bare menu window is
// painted, a window with a bare QWebEngineView loads the file, and the time from then until the
// load finishes is reported.
#include "bench/BareMenuWindow.h"
#include "bench/ExposeProbe.h"
#include "bench/ProcessFigures.h"

#include <QApplication>
#include <QUrl>
#include <QWebEngineView>

#include <cstdint>
#include <memory>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    const QString file = QString::fromLocal8Bit(argv[1]);
    // The engine's sandbox cannot run as root.
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    BareMenuWindow window;
    std::unique_ptr<QWidget> page;
    ExposeProbe probe(&window, [&] {
        const std::int64_t start = MonotonicNanoseconds();
        page = std::make_unique<QWidget>();
        page->setGeometry(100, 100, 800, 600);
        auto* view = new QWebEngineView(page.get());
        view->setGeometry(30, 30, 740, 420);
        QObject::connect(view, &QWebEngineView::loadFinished, [start](bool ok) {
            ReportFigure("page_ns", MonotonicNanoseconds() - start);
            ReportFigure("page_ok", ok ? 1 : 0);
            QCoreApplication::exit(0);
        });
        view->load(QUrl::fromLocalFile(file));
        page->show();
    });
    window.show();
    return QApplication::exec();
}
