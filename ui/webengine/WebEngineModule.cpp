// SPDX-License-Identifier: GPL-3.0-or-later
// The web engine behind the web-page control, built as a module that the control loads at its
// first page. Pages are local documents: the engine may read local files and nothing else, and it
// keeps no profile on disk.
#include "ui/WebEngineView.h"

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMenu>
#include <QTimer>
#include <QUrl>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

namespace {

// The engine refuses a link to a place in an MHTML page: it takes the link for a load of a local
// file (the page's address inside the archive), refuses it before it would see that the link stays
// in the page, and says so on the page's console, so the course pages' tables of contents would do
// nothing. Such a link to the page itself scrolls to its place instead, from the application's own
// script world, which the page cannot reach and which the page's settings (scripts off) leave
// running. The world is made only for such a click: a script the engine ran in every page would
// make it for each document while the page loads, a few milliseconds of the page's own thread.
constexpr QLatin1StringView RefusedLocalLoad("Not allowed to load local resource: ");

// The script that, when the refused address is the page's own with a place, scrolls to the
// element of that id, or to the top for an empty one. The address comes as a JSON string.
QString ScrollToAnchorScript(const QString& refused) {
    const QByteArray quoted = QJsonDocument(QJsonArray{refused}).toJson(QJsonDocument::Compact);
    return QStringLiteral(R"JS((() => {
  const link = new URL(%1[0]);
  const page = new URL(document.baseURI);
  const id = decodeURIComponent(link.hash.slice(1));
  link.hash = '';
  page.hash = '';
  if (link.href !== page.href) return;
  const target = id ? document.getElementById(id) : document.documentElement;
  if (target) target.scrollIntoView();
})())JS")
        .arg(QString::fromUtf8(quoted));
}

class LocalOnlyInterceptor : public QWebEngineUrlRequestInterceptor {
  public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const QString scheme = info.requestUrl().scheme();
        if (scheme != "file" && scheme != "data" && scheme != "cid" && scheme != "blob" &&
            scheme != "about")
            info.block(true);
    }
};

// Links are followed only to the program's own pages; the page is kept for any other.
class LocalPage : public QWebEnginePage {
  public:
    LocalPage(QWebEngineProfile* profile, QObject* parent, WebEngineView* view)
        : QWebEnginePage(profile, parent), view_(view) {}

  protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        if (type != NavigationTypeLinkClicked || !isMainFrame)
            return true;
        // A link to a place in the page itself.
        if (url.hasFragment() &&
            url.adjusted(QUrl::RemoveFragment) == this->url().adjusted(QUrl::RemoveFragment))
            return true;
        const QString file = view_->OwnPage ? view_->OwnPage(url) : QString();
        if (file.isEmpty()) {
            if (view_->OnRefusedLink)
                view_->OnRefusedLink(url);
            return false;
        }
        if (url.isLocalFile() && url.toLocalFile() == file)
            return true;
        // The same page under the name it has in the data folder.
        QUrl target = QUrl::fromLocalFile(file);
        target.setFragment(url.fragment());
        QTimer::singleShot(0, this, [this, target] { load(target); });
        return false;
    }

    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                  int line, const QString& source) override {
        if (!ScrollToRefusedAnchor(message))
            QWebEnginePage::javaScriptConsoleMessage(level, message, line, source);
    }

  private:
    // A refused link to a local address with a place; whether it is the page's own address (the
    // packed page's inside its archive) the page itself says.
    bool ScrollToRefusedAnchor(const QString& message) {
        if (!message.startsWith(RefusedLocalLoad))
            return false;
        const QString refused = message.mid(RefusedLocalLoad.size());
        const QUrl link(refused);
        if (!link.isLocalFile() || !link.hasFragment())
            return false;
        runJavaScript(ScrollToAnchorScript(refused), QWebEngineScript::ApplicationWorld);
        return true;
    }

    WebEngineView* view_;
};

// Every page is a local file, and so of one site: with one renderer process for a site, the page
// windows share one process instead of starting one each (about 100 MB and 150 ms apiece). The
// engine reads its switches when the first profile is made; a teacher's own are kept.
void ShareRendererProcess() {
    const QByteArray processPerSite = "--process-per-site";
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (flags.contains("--process-per-") || flags.contains("--single-process"))
        return;
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            flags.isEmpty() ? processPerSite : flags + ' ' + processPerSite);
}

