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

// A suggestion is made for a mistyped word at most this many edits (a letter left out, added,
// changed, or two swapped) from a command.
constexpr std::size_t MaxSuggestionEdits = 2;

// The options that the toolkit takes from the command line when the windows open, as QApplication
// and its platforms read them, each between blanks; "--platform" reads as "-platform", and
// "-style=fusion" as "-style fusion".
constexpr std::string_view ToolkitOptions =
    " -platform -platformpluginpath -platformtheme -plugin -qmljsdebugger -qwindowgeometry "
    "-qwindowicon -qwindowtitle -reverse -session -display -geometry -style -stylesheet "
    "-widgetcount -nograb -dograb -sync -fn -font -bg -background -fg -foreground -btn -button "
    "-name -title -visual -ncols -cmap -im -inputstyle ";

bool IsToolkitOption(std::string_view word) {
    if (word.starts_with("--"))
        word.remove_prefix(1);
    word = word.substr(0, word.find('='));
    return ToolkitOptions.find(" " + std::string(word) + " ") != std::string_view::npos;
}

// The edits between two words, a swap of neighbours counting one.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1,
                                d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

int RefuseUnknownWord(std::string_view word, std::ostream& err) {
    err << "dstutor: " << (word.starts_with("-") ? "неизвестный параметр" : "неизвестная команда")
        << " «" << word << "»";
    const Command* nearest = nullptr;
    std::size_t nearestEdits = MaxSuggestionEdits + 1;
    for (const Command& command : Commands()) {
        const std::size_t edits = EditDistance(word, command.word);
        if (edits < nearestEdits && edits < command.word.size() / 2 + 1) {
            nearest = &command;
            nearestEdits = edits;
        }
    }
    if (nearest != nullptr)
        err << "; может быть, «" << nearest->word << "»?";
    err << "\nСписок команд: dstutor --help\n";
    return CommandLineUsage;
}

// Whether the command's own arguments ask for its help; "--" ends its options.
bool AsksForHelp(std::span<char* const> arguments) {
    for (const char* argument : arguments) {
        const std::string_view word = argument;
        if (word == "--")
            return false;
        if (word == "--help")
            return true;
    }
    return false;
}

int RunEdit(std::span<char* const> arguments, std::ostream& err) {
    for (const char* argument : arguments)
        if (std::string_view(argument).starts_with("-")) {
            err << "dstutor edit: неизвестный параметр «" << argument << "»\n"
                << "Использование: dstutor edit [ФАЙЛ]\nПодробнее: dstutor edit --help\n";
            return CommandLineUsage;
        }
    return RunEditCommand(arguments, err);
}

constexpr std::string_view EditHelp =
    "Использование: dstutor edit [ФАЙЛ]\n"
    "Открывает главное окно и над ним редактор графа, с файлом графа, если он назван.\n";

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
    out << "\nСправка по команде: dstutor КОМАНДА --help. Подробнее: man dstutor\n";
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
        {"--help",
         "--help",
         "показать эту справку и выйти",
         {},
         [](std::span<char* const>, std::ostream& out, std::ostream&) { return PrintHelp(out); }},
        {"--version",
         "--version",
         "показать версию и лицензию и выйти",
         {},
         [](std::span<char* const>, std::ostream& out, std::ostream&) {
             return PrintVersion(out);
         }},
        // The teacher's answer key: print a run's label texts, or compare written traces with
        // the program's runs.
        {"trace",
         "trace dijkstra|bfs|dfs|kruskal ФАЙЛ [--start K] [--separator .|,] "
         "[--format text|csv|csv-ru|html]",
         "напечатать ход алгоритма на графе из файла; --start K обязателен для dijkstra, bfs и "
         "dfs",
         TraceCommandHelp(),
         [](std::span<char* const> arguments, std::ostream& out, std::ostream& err) {
             const std::vector<std::string> args(arguments.begin(), arguments.end());
             return RunTraceCommand(args, DecimalSeparator(), out, err);
         }},
        {"check", "check [--all] ХОД-АЛГОРИТМА...",
         "сравнить записанный ход алгоритма с работой программы", CheckCommandHelp(),
         [](std::span<char* const> arguments, std::ostream& out, std::ostream& err) {
             const std::vector<std::string> args(arguments.begin(), arguments.end());
             return RunCheckCommand(args, out, err);
         }},
        // The one command that opens windows: the usual start, then the graph editor.
        {"edit", "edit [ФАЙЛ]", "открыть редактор графа, с файлом графа, если он назван", EditHelp,
         [](std::span<char* const> arguments, std::ostream&, std::ostream& err) {
             return RunEdit(arguments, err);
         }},
    };
    return commands;
}

std::optional<int> RunCommandLine(int argc, char* const* argv, std::ostream& out,
                                  std::ostream& err) {
    if (argc < 2 || argv[1] == nullptr)
        return std::nullopt;
    const std::string_view word = argv[1];
    const auto command = std::find_if(Commands().begin(), Commands().end(),
                                      [&](const Command& c) { return c.word == word; });
    if (command == Commands().end()) {
        if (IsToolkitOption(word))
            return std::nullopt;
        return RefuseUnknownWord(word, err);
    }
    const std::span<char* const> arguments(argv + 2, argv + argc);
    int status = 0;
    if (!command->help.empty() && AsksForHelp(arguments))
        out << command->help;
    else
        status = command->run(arguments, out, err);
    out.flush();
    if (!out && status == 0) {
        err << "dstutor: вывод не записан: он не принимает данные (диск полон?)\n";
        return CommandOutputLost;
    }
    return status;
}
