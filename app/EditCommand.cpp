#include "app/EditCommand.h"

#include "app/WindowSet.h"
#include "editor/TGraphEditor.h"
#include "ui/TApplication.h"

#include <cstdio>

int RunEditCommand(int& argc, char** argv, const std::vector<std::string>& arguments) {
    if (arguments.size() > 1) {
        std::fputs("dstutor edit: укажите не больше одного файла графа\n", stderr);
        return 2;
    }
    const std::string file = arguments.empty() ? std::string() : arguments.front();
    TApplication application(argc, argv, ApplicationTitleText);
    CreateWindowSet(application);
    application.OnStarted = [file] { OpenGraphEditor(file); };
    return application.Run();
}
