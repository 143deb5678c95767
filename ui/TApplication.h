// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QApplication;
class QTranslator;
class TForm;

// The program's application object: sets Qt up the way every window of the toolkit expects
// (fonts, Russian texts of Qt's own dialogs, the OpenGL sharing the web engine needs), owns the
// forms, and runs the message loop with the first form created as the main form.
class TApplication {
  public:
    TApplication(int& argc, char** argv, const std::string& title);
    ~TApplication();

    template <class T> void CreateForm(T*& instance) {
        instance = new T();
        Adopt(instance);
    }

    // A form made after start-up (a window of its own, made when first opened) is owned and
    // destroyed like those made by CreateForm; it never becomes the main form.
    void AdoptLater(TForm* form) { forms_.push_back(form); }
    // The running application, or null when there is none.
    static TApplication* Current();

    // Shows the main form, which thereby becomes active, runs OnStarted, and runs until the main
    // form closes.
    int Run();
    // What the command line asked for beyond the usual start (a window opened over the menu).
    std::function<void()> OnStarted;
    const std::string& Title() const { return title_; }

    // Ties the windows to the program's desktop entry: the desktop file name (the Wayland app id),
    // the X window class "dstutor" that the entry's StartupWMClass names, and the icon of every
    // window, made of the PNG pictures in the given folder (a resource folder such as ":/icons").
    void SetDesktopIdentity(const std::string& desktopFileName, const std::string& iconFolder);

  private:
    void Adopt(TForm* form);

    std::string title_;
    std::unique_ptr<QApplication> app_;
    std::unique_ptr<QTranslator> translator_;
    std::vector<TForm*> forms_;
};
