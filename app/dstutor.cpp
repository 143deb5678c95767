// SPDX-License-Identifier: GPL-3.0-or-later
// The program: a teaching aid for a course on data structures.
#include "app/CommandLine.h"
#include "app/WindowSet.h"
#include "ui/TApplication.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) {
    if (const std::optional<int> status = RunCommandLine(argc, argv, std::cout, std::cerr))
        return *status;
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if ((!platform || !*platform) && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fputs("dstutor: нет графического дисплея (не задан DISPLAY или WAYLAND_DISPLAY)\n",
                   stderr);
        return 1;
    }
    TApplication application(argc, argv, ApplicationTitleText);
    application.SetDesktopIdentity(DesktopFileName, ":/icons");
    CreateWindowSet(application);
    return application.Run();
}
