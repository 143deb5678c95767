// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/TControl.h"

#include <filesystem>
#include <functional>
#include <string>

class QLabel;
class WebEngineView;

// Whether web-page controls load the real engine, or only remember what they were asked to show
// (long scripted sessions run thousands of navigations without one).
enum class EngineMode { Real, None };

// The web-page control. Navigate takes the program's fixed Windows page paths; the engine is
// created at the first navigation. A page that is missing is reported by the engine's own error
// page inside the control.
//
// The engine's views are shared: a control holds one from its navigation until its form is
// hidden, and a control that navigates takes a free one (its own last one first) before a new one
// is made. Each view costs the process tens of megabytes, and a hidden page window shows nothing
// that it does not load again when it is shown.
class TWebBrowser : public TControl {
  public:
    TWebBrowser(TForm* owner, const std::string& name);
    ~TWebBrowser() override;

    void Navigate(const std::string& path);

    const std::string& LastPath() const { return lastPath_; }
    const std::filesystem::path& LastFile() const { return lastFile_; }
    int NavigationCount() const { return navigations_; }
    std::string Title() const;
    // The line the control shows under a link it did not follow; empty while it shows none.
    std::string Notice() const;
    // How far the page is scrolled down, in CSS pixels.
    double ScrollTop() const;
    std::function<void(bool ok)> OnLoadFinished;

    static void SetEngineMode(EngineMode mode);
    // The folder that C:\Tavrik\data\ names: beside the executable in the build tree, or
    // <prefix>/share/dstutor/data once installed.
    static std::filesystem::path DataFolder();

  protected:
    void BoundsChanged() override;

  public:
    void FormHidden(Badge<TForm>) override;
    // How many views the engine has made, for the benchmarks and tests.
    static int ViewCount();

  private:
    bool TakeView();
    void BindView();
    void RefuseLink(const std::string& link);
    void PlaceNotice();
    void ApplyDeferredSize();

    WebEngineView* view_ = nullptr;
    std::string title_;
    QWidget* cover_ = nullptr;
    // The view keeps the size it had in another control until this control's page has begun.
    bool sizeDeferred_ = false;
    QLabel* failure_ = nullptr;
    QLabel* notice_ = nullptr;
    std::string lastPath_;
    std::filesystem::path lastFile_;
    int navigations_ = 0;
};
