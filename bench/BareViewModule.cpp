// SPDX-License-Identifier: GPL-3.0-or-later
// The bare page anchor's web engine: a plain QWebEngineView in the default profile, behind the
// interface the program's engine module has, so that the anchor too loads the engine (and
// creates the shared OpenGL context) only at its first page.
#include "ui/WebEngineView.h"

#include <QUrl>
#include <QWebEngineView>

namespace {
class View : public WebEngineView {
  public:
    explicit View(QWidget* parent) : view_(new QWebEngineView(parent)) {
        QObject::connect(view_, &QWebEngineView::loadFinished, [this](bool ok) {
            if (OnLoadFinished)
                OnLoadFinished(ok);
        });
    }
    QWidget* Widget() override { return view_; }
    void Load(const QString& file) override { view_->load(QUrl::fromLocalFile(file)); }
    QString Title() const override { return view_->title(); }

  private:
    QWebEngineView* view_;
};
} // namespace

extern "C" Q_DECL_EXPORT WebEngineView* dstutor_bench_create_bare_view(QWidget* parent) {
    return new View(parent);
}