class EngineView : public WebEngineView {
  public:
    explicit EngineView(QWidget* parent) {
        view_ = new QWebEngineView(parent);
        page_ = new LocalPage(SharedProfile(), view_, this);
        page_->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
        page_->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        page_->settings()->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        view_->setPage(page_);
        // A view passes from one page window to another, and the load it was busy with may end
        // after the next one has begun: while a load asked for is under way, only its own end
        // is reported.
        QObject::connect(
            page_, &QWebEnginePage::loadingChanged, [this](const QWebEngineLoadingInfo& info) {
                if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus ||
                    (pending_ && info.url().toLocalFile() != requested_))
                    return;
                pending_ = false;
                if (OnLoadFinished)
                    OnLoadFinished(info.status() == QWebEngineLoadingInfo::LoadSucceededStatus);
            });
        QObject::connect(page_, &QWebEnginePage::urlChanged, [this](const QUrl& url) {
            if (pending_ && url.toLocalFile() == requested_ && OnPageBegun)
                OnPageBegun();
        });
        view_->installEventFilter(&hideWatch_);
        // The engine's own menu is English and offers going back, saving and the page source,
        // which the program does not do: this one holds what works, in Russian.
        view_->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(view_, &QWidget::customContextMenuRequested,
                         [this](const QPoint& at) { ShowMenu(at); });
    }

    QWidget* Widget() override { return view_; }
    void Load(const QString& localFile) override {
        if (page_->lifecycleState() == QWebEnginePage::LifecycleState::Discarded)
            page_->setLifecycleState(QWebEnginePage::LifecycleState::Active);
        // A page loaded again starts from its top. The engine takes a load of the address it
        // shows for a reload and puts back the place the student had scrolled to; an address
        // that differs in its query (which a local file ignores) makes it a new page.
        QUrl url = QUrl::fromLocalFile(localFile);
        if (url.adjusted(QUrl::RemoveQuery) == page_->url().adjusted(QUrl::RemoveQuery) &&
            !page_->url().hasQuery())
            url.setQuery(QStringLiteral("again"));
        requested_ = url.toLocalFile();
        pending_ = true;
        view_->load(url);
    }
    QString Title() const override { return view_->title(); }
    QPointF ScrollPosition() const override { return page_->scrollPosition(); }

  private:
    // One profile for every view, owned by the application so that it outlives the pages.
    // Unnamed, it is off the record: no cache, cookies or history are written.
    static QWebEngineProfile* SharedProfile() {
        static QWebEngineProfile* profile = [] {
            ShareRendererProcess();
            auto* p = new QWebEngineProfile(QCoreApplication::instance());
            p->setUrlRequestInterceptor(new LocalOnlyInterceptor(p));
            p->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
            p->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
            return p;
        }();
        return profile;
    }

    // A hidden page still tells a screen reader that its document has the focus, beside the
    // control that really has it. While a screen reader runs, a page whose window is hidden is
    // discarded; every window loads its page again when it is shown.
    class HideWatch : public QObject {
      public:
        explicit HideWatch(EngineView* owner) : owner_(owner) {}
        bool eventFilter(QObject* watched, QEvent* event) override {
            // The view tells its page that it is hidden after the filters have seen the event.
            if (event->type() == QEvent::Hide && QAccessible::isActive())
                QMetaObject::invokeMethod(
                    this, [this] { Discard(); }, Qt::QueuedConnection);
            return QObject::eventFilter(watched, event);
        }
        void Discard() {
            QWebEnginePage* page = owner_->view_->page();
            // A view handed to another window stays hidden while it loads that window's page.
            if (!owner_->pending_ && !owner_->view_->isVisible() && !page->isVisible() &&
                page->lifecycleState() != QWebEnginePage::LifecycleState::Discarded)
                page->setLifecycleState(QWebEnginePage::LifecycleState::Discarded);
        }

      private:
        EngineView* owner_;
    };

    void ShowMenu(const QPoint& at) {
        auto* menu = new QMenu(view_);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        QAction* copy = menu->addAction(QStringLiteral("Копировать"));
        copy->setEnabled(page_->hasSelection());
        QObject::connect(copy, &QAction::triggered,
                         [this] { page_->triggerAction(QWebEnginePage::Copy); });
        QAction* all = menu->addAction(QStringLiteral("Выделить всё"));
        QObject::connect(all, &QAction::triggered,
                         [this] { page_->triggerAction(QWebEnginePage::SelectAll); });
        menu->popup(view_->mapToGlobal(at));
    }

    QWebEngineView* view_;
    LocalPage* page_;
    HideWatch hideWatch_{this};
    QString requested_;
    bool pending_ = false;
};

} // namespace

extern "C" Q_DECL_EXPORT WebEngineView* dstutor_create_web_engine_view(QWidget* parent) {
    return new EngineView(parent);
}
