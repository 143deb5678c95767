// SPDX-License-Identifier: GPL-3.0-or-later
// The page anchor, started by the driver with page files: once the bare menu window is painted,
// a window with a bare QWebEngineView loads the files one after another, each once the one before
// has finished. Like the program, it creates the shared OpenGL context and loads the engine only
// then. Reported: the time from then until the first page has loaded, each later page's load
// time, and the resident memory of the process and its children (the engine's processes) after
// the last. With --window-per-page first, each later page is loaded in a window of its own, made
// for it, as the program shows each page in its own window: the window before is hidden and the
// view moves into the new one, which is shown, before the load is asked for. Qt Quick then composes
// the view in software, as in the program, since the default would make each new window set up
// OpenGL.
#include "bench/BareMenuWindow.h"
#include "bench/ExposeProbe.h"
#include "bench/ProcessFigures.h"
#include "ui/WebEngineView.h"

#include <QApplication>
#include <QDir>
#include <QLibrary>
#include <QOpenGLContext>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    const bool windowPerPage = std::string(argv[1]) == "--window-per-page";
    QStringList files;
    for (int i = windowPerPage ? 2 : 1; i < argc; ++i)
        files << QString::fromLocal8Bit(argv[i]);
    if (files.isEmpty())
        return 2;
    if (windowPerPage)
        qputenv("QT_QUICK_BACKEND", "software");
    // The engine's sandbox cannot run as root.
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication application(argc, argv);
    BareMenuWindow window;
    std::unique_ptr<QWidget> page;
    // The windows of the pages before stay, hidden, as the program's page windows do; none is
    // destroyed while a load is timed.
    std::vector<std::unique_ptr<QWidget>> pagesBefore;
    const auto makePage = [&] {
        page = std::make_unique<QWidget>();
        page->setGeometry(100, 100, 800, 600);
    };
    WebEngineView* view = nullptr;
    const auto placeView = [&] { view->Widget()->setGeometry(30, 30, 740, 420); };
    int loaded = 0;
    std::int64_t start = 0;
    ExposeProbe probe(&window, [&] {
        start = MonotonicNanoseconds();
        auto* context = new QOpenGLContext;
        context->create();
        qt_gl_set_global_share_context(context);
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        QLibrary module(QCoreApplication::applicationDirPath() + "/libdstutor_bench_bare_view.so");
        const auto create = reinterpret_cast<CreateWebEngineViewFunction>(
            module.load() ? module.resolve("dstutor_bench_create_bare_view") : nullptr);
        if (!create) {
            ReportFigure("page_ok", 0);
            QCoreApplication::exit(1);
            return;
        }
        makePage();
        view = create(page.get());
        placeView();
        view->OnLoadFinished = [&](bool ok) {
            const std::int64_t now = MonotonicNanoseconds();
            ReportFigure(loaded == 0 ? "page_ns" : "later_page_ns_" + std::to_string(loaded),
                         now - start);
            if (!ok) {
                ReportFigure("page_ok", 0);
                QCoreApplication::exit(0);
                return;
            }
            if (++loaded == files.size()) {
                ReportFigure("tree_rss_kb", TreeResidentKibibytes());
                ReportFigure("own_rss_kb", ResidentKibibytes());
                ReportFigure("page_ok", 1);
                QCoreApplication::exit(0);
                return;
            }
            QTimer::singleShot(0, [&] {
                start = MonotonicNanoseconds();
                if (windowPerPage) {
                    page->hide();
                    pagesBefore.push_back(std::move(page));
                    makePage();
                    view->Widget()->setParent(page.get());
                    placeView();
                    view->Widget()->show();
                    page->show();
                }
                view->Load(files[loaded]);
            });
        };
        view->Load(files[0]);
        page->show();
    });
    window.show();
    return QApplication::exec();
}
