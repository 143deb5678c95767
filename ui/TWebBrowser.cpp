#include "ui/TWebBrowser.h"

#include "text/PagePath.h"
#include "ui/WebEngineView.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLibrary>
#include <QOpenGLContext>
#include <QWidget>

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
} // namespace

TWebBrowser::TWebBrowser(TForm* owner, const std::string& name)
    : TControl(owner, name, new QWidget) {
    Widget()->setAutoFillBackground(true);
    Widget()->setBackgroundRole(QPalette::Base);
}

TWebBrowser::~TWebBrowser() {
    delete view_;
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

bool TWebBrowser::CreateEngine() {
    if (view_)
        return true;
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
    view_ = create(Widget());
    view_->OnLoadFinished = [this](bool ok) {
        Widget()->setAccessibleName(view_->Title());
        if (OnLoadFinished)
            OnLoadFinished(ok);
    };
    view_->Widget()->setGeometry(Widget()->rect());
    view_->Widget()->show();
    return true;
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
    if (engineMode == EngineMode::None || !CreateEngine())
        return;
    view_->Load(QString::fromStdString(lastFile_.string()));
}

std::string TWebBrowser::Title() const {
    return view_ ? view_->Title().toStdString() : std::string();
}
