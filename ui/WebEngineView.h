// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QString>
#include <QUrl>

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
    // Where the page is scrolled to, in CSS pixels.
    virtual QPointF ScrollPosition() const = 0;
    std::function<void(bool ok)> OnLoadFinished;
    // The page asked for has replaced the one before: its document has begun.
    std::function<void()> OnPageBegun;
    // A link the student followed: the page file of the data folder it leads to, or an empty
    // text when it leads anywhere else, which the view then does not follow.
    std::function<QString(const QUrl& link)> OwnPage;
    std::function<void(const QUrl& link)> OnRefusedLink;
};

// The module's one entry point.
using CreateWebEngineViewFunction = WebEngineView* (*)(QWidget* parent);
inline constexpr const char* CreateWebEngineViewSymbol = "dstutor_create_web_engine_view";
