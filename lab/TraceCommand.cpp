// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/TraceCommand.h"

#include "algorithms/GraphAlgorithm.h"
#include "algorithms/RunTrace.h"
#include "graph/GraphFile.h"
#include "lab/TraceCheck.h"
#include "lab/TraceFormat.h"
#include "text/NumberText.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <sstream>
#include <variant>

namespace {

constexpr int Refused = 1;
constexpr int Usage = 2;

const char* const TraceUsage =
    "использование: dstutor trace dijkstra|bfs|dfs|kruskal ФАЙЛ [--start K] "
    "[--separator .|,] [--format text|csv|html]\n";
const char* const CheckUsage = "использование: dstutor check ФАЙЛ-ОТВЕТА...\n";

enum class TraceOutput { Text, Csv, Html };

// The run the window would show for this file and start, or the window's message on err.
std::optional<RunTrace> ComputeTrace(const TraceHeader& header, const std::string& path,
                                     std::ostream& err) {
    GraphReadResult result = LoadGraphFile(path, AlgorithmOf(header.algorithm).rule);
    if (const auto* error = std::get_if<GraphReadError>(&result)) {
        err << GraphReadErrorMessage(*error, header.file) << "\n";
        return std::nullopt;
    }
    const TGraphData& graph = std::get<TGraphData>(result);
    if (TakesStartVertex(header.algorithm) && (header.start < 1 || header.start > graph.n)) {
        // The window ignores a choice that is not one of its vertices, and its step then asks
        // for one.
        err << AlgorithmOf(header.algorithm).notStartedMessage << "\n";
        return std::nullopt;
    }
    return BuildRunTrace(header.algorithm, graph, TraceStart{header.start, header.separator, 0, 0});
}

} // namespace

int RunTraceCommand(std::span<const std::string> args, char defaultSeparator, std::ostream& out,
                    std::ostream& err) {
    TraceHeader header;
    header.separator = defaultSeparator;
    TraceOutput output = TraceOutput::Text;
    std::optional<TraceAlgorithm> algorithm;
    std::optional<std::string> file;
    bool haveStart = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--start" && hasValue) {
            const std::optional<int> start = TryStrToInt(args[++i]);
            if (!start) {
                err << "dstutor trace: --start ждёт номер вершины\n";
                return Usage;
            }
            header.start = *start;
            haveStart = true;
        } else if (arg == "--separator" && hasValue) {
            const std::string& separator = args[++i];
            if (separator != "." && separator != ",") {
                err << "dstutor trace: --separator ждёт точку или запятую\n";
                return Usage;
            }
            header.separator = separator.front();
        } else if (arg == "--format" && hasValue) {
            const std::string& format = args[++i];
            if (format == "text")
                output = TraceOutput::Text;
            else if (format == "csv")
                output = TraceOutput::Csv;
            else if (format == "html")
                output = TraceOutput::Html;
            else {
                err << "dstutor trace: --format ждёт text, csv или html\n";
                return Usage;
            }
        } else if (arg.starts_with("--") || (algorithm && file)) {
            err << TraceUsage;
            return Usage;
        } else if (!algorithm) {
            algorithm = TraceAlgorithmNamed(arg);
            if (!algorithm) {
                err << "dstutor trace: неизвестный алгоритм «" << arg << "»\n" << TraceUsage;
                return Usage;
            }
        } else {
            file = arg;
        }
    }
    if (!algorithm || !file) {
        err << TraceUsage;
        return Usage;
    }
    header.algorithm = *algorithm;
    header.file = *file;
    if (!TakesStartVertex(header.algorithm) && haveStart) {
        err << "dstutor trace: у алгоритма Краскала нет начальной вершины\n";
        return Usage;
    }
    const std::optional<RunTrace> trace = ComputeTrace(header, header.file, err);
    if (!trace)
        return Refused;
    switch (output) {
    case TraceOutput::Text:
        out << TraceText(header, *trace);
        break;
    case TraceOutput::Csv:
        out << TraceCsv(*trace);
        break;
    case TraceOutput::Html:
        out << TraceHtml("dstutor trace " + std::string(TraceAlgorithmName(header.algorithm)) +
                             " " + header.file,
                         *trace);
        break;
    }
    return out.good() ? 0 : Refused;
}

int RunCheckCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << CheckUsage;
        return Usage;
    }
    int worst = 0;
    for (const std::string& name : args) {
        std::ifstream stream(name, std::ios::binary);
        if (!stream) {
            err << name << ": файл не открывается\n";
            worst = Usage;
            continue;
        }
        const std::string text{std::istreambuf_iterator<char>(stream), {}};
        const auto parsed = ParseTraceText(text);
        if (const auto* error = std::get_if<TraceParseError>(&parsed)) {
            err << name << ", строка " << error->line << ": " << error->text << "\n";
            worst = Usage;
            continue;
        }
        const WrittenTrace& written = std::get<WrittenTrace>(parsed);
        // The graph file is found as named, or else beside the trace.
        std::filesystem::path graphPath(written.header.file);
        std::error_code ignored;
        if (graphPath.is_relative() && !std::filesystem::exists(graphPath, ignored))
            graphPath = std::filesystem::path(name).parent_path() / graphPath;
        std::ostringstream why;
        const std::optional<RunTrace> trace = ComputeTrace(written.header, graphPath.string(), why);
        if (!trace) {
            err << name << ": " << why.str();
            worst = Usage;
            continue;
        }
        if (const std::optional<TraceDifference> difference = CompareTraces(*trace, written)) {
            out << name << ": " << difference->Report() << "\n";
            worst = std::max(worst, Refused);
        } else {
            out << name << ": совпадает с программой, шагов после начала: " << trace->StepCount()
                << ".\n";
        }
    }
    return worst;
}
