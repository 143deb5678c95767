// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TApplication.h"

#include "ui/FirstEvent.h"
#include "ui/TDialogs.h"
#include "ui/TForm.h"
#include "ui/TScreen.h"
#include "ui/WindowFont.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

namespace {
TApplication* CurrentApplication = nullptr;
} // namespace

TApplication::TApplication(int& argc, char** argv, const std::string& title) : title_(title) {
    CurrentApplication = this;
    // Wayland lets no program place its windows; under XWayland the program asks for X.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    app_ = std::make_unique<QApplication>(argc, argv);
    // The X window class, whatever name the program was started by.
    QCoreApplication::setApplicationName(QStringLiteral("dstutor"));
    QApplication::setFont(WindowFont(11));
    translator_ = std::make_unique<QTranslator>();
    if (translator_->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator_.get());
    SetApplicationTitle(title);
}

TApplication* TApplication::Current() {
    return CurrentApplication;
}

TApplication::~TApplication() {
    CurrentApplication = nullptr;
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
        delete *it;
    forms_.clear();
}

void TApplication::SetDesktopIdentity(const std::string& desktopFileName,
                                      const std::string& iconFolder) {
    QGuiApplication::setDesktopFileName(QString::fromStdString(desktopFileName));
    // Each size of the icon is a PNG file, read as PNG: Qt's own reading of a file (QIcon's, or
    // QImage's even when told the format) loads every image-format plugin, and with them Qt SVG
    // and libjpeg, which the program never uses, before the first window shows.
    QIcon icon;
    const QDir folder(QString::fromStdString(iconFolder));
    // A name filter would compile a regular expression, and map its library's pages, for nothing.
    for (const QString& name : folder.entryList(QDir::Files)) {
        if (!name.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
            continue;
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QImageReader reader(&file, "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    QApplication::setWindowIcon(icon);
}

void TApplication::Adopt(TForm* form) {
    if (forms_.empty())
        Screen().SetMainForm({}, form);
    forms_.push_back(form);
}

int TApplication::Run() {
    if (TForm* main = Screen().MainForm())
        main->Show();
    if (OnStarted) {
        // Once the main form has painted for the first time, that is, once the window system has
        // it on the screen: a window shown before then may end up beneath it, since the window
        // system activates the main window when it maps it.
        if (TForm* main = Screen().MainForm())
            WhenPainted(main->ClientWidget(), OnStarted);
        else
            QTimer::singleShot(0, app_.get(), OnStarted);
    }
    return QApplication::exec();
}
