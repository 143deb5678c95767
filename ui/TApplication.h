// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

    // Shows the main form, which thereby becomes active, and runs until it closes.
    int Run();
    const std::string& Title() const { return title_; }

    // Ties the windows to the program's desktop entry: the desktop file name (the Wayland app id),
    // the X window class "dstutor" that the entry's StartupWMClass names, and the icon of every
    // window, made of the pictures in the given folder (a resource folder such as ":/icons").
    void SetDesktopIdentity(const std::string& desktopFileName, const std::string& iconFolder);

  private:
    void Adopt(TForm* form);

    std::string title_;
    std::unique_ptr<QApplication> app_;
    std::unique_ptr<QTranslator> translator_;
    std::vector<TForm*> forms_;
};
