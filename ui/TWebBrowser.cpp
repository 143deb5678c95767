// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TWebBrowser.h"

#include "text/PagePath.h"
#include "ui/FormWindow.h"
#include "ui/WebEngineView.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLibrary>
#include <QOpenGLContext>
#include <QWidget>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>

QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
QT_END_NAMESPACE

namespace {
constexpr const char* PageControlProperty = "dstutorPageControl";
EngineMode engineMode = EngineMode::Real;

// Tab and Shift+Tab in a page go to the window's next or previous control, as from any other
// control. The engine would first walk the page's own focusable parts (a scrolling box, say),
// so how many presses leave a page would depend on the page.
class PageTabFilter : public QObject {
  public:
    static void Install() {
        static PageTabFilter* filter = [] {
            auto* f = new PageTabFilter(qApp);
            qApp->installEventFilter(f);
            return f;
        }();
        (void)filter;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
            return false;
        for (QWidget* w = static_cast<QWidget*>(watched)->parentWidget(); w; w = w->parentWidget())
            if (w->property(PageControlProperty).toBool()) {
                // The page control's own widget takes no focus: Qt passes the key on to the
                // window's tab chain from there.
                QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text());
                QCoreApplication::sendEvent(w, &copy);
                return true;
            }
        return false;
    }

  private:
    using QObject::QObject;
};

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

// Qt Quick, which the engine's views are made of, composes them in software unless the
// environment names a way (QT_QUICK_BACKEND, or QSG_RHI_BACKEND for one of the graphics APIs).
// Composed through OpenGL, a view makes its window compose every frame of the whole window
// through OpenGL too: each page window shown makes its native window again for it, sets up
// contexts, compiles shaders and keeps about 13 MB of buffers, and with software OpenGL each
// frame costs the program's thread, which the engine's own work waits for, several milliseconds.
// In software the engine draws its pages without OpenGL as well, as it does already wherever
// OpenGL is only software; the pages look the same to the pixel. The engine's initialisation
// still needs the shared context.
void ComposePagesInSoftware() {
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") &&
        qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
}

