// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/EditCommand.h"

#include "app/WindowSet.h"
#include "editor/TGraphEditor.h"

#include <ostream>
#include <string>

int RunEditCommand(std::span<char* const> arguments, std::ostream& err) {
    if (arguments.size() > 1) {
        err << "dstutor edit: укажите не больше одного файла графа\n";
        return 2;
    }
    const std::string file = arguments.empty() ? std::string() : std::string(arguments.front());
    // Qt sees the program's name alone: the words after "edit" are the editor's.
    static char program[] = "dstutor";
    char* qtArguments[] = {program, nullptr};
    int qtCount = 1;
    return RunWindows(qtCount, qtArguments,
                      [file] { OpenGraphEditor(file, MissingFile::StartNew); });
}
