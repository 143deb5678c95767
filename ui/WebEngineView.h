// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QWidget;

// What the web-page control needs of the web engine. The engine lives in a module of its own that
// the control loads at its first page, so that a start-up without pages never pays for it.
class WebEngineView {
  public:
    virtual ~WebEngineView() = default;
    virtual QWidget* Widget() = 0;
    virtual void Load(const QString& localFile) = 0;
    virtual QString Title() const = 0;
    std::function<void(bool ok)> OnLoadFinished;
};

// The module's one entry point.
using CreateWebEngineViewFunction = WebEngineView* (*)(QWidget* parent);
inline constexpr const char* CreateWebEngineViewSymbol = "dstutor_create_web_engine_view";