CreateWebEngineViewFunction LoadEngineModule() {
    static CreateWebEngineViewFunction create = [] {
        ComposePagesInSoftware();
        CreateGlobalShareContext();
        // The engine's sandbox cannot run as root; a student's session keeps it.
        if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        // Screen readers read a page's text from the tree Chromium builds of it. This switch lets
        // the engine build that tree while Qt's accessibility is active, which Qt makes it when
        // the accessibility bus reports assistive technology (org.a11y.Status IsEnabled or
        // ScreenReaderEnabled), at start-up or later; with none the engine builds nothing.
        if (!qEnvironmentVariableIsSet("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY"))
            qputenv("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY", "1");
        const QString appDir = QCoreApplication::applicationDirPath();
        const QStringList candidates = {
            appDir + "/libdstutor_webengine.so",
            appDir + "/../" DSTUTOR_MODULE_DIR "/libdstutor_webengine.so",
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

// The page file of the data folder that a followed link names, or an empty path. Pages name each
// other by the data folder's Windows path or, inside a packed page, by the packer's base folder.
std::filesystem::path OwnPageFile(const QUrl& link, const std::filesystem::path& data) {
    if (!link.isLocalFile())
        return {};
    const std::filesystem::path file = link.toLocalFile().toStdString();
    std::string folder = file.parent_path().generic_string();
    std::transform(folder.begin(), folder.end(), folder.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    std::error_code error;
    const bool inData = std::filesystem::equivalent(file.parent_path(), data, error);
    if (!inData && !folder.ends_with("c:/tavrik/data") && folder != "/dstutor")
        return {};
    const std::filesystem::path mapped =
        MapPagePath("C:\\Tavrik\\data\\" + file.filename().string(), data);
    return std::filesystem::is_regular_file(mapped, error) ? mapped : std::filesystem::path();
}
} // namespace

TWebBrowser::TWebBrowser(TForm* owner, const std::string& name)
    : TControl(owner, name, new QWidget) {
    Widget()->setAutoFillBackground(true);
    Widget()->setBackgroundRole(QPalette::Base);
    Widget()->setProperty(PageControlProperty, true);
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
            // a cover in the control's own background hides it, as before a first page (the view
            // itself stays shown, so that it can take the focus). The window it leaves keeps
            // its native window and the image it composes in (about 2 MB for a full-size window,
            // 13 MB where a view makes it compose through OpenGL) for as long as the native
            // window lives: it goes, and the next show makes a plain one.
            free->home = this;
            // A view resized would lay out the page it still shows at the new size, just before
            // that page goes: it keeps its size, under the cover, until this control's page has
            // begun.
            sizeDeferred_ = view_->Widget()->size() != Widget()->size();
            QWidget* oldWindow = view_->Widget()->window();
            view_->Widget()->setParent(Widget());
            view_->Widget()->show();
            if (!cover_) {
                cover_ = new QWidget(Widget());
                cover_->setAutoFillBackground(true);
                cover_->setBackgroundRole(QPalette::Base);
            }
            cover_->setGeometry(Widget()->rect());
            cover_->show();
            cover_->raise();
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
    PageTabFilter::Install();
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
        ApplyDeferredSize();
        if (cover_)
            cover_->hide();
        if (OnLoadFinished)
            OnLoadFinished(ok);
    };
    view_->OwnPage = [this](const QUrl& link) {
        const std::filesystem::path page = OwnPageFile(link, DataFolder());
        if (!page.empty() && notice_)
            notice_->hide();
        return QString::fromStdString(page.string());
    };
    view_->OnRefusedLink = [this](const QUrl& link) {
        RefuseLink(link.toDisplayString().toStdString());
    };
    view_->OnPageBegun = [this] { ApplyDeferredSize(); };
    if (sizeDeferred_)
        view_->Widget()->move(0, 0);
    else
        view_->Widget()->setGeometry(Widget()->rect());
}

void TWebBrowser::ApplyDeferredSize() {
    if (!sizeDeferred_ || !view_)
        return;
    sizeDeferred_ = false;
    view_->Widget()->setGeometry(Widget()->rect());
}

void TWebBrowser::FormHidden(Badge<TForm>) {
    if (!view_)
        return;
    for (PooledView& entry : Pool())
        if (entry.holder == this)
            entry.holder = nullptr;
    view_->OnLoadFinished = nullptr;
    view_->OnPageBegun = nullptr;
    view_->OwnPage = nullptr;
    view_->OnRefusedLink = nullptr;
    view_ = nullptr;
}

void TWebBrowser::RefuseLink(const std::string& link) {
    if (!notice_) {
        notice_ = new QLabel(Widget());
        notice_->setObjectName(QString::fromStdString(Name() + "Notice"));
        notice_->setWordWrap(true);
        notice_->setAutoFillBackground(true);
        notice_->setBackgroundRole(QPalette::ToolTipBase);
        notice_->setForegroundRole(QPalette::ToolTipText);
        notice_->setMargin(4);
    }
    notice_->setText(
        QStringLiteral("Ссылка «%1» ведёт за пределы программы: здесь открываются только её "
                       "страницы.")
            .arg(QString::fromStdString(link)));
    PlaceNotice();
    notice_->show();
    notice_->raise();
}

void TWebBrowser::PlaceNotice() {
    if (!notice_)
        return;
    const int width = Widget()->width();
    const int height = std::min(notice_->heightForWidth(width), Widget()->height());
    notice_->setGeometry(0, Widget()->height() - height, width, height);
}

std::string TWebBrowser::Notice() const {
    return notice_ && !notice_->isHidden() ? notice_->text().toStdString() : std::string();
}

double TWebBrowser::ScrollTop() const {
    return view_ ? view_->ScrollPosition().y() : 0;
}

void TWebBrowser::BoundsChanged() {
    if (view_ && !sizeDeferred_)
        view_->Widget()->setGeometry(Widget()->rect());
    if (cover_)
        cover_->setGeometry(Widget()->rect());
    if (failure_)
        failure_->setGeometry(Widget()->rect().adjusted(8, 8, -8, -8));
    PlaceNotice();
}

void TWebBrowser::Navigate(const std::string& path) {
    ++navigations_;
    lastPath_ = path;
    lastFile_ = MapPagePath(path, DataFolder());
    if (notice_)
        notice_->hide();
    if (engineMode == EngineMode::None || !TakeView())
        return;
    view_->Load(QString::fromStdString(lastFile_.string()));
}

std::string TWebBrowser::Title() const {
    return view_ ? view_->Title().toStdString() : title_;
}
