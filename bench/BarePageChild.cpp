// SPDX-License-Identifier: GPL-3.0-or-later
// The page anchor, started by the driver with page files: once the bare menu window is painted,
// a window with a bare QWebEngineView loads the files one after another, each once the one before
// has finished. Like the program, it creates the shared OpenGL context and loads the engine only
// then. Reported: the time from then until the first page has loaded, each later page's load
// time, and the resident memory of the process and its children (the engine's processes) after
// the last. With --windows first, followed by one NAME:WxH:CLOSED for each file, the pages show in
// the windows the program shows them in: a window of each name, made at its first page, the view
// moving into it at the size of the program's page control; CLOSED 1 hides the window once its
// page has loaded, as the program's back button does, and a hidden window is shown again, before
// the next load is asked for. Qt Quick then composes the view in software, as in the program,
// since the default would make each new window set up OpenGL.
#include "bench/BareMenuWindow.h"
#include "bench/ExposeProbe.h"
#include "bench/ProcessFigures.h"
#include "ui/WebEngineView.h"

#include <QApplication>
#include <QDir>
#include <QLibrary>
#include <QOpenGLContext>
#include <QSize>
#include <QTimer>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace {

struct PageWindow {
    QString name;
    QSize size;
    bool closed = false;
};

// NAME:WxH:CLOSED,...; empty when the text does not hold one for each of count pages.
std::vector<PageWindow> ParseWindows(const QString& text, qsizetype count) {
    std::vector<PageWindow> windows;
    for (const QString& item : text.split(',')) {
        const QStringList parts = item.split(':');
        const QStringList size = parts.size() == 3 ? parts[1].split('x') : QStringList();
        if (parts.size() != 3 || parts[0].isEmpty() || size.size() != 2)
            return {};
        const QSize control(size[0].toInt(), size[1].toInt());
        if (control.isEmpty())
            return {};
        windows.push_back({parts[0], control, parts[2] == "1"});
    }
    if (static_cast<qsizetype>(windows.size()) != count)
        return {};
    return windows;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    const bool ownWindows = std::string(argv[1]) == "--windows";
    QStringList files;
    for (int i = ownWindows ? 3 : 1; i < argc; ++i)
        files << QString::fromLocal8Bit(argv[i]);
    if (files.isEmpty())
        return 2;
    std::vector<PageWindow> windows;
    if (ownWindows) {
        windows = ParseWindows(QString::fromLocal8Bit(argv[2]), files.size());
        if (windows.empty())
            return 2;
        qputenv("QT_QUICK_BACKEND", "software");
    }
    // The engine's sandbox cannot run as root.
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication application(argc, argv);
    BareMenuWindow window;
    // The page windows by name; none is destroyed while a load is timed.
    std::map<QString, std::unique_ptr<QWidget>> pageWindows;
    QWidget* page = nullptr;
    const auto pageWindow = [&](const QString& name) {
        std::unique_ptr<QWidget>& made = pageWindows[name];
        if (!made) {
            made = std::make_unique<QWidget>();
            made->setGeometry(100, 100, 800, 600);
        }
        return made.get();
    };
    WebEngineView* view = nullptr;
    int loaded = 0;
    // The view at the size of the program's page control for the page, or else at one size.
    const auto placeView = [&] {
        const QSize size = windows.empty() ? QSize(740, 420) : windows[loaded].size;
        view->Widget()->setGeometry(30, 30, size.width(), size.height());
    };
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
        page = pageWindow(windows.empty() ? QString() : windows[0].name);
        view = create(page);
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
            // A window closed after its page is hidden before the next page's time starts, as
            // the program's back button hides it before the next page's button is pressed.
            if (!windows.empty() && windows[loaded - 1].closed)
                page->hide();
            QTimer::singleShot(0, [&] {
                start = MonotonicNanoseconds();
                if (!windows.empty()) {
                    QWidget* next = pageWindow(windows[loaded].name);
                    if (next != page) {
                        page->hide();
                        view->Widget()->setParent(next);
                        view->Widget()->show();
                        page = next;
                    }
                    placeView();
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
