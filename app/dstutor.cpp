// The program: a teaching aid for a course on data structures.
#include "app/EditCommand.h"
#include "app/WindowSet.h"
#include "lab/TraceCommand.h"
#include "ui/DecimalSeparator.h"
#include "ui/TApplication.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // The answer-key commands print and end; they need no display.
    if (argc >= 2 && (std::strcmp(argv[1], "trace") == 0 || std::strcmp(argv[1], "check") == 0)) {
        const std::vector<std::string> args(argv + 2, argv + argc);
        if (std::strcmp(argv[1], "trace") == 0)
            return RunTraceCommand(args, DecimalSeparator(), std::cout, std::cerr);
        return RunCheckCommand(args, std::cout, std::cerr);
    }
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if ((!platform || !*platform) && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fputs("dstutor: нет графического дисплея (не задан DISPLAY или WAYLAND_DISPLAY)\n",
                   stderr);
        return 1;
    }
    if (argc > 1 && std::string(argv[1]) == "edit")
        return RunEditCommand(argc, argv, std::vector<std::string>(argv + 2, argv + argc));
    TApplication application(argc, argv, ApplicationTitleText);
    CreateWindowSet(application);
    return application.Run();
}
