// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/TraceCommand.h"

#include "algorithms/GraphAlgorithm.h"
#include "algorithms/RunTrace.h"
#include "graph/GraphFile.h"
#include "lab/TraceCheck.h"
#include "lab/TraceFormat.h"
#include "text/NumberText.h"
#include "text/RefusedText.h"

#include <cerrno>
#include <filesystem>
#include <optional>
#include <ostream>
#include <variant>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Carries out two commands that share file reading, graph reading and the start vertex check. The
// trace command parses its arguments, reads the graph, builds the run and prints it in the chosen
// format. The check command reads each written trace, finds the graph that it names, builds the
// same run and reports where the two differ. Results go to out and refusals to err, and both
// commands flush out before choosing the exit status, so lost output is not reported as success.
constexpr std::size_t BytesInMegabyte = 1024 * 1024;

// Printed alone after a wrong argument and also as the head of the full help, so the two cannot
// drift apart.
constexpr std::string_view TraceUsage =
    "Использование: dstutor trace dijkstra|bfs|dfs ФАЙЛ --start K [--separator .|,] "
    "[--format text|csv|csv-ru|html]\n"
    "               dstutor trace kruskal ФАЙЛ [--separator .|,] [--format text|csv|csv-ru|html]\n";
constexpr std::string_view TraceDetails =
    "Печатает ход алгоритма на графе из файла: тексты меток каждого шага, как их показывает окно,\n"
    "и его последнее сообщение.\n"
    "\n"
    "  --start K        начальная вершина, K от 1 до числа вершин графа; обязательна для\n"
    "                   dijkstra, bfs и dfs, у kruskal её нет\n"
    "  --separator .|,  десятичный разделитель в метках (по умолчанию — как на рабочем столе)\n"
    "  --format ФОРМА   text (по умолчанию; её читает dstutor check), csv, csv-ru (таблица для\n"
    "                   Excel и LibreOffice по-русски: «;» между столбцами, UTF-8 с BOM) или html\n"
    "\n"
    "Коды выхода: 0 — ход алгоритма напечатан; 1 — окно не принимает файл графа (напечатано\n"
    "его сообщение); 2 — неверные аргументы; 3 — вывод не записан.\n";
constexpr std::string_view CheckUsage = "Использование: dstutor check [--all] ХОД-АЛГОРИТМА...\n";
// Must keep the text {megabytes}: CheckHelp looks it up and replaces it with the size limit.
constexpr std::string_view CheckDetails =
    "Сравнивает записанный ход алгоритма (текстовую форму dstutor trace) с работой программы\n"
    "на том же графе и сообщает первое отличие.\n"
    "\n"
    "  --all  все отличия каждого хода алгоритма и их число\n"
    "\n"
    "Файл графа ищется так, как назван в строке «файл:», затем рядом с ходом алгоритма.\n"
    "Читаются обычные файлы до {megabytes} МБ в UTF-8 или Windows-1251.\n"
    "\n"
    "Коды выхода: 0 — всё совпадает с программой; 1 — хотя бы один ход алгоритма отличается;\n"
    "2 — ход алгоритма или его граф не читается, неверные аргументы; 3 — вывод не записан.\n";

// The help texts are built once and live as long as the program, because the help functions hand
// out views into them.
const std::string TraceHelpText = std::string(TraceUsage) + std::string(TraceDetails);
std::string CheckHelp() {
    std::string details(CheckDetails);
    const std::string_view mark = "{megabytes}";
    // If the mark were absent, find would return npos and replace would throw, and this runs while
    // the program's static objects are being initialised.
    details.replace(details.find(mark), mark.size(),
                    IntToStr(static_cast<long long>(MaxTraceFileBytes / BytesInMegabyte)));
    return std::string(CheckUsage) + details;
}

const std::string CheckHelpText = CheckHelp();

// "файл хода алгоритма", "файл графа": what a refused file was to be.
constexpr std::string_view TraceFileKind = "хода алгоритма";
// Both kinds are in the genitive because they are set after "файл" or "файла" in the refusals.
constexpr std::string_view GraphFileKind = "графа";

