// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include "app/EditCommand.h"
#include "lab/TraceCommand.h"
#include "ui/DecimalSeparator.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The width of the column of short usages in the help text.
constexpr std::size_t UsageColumn = 12;

// The width of a UTF-8 text on the terminal: its characters, not its bytes.
std::size_t Width(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

int PrintHelp(std::ostream& out) {
    out << "Использование: dstutor [КОМАНДА]\n"
           "Учебное пособие «Структуры данных»: без команды открывает главное окно.\n"
           "\n"
           "Команды:\n";
    for (const Command& command : Commands()) {
        out << "  " << command.usage;
        // A usage too long for the column puts its summary on the next line.
        if (Width(command.usage) > UsageColumn) {
            out << "\n      " << command.summary << '\n';
            continue;
        }
        for (std::size_t i = Width(command.usage); i < UsageColumn + 3; ++i)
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
        // The teacher's answer key: print a run's label texts, or compare written traces with
        // the program's runs.
        {"trace",
         "trace dijkstra|bfs|dfs|kruskal ФАЙЛ [--start K] [--separator .|,] "
         "[--format text|csv|html]",
         "напечатать тексты меток каждого шага алгоритма на графе из файла",
         [](std::span<char* const> arguments, std::ostream& out, std::ostream& err) {
             const std::vector<std::string> args(arguments.begin(), arguments.end());
             return RunTraceCommand(args, DecimalSeparator(), out, err);
         }},
        {"check", "check ФАЙЛ-ТРАССЫ...", "сравнить записанные трассы с работой программы",
         [](std::span<char* const> arguments, std::ostream& out, std::ostream& err) {
             const std::vector<std::string> args(arguments.begin(), arguments.end());
             return RunCheckCommand(args, out, err);
         }},
        // The one command that opens windows: the usual start, then the graph editor.
        {"edit", "edit [ФАЙЛ]", "открыть редактор графа, с файлом графа, если он назван",
         [](std::span<char* const> arguments, std::ostream&, std::ostream& err) {
             return RunEditCommand(arguments, err);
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
