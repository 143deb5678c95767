#pragma once

#include <QString>

#include <functional>

class QWidget;

// A bare QWebEngineView behind a module of its own, so that the page anchor, like the program,
// loads the web engine (and creates the shared OpenGL context) only at its first page.
class BareView {
  public:
    virtual ~BareView() = default;
    virtual QWidget* Widget() = 0;
    virtual void Load(const QString& file) = 0;
    std::function<void(bool ok)> OnLoadFinished;
};

using CreateBareViewFunction = BareView* (*)(QWidget* parent);
inline constexpr const char* CreateBareViewSymbol = "dstutor_bench_create_bare_view";