enum class TraceOutput { Text, Csv, RussianCsv, Html };

void PrintUsage(std::ostream& err, std::string_view usage, std::string_view command) {
    err << usage << "Подробнее: dstutor " << command << " --help\n";
}

// The bytes of a named file, or why it is refused, in words for the teacher.
struct FileBytes {
    // Either bytes is set and refusal is empty, or bytes is unset and refusal says why. An empty
    // file is still set bytes, so test the optional and not the length.
    std::optional<std::string> bytes;
    std::string refusal;
};

FileBytes Refused(std::string why) {
    return {std::nullopt, std::move(why)};
}

// Reads only regular files of at most maxBytes, as the graph windows do: stat first, so that a
// folder, a FIFO or a device is refused without being opened, then the graph reader's
// non-blocking and bounded read.
FileBytes ReadNamedFile(const std::string& path, std::size_t maxBytes, std::string_view kind) {
    // Built ahead because two later tests use it. The division drops any remainder, so the limit
    // reads correctly only as a whole number of megabytes.
    const std::string tooLarge = "файл больше " +
                                 IntToStr(static_cast<long long>(maxBytes / BytesInMegabyte)) +
                                 " МБ: для файла " + std::string(kind) + " это слишком много";
    struct stat info {};
    // stat would fail on an empty path with ENOENT and the message would be about a missing file,
    // so this case is named first.
    if (path.empty())
        return Refused("пустое имя файла");
    // stat follows symbolic links, so a link is judged by what it points to.
    if (::stat(path.c_str(), &info) != 0) {
        // ENOTDIR arises when something before the last part of the path is not a folder, as in
        // "notes.txt/graph"; for the user that is a missing file too.
        if (errno == ENOENT || errno == ENOTDIR)
            return Refused("нет такого файла");
        if (errno == EACCES)
            return Refused("нет прав на чтение");
        return Refused("файл не открывается");
    }
    // The named kinds come before the general test for a regular file, which would otherwise
    // answer for all of them with its vaguer message.
    if (S_ISDIR(info.st_mode))
        return Refused("это папка, а не файл " + std::string(kind));
    if (S_ISFIFO(info.st_mode))
        return Refused("это канал (FIFO), а не файл " + std::string(kind));
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        return Refused("это устройство, а не файл " + std::string(kind));
    if (!S_ISREG(info.st_mode))
        return Refused("это не обычный файл");
    // A file of exactly maxBytes is still accepted.
    if (static_cast<unsigned long long>(info.st_size) > maxBytes)
        return Refused(tooLarge);
    std::optional<std::string> bytes = LoadGraphFileBytes(path);
    // access is asked only after the read has failed, to pick the wording. The && guarantees that
    // errno is looked at after access has set it.
    if (!bytes)
        return Refused(::access(path.c_str(), R_OK) != 0 && errno == EACCES ? "нет прав на чтение"
                                                                            : "файл не читается");
    // The file may have grown since stat.
    if (bytes->size() > maxBytes)
        return Refused(tooLarge);
    return {std::move(bytes), {}};
}

// The graph as the algorithm's window reads it, or the message that refuses it: the window's
// own for a file it reads and refuses, why it cannot be read otherwise.
std::variant<TGraphData, std::string> ReadGraph(const std::string& path, TraceAlgorithm algorithm) {
    // An unreadable file gets the path put in front here; a graph that was read but refused gets
    // its path through GraphReadErrorMessage.
    const FileBytes file = ReadNamedFile(path, MaxGraphFileBytes, GraphFileKind);
    if (!file.bytes)
        return path + ": " + file.refusal;
    // The bytes are judged by the rule of the chosen algorithm, so the algorithm must be known
    // before the graph is read.
    GraphReadResult result = ReadGraphFile(*file.bytes, AlgorithmOf(algorithm).rule);
    if (const auto* error = std::get_if<GraphReadError>(&result))
        return GraphReadErrorMessage(*error, path);
    // Moves the graph out of the result instead of copying it.
    return std::get<TGraphData>(std::move(result));
}

