// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <algorithm>
#include <ostream>

namespace {

int PrintHelp(std::ostream& out) {
    out << "Использование: dstutor [КОМАНДА]\n"
           "Учебное пособие «Структуры данных»: без команды открывает главное окно.\n"
           "\n"
           "Команды:\n";
    std::size_t width = 0;
    for (const Command& command : Commands())
        width = std::max(width, command.usage.size());
    for (const Command& command : Commands()) {
        out << "  " << command.usage;
        // The usage texts are ASCII, so their length in bytes is their width on the terminal.
        for (std::size_t i = command.usage.size(); i < width + 3; ++i)
            out << ' ';
        out << command.summary << '\n';
    }
    out << "\nПодробнее: man dstutor\n";
    return 0;
}

int PrintVersion(std::ostream& out) {
    out << "dstutor " DSTUTOR_VERSION "\n"
           "Copyright (C) 2026 The dstutor developers\n"
           "Лицензия GPLv3+: GNU GPL версии 3 или более поздней "
           "<https://gnu.org/licenses/gpl.html>.\n"
           "Это свободная программа: вы можете изменять и распространять её.\n"
           "Нет НИКАКИХ ГАРАНТИЙ в пределах, допускаемых законом.\n";
    return 0;
}

} // namespace

const std::vector<Command>& Commands() {
    static const std::vector<Command> commands = {
        {"--help", "--help", "показать эту справку и выйти",
         [](std::span<char* const>, std::ostream& out, std::ostream&) { return PrintHelp(out); }},
        {"--version", "--version", "показать версию и лицензию и выйти",
         [](std::span<char* const>, std::ostream& out, std::ostream&) {
             return PrintVersion(out);
         }},
    };
    return commands;
}

std::optional<int> RunCommandLine(int argc, char* const* argv, std::ostream& out,
                                  std::ostream& err) {
    if (argc < 2 || argv[1] == nullptr)
        return std::nullopt;
    const std::string_view word = argv[1];
    for (const Command& command : Commands())
        if (command.word == word)
            return command.run(std::span<char* const>(argv + 2, argv + argc), out, err);
    return std::nullopt;
}
