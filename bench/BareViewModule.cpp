// The bare page anchor's web engine: a plain QWebEngineView in the default profile.
#include "bench/BareView.h"

#include <QUrl>
#include <QWebEngineView>

namespace {
class View : public BareView {
  public:
    explicit View(QWidget* parent) : view_(new QWebEngineView(parent)) {
        QObject::connect(view_, &QWebEngineView::loadFinished, [this](bool ok) {
            if (OnLoadFinished)
                OnLoadFinished(ok);
        });
    }
    QWidget* Widget() override { return view_; }
    void Load(const QString& file) override { view_->load(QUrl::fromLocalFile(file)); }

  private:
    QWebEngineView* view_;
};
} // namespace

extern "C" Q_DECL_EXPORT BareView* dstutor_bench_create_bare_view(QWidget* parent) {
    return new View(parent);
}