// Vertices count from 1: for n = 5, starts 1 to 5 pass and 0 and 6 do not. An algorithm without a
// start vertex passes whatever the header holds.
bool StartIsAVertex(const TraceHeader& header, const TGraphData& graph) {
    return !TakesStartVertex(header.algorithm) || (header.start >= 1 && header.start <= graph.n);
}

// The caller names the place where the start is given: an option for the trace command, a line of
// the file for the check command.
std::string NoStart(std::string_view how, const TGraphData& graph) {
    return "нужна начальная вершина: " + std::string(how) + ", K от 1 до " + IntToStr(graph.n);
}

// Flushes out; false, with a message on err, when what was written is lost.
bool Written(std::ostream& out, std::ostream& err, std::string_view command,
             std::string_view what) {
    // Buffered output may fail only when it reaches its destination, so the stream's state means
    // little before the flush. An earlier write error stays set in the stream and is caught here
    // as well.
    out.flush();
    if (out)
        return true;
    err << "dstutor " << command << ": " << what
        << " не записан: вывод не принимает данные (диск полон?)\n";
    return false;
}

} // namespace

std::string_view TraceCommandHelp() {
    return TraceHelpText;
}

std::string_view CheckCommandHelp() {
    return CheckHelpText;
}

int RunTraceCommand(std::span<const std::string> args, char defaultSeparator, std::ostream& out,
                    std::ostream& err) {
    // Options and plain arguments may be mixed in any order: the first plain argument is the
    // algorithm, the second the file. An option given twice keeps its last value.
    TraceHeader header;
    header.separator = defaultSeparator;
    TraceOutput output = TraceOutput::Text;
    std::optional<TraceAlgorithm> algorithm;
    std::optional<std::string> file;
    bool haveStart = false;
    // Gives the reason, if there is one, then the usage lines, and returns the status so that each
    // refusal is a single return.
    const auto usage = [&](const std::string& why) {
        if (!why.empty())
            err << "dstutor trace: " << why << "\n";
        PrintUsage(err, TraceUsage, "trace");
        return CommandUsage;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--start") {
            // Taking the value advances i, so the loop does not meet it again as an argument. With
            // "--start" as the last argument nothing is taken and the empty optional leads to the
            // same refusal as a bad number.
            const std::optional<int> start =
                hasValue ? TryStrToInt(args[++i]) : std::optional<int>();
            if (!start)
                return usage("--start ждёт номер вершины");
            header.start = *start;
            haveStart = true;
        } else if (arg == "--separator") {
            // A missing value becomes an empty string, which the test below refuses like any other
            // wrong one; --format works the same way.
            const std::string separator = hasValue ? args[++i] : std::string();
            if (separator != "." && separator != ",")
                return usage("--separator ждёт точку или запятую");
            header.separator = separator.front();
        } else if (arg == "--format") {
            const std::string format = hasValue ? args[++i] : std::string();
            if (format == "text")
                output = TraceOutput::Text;
            else if (format == "csv")
                output = TraceOutput::Csv;
            else if (format == "csv-ru")
                output = TraceOutput::RussianCsv;
            else if (format == "html")
                output = TraceOutput::Html;
            else
                return usage("--format ждёт text, csv, csv-ru или html");
        } else if (arg.starts_with("--")) {
            return usage("неизвестный параметр " + QuoteRefusedText(arg, QuoteMarks::Guillemets));
        } else if (!algorithm) {
            // An unknown name stops the command here, so the branches below can rely on a valid
            // algorithm.
            algorithm = TraceAlgorithmNamed(arg);
            if (!algorithm)
                return usage("неизвестный алгоритм " +
                             QuoteRefusedText(arg, QuoteMarks::Guillemets));
        } else if (!file) {
            file = arg;
        } else {
            return usage("лишний аргумент " + QuoteRefusedText(arg, QuoteMarks::Guillemets));
        }
    }
    // The usage lines themselves show what is missing, so no separate reason is printed.
    if (!algorithm || !file)
        return usage({});
    header.algorithm = *algorithm;
    header.file = *file;
    // Tested after the loop because --start may stand before the algorithm's name.
    if (!TakesStartVertex(header.algorithm) && haveStart)
        return usage("у алгоритма Краскала нет начальной вершины");
    const auto graph = ReadGraph(header.file, header.algorithm);
    // A refused graph has its own status, apart from wrong arguments; the file's message is
    // printed without the usage lines.
    if (const auto* refusal = std::get_if<std::string>(&graph)) {
        err << *refusal << "\n";
        return CommandRefused;
    }
    // Has to wait for the graph, since the upper bound is its number of vertices. A missing
    // --start has no test of its own: it is refused here only as long as the header's default
    // start lies outside 1..n.
    if (!StartIsAVertex(header, std::get<TGraphData>(graph)))
        return usage(NoStart("--start K", std::get<TGraphData>(graph)));
    const RunTrace trace = BuildRunTrace(header.algorithm, std::get<TGraphData>(graph),
                                         TraceStart{header.start, header.separator, 0, 0});
    switch (output) {
    case TraceOutput::Text:
        // The text and HTML forms take the header as well, while the CSV forms are made from the
        // trace alone.
        out << TraceText(header, trace);
        break;
    case TraceOutput::Csv:
        out << TraceCsv(trace);
        break;
    case TraceOutput::RussianCsv:
        out << TraceCsv(trace, CsvDialect::RussianSpreadsheet);
        break;
    case TraceOutput::Html:
        out << TraceHtml(header, trace);
        break;
    }
    // The status depends on the flush: a trace that was built but could not be written out is not
    // a success.
    return Written(out, err, "trace", "ход алгоритма") ? CommandSucceeded : CommandOutputLost;
}

