// SPDX-License-Identifier: GPL-3.0-or-later
// The web engine behind the web-page control, built as a module that the control loads at its
// first page. Pages are local documents: the engine may read local files and nothing else, and it
// keeps no profile on disk.
#include "ui/WebEngineView.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

namespace {

// Links to an anchor of the same page. The engine treats a fragment link inside an MHTML archive as
// a load of another local file and refuses it, so the course pages' tables of contents would do
// nothing. This handler scrolls to the anchor instead. It runs in the application's own script
// world, which the page cannot reach and which the page's settings (scripts off) leave running.
const char* const AnchorLinksScript = R"JS(
document.addEventListener('click', (event) => {
  const link = event.target.closest ? event.target.closest('a[href^="#"]') : null;
  if (!link) return;
  event.preventDefault();
  const id = decodeURIComponent(link.getAttribute('href').slice(1));
  const target = id ? document.getElementById(id) : document.documentElement;
  if (target) target.scrollIntoView();
}, true);
)JS";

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
        auto* page = new QWebEnginePage(SharedProfile(), view_);
        page->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
        page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        page->settings()->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        QWebEngineScript anchorLinks;
        anchorLinks.setName(QStringLiteral("anchor links"));
        anchorLinks.setWorldId(QWebEngineScript::ApplicationWorld);
        anchorLinks.setInjectionPoint(QWebEngineScript::DocumentReady);
        anchorLinks.setRunsOnSubFrames(false);
        anchorLinks.setSourceCode(QString::fromUtf8(AnchorLinksScript));
        page->scripts().insert(anchorLinks);
        view_->setPage(page);
        QObject::connect(view_, &QWebEngineView::loadFinished, [this](bool ok) {
            if (OnLoadFinished)
                OnLoadFinished(ok);
        });
        view_->installEventFilter(&hideWatch_);
    }

    QWidget* Widget() override { return view_; }
    void Load(const QString& localFile) override {
        if (view_->page()->lifecycleState() == QWebEnginePage::LifecycleState::Discarded)
            view_->page()->setLifecycleState(QWebEnginePage::LifecycleState::Active);
        view_->load(QUrl::fromLocalFile(localFile));
    }
    QString Title() const override { return view_->title(); }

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
            if (!owner_->view_->isVisible() && !page->isVisible() &&
                page->lifecycleState() != QWebEnginePage::LifecycleState::Discarded)
                page->setLifecycleState(QWebEnginePage::LifecycleState::Discarded);
        }

      private:
        EngineView* owner_;
    };

    QWebEngineView* view_;
    HideWatch hideWatch_{this};
};

} // namespace

extern "C" Q_DECL_EXPORT WebEngineView* dstutor_create_web_engine_view(QWidget* parent) {
    return new EngineView(parent);
}
