#include "ui/TWebBrowser.h"

#include "text/PagePath.h"
#include "ui/FormWindow.h"
#include "ui/WebEngineView.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLibrary>
#include <QOpenGLContext>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <vector>

#include <unistd.h>

QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
QT_END_NAMESPACE

namespace {
EngineMode engineMode = EngineMode::Real;

// The web engine composes its pages through OpenGL contexts shared with one global context. Qt
// creates that context at start-up when asked to (Qt::AA_ShareOpenGLContexts), which costs a
// session without pages a third of its start-up and most of its memory; it is created here
// instead, just before the engine loads, the way the engine's own initialisation does. No window
// renders through OpenGL before the first page, so every context that needs to share with it is
// created after it.
void CreateGlobalShareContext() {
    if (qt_gl_global_share_context())
        return;
    auto* context = new QOpenGLContext;
    context->setFormat(QSurfaceFormat::defaultFormat());
    context->create();
    qt_gl_set_global_share_context(context);
    qAddPostRoutine([] {
        delete qt_gl_global_share_context();
        qt_gl_set_global_share_context(nullptr);
    });
    // Widgets that render through OpenGL look for the attribute, as after the engine's own
    // initialisation; Qt warns that it comes after the application, which here is the point.
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.contains(QLatin1String("AA_ShareOpenGLContexts")))
                previous(type, context, message);
        });
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qInstallMessageHandler(previous);
}

CreateWebEngineViewFunction LoadEngineModule() {
    static CreateWebEngineViewFunction create = [] {
        CreateGlobalShareContext();
        // The engine's sandbox cannot run as root; a student's session keeps it.
        if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        const QString appDir = QCoreApplication::applicationDirPath();
        const QStringList candidates = {
            appDir + "/libdstutor_webengine.so",
            appDir + "/../" DSTUTOR_INSTALL_LIBDIR "/dstutor/libdstutor_webengine.so",
        };
        for (const QString& file : candidates) {
            QLibrary library(QDir::cleanPath(file));
            if (!library.load())
                continue;
            if (auto function = reinterpret_cast<CreateWebEngineViewFunction>(
                    library.resolve(CreateWebEngineViewSymbol)))
                return function;
        }
        return CreateWebEngineViewFunction(nullptr);
    }();
    return create;
}

// Every view the engine has made, with the control that holds it (none while it is free) and the
// control whose widget it sits in. A free view stays where it was until another control takes it.
struct PooledView {
    std::unique_ptr<WebEngineView> view;
    TWebBrowser* holder;
    TWebBrowser* home;
};

std::vector<PooledView>& Pool() {
    static std::vector<PooledView> pool;
    return pool;
}
} // namespace

TWebBrowser::TWebBrowser(TForm* owner, const std::string& name)
    : TControl(owner, name, new QWidget) {
    Widget()->setAutoFillBackground(true);
    Widget()->setBackgroundRole(QPalette::Base);
}

TWebBrowser::~TWebBrowser() {
    // The views that sit in this control's widget go with it.
    std::erase_if(Pool(), [this](const PooledView& entry) { return entry.home == this; });
}

int TWebBrowser::ViewCount() {
    return static_cast<int>(Pool().size());
}

void TWebBrowser::SetEngineMode(EngineMode mode) {
    engineMode = mode;
}
std::filesystem::path TWebBrowser::DataFolder() {
    const std::filesystem::path appDir = QCoreApplication::applicationDirPath().toStdString();
    const std::filesystem::path beside = appDir / "data";
    std::error_code error;
    if (std::filesystem::is_directory(beside, error))
        return beside;
    return (appDir / ".." / "share" / "dstutor" / "data").lexically_normal();
}

bool TWebBrowser::TakeView() {
    if (view_)
        return true;
    std::vector<PooledView>& pool = Pool();
    auto free = std::find_if(pool.begin(), pool.end(), [this](const PooledView& entry) {
        return !entry.holder && entry.home == this;
    });
    if (free == pool.end())
        free = std::find_if(pool.begin(), pool.end(),
                            [](const PooledView& entry) { return !entry.holder; });
    if (free != pool.end()) {
        free->holder = this;
        view_ = free->view.get();
        if (free->home != this) {
            // Until this control's page has loaded, the view would show another window's page;
            // the control's own background shows instead, as before a first page. The window it
            // leaves composes through OpenGL for it, which costs the process about 13 MB for as
            // long as the window's native window lives: it goes, and the next show makes a plain
            // one.
            free->home = this;
            QWidget* oldWindow = view_->Widget()->window();
            view_->Widget()->hide();
            view_->Widget()->setParent(Widget());
            if (auto* formWindow = dynamic_cast<FormWindow*>(oldWindow);
                formWindow && oldWindow != Widget()->window())
                formWindow->ReleaseNativeWindow();
        }
        BindView();
        return true;
    }
    const CreateWebEngineViewFunction create = LoadEngineModule();
    if (!create) {
        if (!failure_) {
            failure_ = new QLabel(
                QStringLiteral("Модуль показа страниц не найден (libdstutor_webengine.so)."),
                Widget());
            failure_->setWordWrap(true);
            failure_->setGeometry(Widget()->rect().adjusted(8, 8, -8, -8));
            failure_->show();
        }
        return false;
    }
    pool.push_back({std::unique_ptr<WebEngineView>(create(Widget())), this, this});
    view_ = pool.back().view.get();
    view_->Widget()->show();
    BindView();
    return true;
}

void TWebBrowser::BindView() {
    view_->OnLoadFinished = [this](bool ok) {
        title_ = view_->Title().toStdString();
        Widget()->setAccessibleName(view_->Title());
        view_->Widget()->show();
        if (OnLoadFinished)
            OnLoadFinished(ok);
    };
    view_->Widget()->setGeometry(Widget()->rect());
}

void TWebBrowser::FormHidden(Badge<TForm>) {
    if (!view_)
        return;
    for (PooledView& entry : Pool())
        if (entry.holder == this)
            entry.holder = nullptr;
    view_->OnLoadFinished = nullptr;
    view_ = nullptr;
}

void TWebBrowser::BoundsChanged() {
    if (view_)
        view_->Widget()->setGeometry(Widget()->rect());
    if (failure_)
        failure_->setGeometry(Widget()->rect().adjusted(8, 8, -8, -8));
}

void TWebBrowser::Navigate(const std::string& path) {
    ++navigations_;
    lastPath_ = path;
    lastFile_ = MapPagePath(path, DataFolder());
    if (engineMode == EngineMode::None || !TakeView())
        return;
    view_->Load(QString::fromStdString(lastFile_.string()));
}

std::string TWebBrowser::Title() const {
    return view_ ? view_->Title().toStdString() : title_;
}