namespace {

enum class Differences { First, All };

// Where a trace's graph file is: as named, or else beside the trace.
std::vector<std::string> GraphCandidates(const std::string& traceName, const std::string& graph) {
    // The name as written comes first and is resolved against the current folder. For the trace
    // "work/a.txt" naming "g.txt" the candidates are "g.txt" and then "work/g.txt".
    std::vector<std::string> candidates{graph};
    const std::filesystem::path named(graph);
    const std::filesystem::path folder = std::filesystem::path(traceName).parent_path();
    // An absolute name has only one place to look, and a trace named without a folder would give
    // the same path twice.
    if (named.is_relative() && !folder.empty())
        candidates.push_back((folder / named).string());
    return candidates;
}

// Asks only whether something is there. A folder or a device of that name passes and is then
// refused by ReadNamedFile with its own message.
bool Exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

// Checks one trace file; returns its exit status and prints its lines.
int CheckOne(const std::string& name, Differences scope, std::ostream& out, std::ostream& err) {
    // From here until the comparison each failure returns CommandUsage: the trace could not be
    // judged, which is a different result from a trace that differs.
    const FileBytes file = ReadNamedFile(name, MaxTraceFileBytes, TraceFileKind);
    if (!file.bytes) {
        err << name << ": " << file.refusal << "\n";
        return CommandUsage;
    }
    const auto parsed = ReadTraceBytes(*file.bytes);
    if (const auto* error = std::get_if<TraceParseError>(&parsed)) {
        err << name;
        // A line number of 0 or less means the error belongs to no single line, so none is
        // printed.
        if (error->line > 0)
            err << ", строка " << error->line;
        err << ": " << error->text << "\n";
        return CommandUsage;
    }
    const WrittenTrace& written = std::get<WrittenTrace>(parsed);
    // Only a remark on err; the check goes on and the status is not affected.
    if (written.encoding == TraceEncoding::Windows1251)
        err << name << ": файл не в UTF-8, прочитан как Windows-1251\n";
    const std::string where = name + ", строка " + IntToStr(written.fileLine) + ": ";
    // Without this test an empty name would be joined to the trace's folder and the search would
    // find the folder itself.
    if (written.header.file.empty()) {
        err << where << "в строке «файл:» нет имени файла графа\n";
        return CommandUsage;
    }
    const std::vector<std::string> candidates = GraphCandidates(name, written.header.file);
    std::string graphPath;
    // The first candidate that exists is final: if it cannot be read as a graph, the one beside
    // the trace is not tried.
    for (const std::string& candidate : candidates)
        if (graphPath.empty() && Exists(candidate))
            graphPath = candidate;
    if (graphPath.empty()) {
        err << where << "нет файла графа «" << written.header.file << "»";
        // The second place is mentioned only when there was one; back() is then the path beside
        // the trace.
        if (candidates.size() > 1)
            err << " ни как назван, ни рядом с ходом алгоритма (" << candidates.back() << ")";
        err << "\n";
        return CommandUsage;
    }
    // A refused graph counts here as a trace that cannot be checked, so it returns CommandUsage,
    // where the trace command returns CommandRefused.
    const auto graph = ReadGraph(graphPath, written.header.algorithm);
    if (const auto* refusal = std::get_if<std::string>(&graph)) {
        err << name << ": файл графа не читается: " << *refusal << "\n";
        return CommandUsage;
    }
    if (!StartIsAVertex(written.header, std::get<TGraphData>(graph))) {
        err << name << ": " << NoStart("строка «вершина: K»", std::get<TGraphData>(graph)) << "\n";
        return CommandUsage;
    }
    // The run is rebuilt with the start and the decimal separator from the trace's own header, so
    // a trace written with commas is compared with labels that have commas.
    const RunTrace trace =
        BuildRunTrace(written.header.algorithm, std::get<TGraphData>(graph),
                      TraceStart{written.header.start, written.header.separator, 0, 0});
    const std::vector<TraceDifference> differences = CompareTraces(trace, written);
    if (differences.empty()) {
        out << name << ": совпадает с программой, шагов после начала: " << trace.StepCount()
            << ".\n";
        return CommandSucceeded;
    }
    const std::string count = IntToStr(static_cast<long long>(differences.size()));
    // The differences are sorted by step, so the front one is the earliest; the total is added
    // only when there are more.
    if (scope == Differences::First) {
        out << name << ": " << differences.front().Report();
        if (differences.size() > 1)
            out << " Всего отличий: " << count << " (все показывает --all).";
        out << "\n";
        return CommandRefused;
    }
    for (const TraceDifference& difference : differences)
        out << name << ": " << difference.Report() << "\n";
    out << name << ": отличий от программы: " << count << ".\n";
    return CommandRefused;
}

} // namespace

int RunCheckCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    Differences scope = Differences::First;
    std::vector<std::string> names;
    // Cleared by the first "--", after which every argument is a file name, even one that begins
    // with two dashes or is "--" itself.
    bool options = true;
    for (const std::string& arg : args) {
        if (options && arg == "--") {
            options = false;
        } else if (options && arg == "--all") {
            scope = Differences::All;
        } else if (options && arg.starts_with("--")) {
            // One unknown option ends the command before any file is checked, because names are
            // only collected in this loop.
            err << "dstutor check: неизвестный параметр "
                << QuoteRefusedText(arg, QuoteMarks::Guillemets) << "\n";
            PrintUsage(err, CheckUsage, "check");
            return CommandUsage;
        } else {
            names.push_back(arg);
        }
    }
    if (names.empty()) {
        PrintUsage(err, CheckUsage, "check");
        return CommandUsage;
    }
    // Every file is checked even after a failure, and the largest status is kept. By the codes in
    // the help, results 0, 2 and 1 give 2, so an unreadable trace outweighs one that differs.
    int worst = CommandSucceeded;
    for (const std::string& name : names)
        worst = std::max(worst, CheckOne(name, scope, out, err));
    // Lost output overrides the comparison's result, since the reader may not have seen it.
    return Written(out, err, "check", "итог сравнения") ? worst : CommandOutputLost;
}
