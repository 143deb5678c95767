// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/TraceFormat.h"

#include "algorithms/GraphAlgorithm.h"
#include "lab/XmlText.h"
#include "text/NumberText.h"

namespace {

const std::string AlgorithmKey = "алгоритм: ";
const std::string FileKey = "файл: ";
const std::string StartKey = "вершина: ";
const std::string SeparatorKey = "разделитель: ";
const std::string StepKey = "шаг ";
const std::string EndKey = "конец: ";

std::string LinesText(const std::vector<int>& lines) {
    std::string text;
    for (const int line : lines)
        text += (text.empty() ? "" : ",") + IntToStr(line);
    return text;
}

std::string CsvField(const std::string& field) {
    if (field.find_first_of(",\"\n\r") == std::string::npos && field.find(' ') != 0 &&
        (field.empty() || field.back() != ' '))
        return field;
    std::string quoted = "\"";
    for (const char c : field) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

std::string_view TrimEnd(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::string TraceText(const TraceHeader& header, const RunTrace& trace) {
    std::string text = AlgorithmKey + std::string(TraceAlgorithmName(header.algorithm)) + "\n";
    text += FileKey + header.file + "\n";
    if (TakesStartVertex(header.algorithm))
        text += StartKey + IntToStr(header.start) + "\n";
    text += SeparatorKey + std::string(1, header.separator) + "\n";
    for (int k = 0; k + 1 < static_cast<int>(trace.steps.size()); ++k) {
        text += StepKey + IntToStr(k) + "\n";
        for (const std::string& label : trace.steps[static_cast<std::size_t>(k)].labels)
            text += label + "\n";
    }
    return text + EndKey + trace.steps.back().message + "\n";
}

std::string TraceCsv(const RunTrace& trace) {
    std::string text = "шаг";
    for (const std::string& name : trace.labelNames)
        text += "," + CsvField(name + "=");
    text += ",строки,пояснение,сообщение\n";
    for (std::size_t k = 0; k < trace.steps.size(); ++k) {
        const TraceStep& step = trace.steps[k];
        text += IntToStr(static_cast<long long>(k));
        for (const std::string& label : step.labels)
            text += "," + CsvField(label);
        text += "," + CsvField(LinesText(step.lines)) + "," + CsvField(step.sentence) + "," +
                CsvField(step.message) + "\n";
    }
    return text;
}

std::string TraceHtml(const std::string& title, const RunTrace& trace) {
    std::string html = "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<title>" +
                       XmlEscaped(title) +
                       "</title>\n<style>\n"
                       "body { font-family: \"Liberation Sans\", \"DejaVu Sans\", sans-serif; }\n"
                       "table { border-collapse: collapse; }\n"
                       "th, td { border: 1px solid #444; padding: 2px 6px; vertical-align: top; }\n"
                       "td.label { font-family: \"Liberation Mono\", \"DejaVu Sans Mono\", "
                       "monospace; white-space: pre; }\n"
                       "tr { page-break-inside: avoid; }\n"
                       "</style>\n</head>\n<body>\n<h1>" +
                       XmlEscaped(title) + "</h1>\n<table>\n<thead><tr><th>шаг</th>";
    for (const std::string& name : trace.labelNames)
        html += "<th>" + XmlEscaped(name) + "=</th>";
    html += "<th>строки</th><th>пояснение</th></tr></thead>\n<tbody>\n";
    for (std::size_t k = 0; k < trace.steps.size(); ++k) {
        const TraceStep& step = trace.steps[k];
        html += "<tr><td>" + IntToStr(static_cast<long long>(k)) + "</td>";
        for (const std::string& label : step.labels)
            html += "<td class=\"label\">" + XmlEscaped(label) + "</td>";
        // The last sentence names the window's final message itself.
        html += "<td>" + LinesText(step.lines) + "</td><td>" + XmlEscaped(step.sentence) +
                "</td></tr>\n";
    }
    return html + "</tbody>\n</table>\n</body>\n</html>\n";
}

std::variant<WrittenTrace, TraceParseError> ParseTraceText(std::string_view text) {
    WrittenTrace trace;
    bool haveAlgorithm = false;
    bool haveFile = false;
    bool ended = false;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        const std::string_view line = TrimEnd(raw);
        const auto error = [&](const std::string& why) { return TraceParseError{lineNumber, why}; };
        if (line.empty() || line.front() == '#')
            continue;
        if (ended)
            return error("после строки «конец: …» ничего не должно быть");
        if (StartsWith(line, AlgorithmKey)) {
            const auto algorithm = TraceAlgorithmNamed(line.substr(AlgorithmKey.size()));
            if (!algorithm)
                return error("неизвестный алгоритм (нужен dijkstra, bfs, dfs или kruskal)");
            trace.header.algorithm = *algorithm;
            haveAlgorithm = true;
        } else if (StartsWith(line, FileKey)) {
            trace.header.file = std::string(line.substr(FileKey.size()));
            haveFile = true;
        } else if (StartsWith(line, StartKey)) {
            const std::optional<int> start = TryStrToInt(line.substr(StartKey.size()));
            if (!start)
                return error("номер вершины должен быть целым числом");
            trace.header.start = *start;
        } else if (StartsWith(line, SeparatorKey)) {
            const std::string_view separator = line.substr(SeparatorKey.size());
            if (separator != "." && separator != ",")
                return error("разделитель должен быть точкой или запятой");
            trace.header.separator = separator.front();
        } else if (StartsWith(line, StepKey)) {
            const std::optional<int> k = TryStrToInt(line.substr(StepKey.size()));
            if (!k || *k != static_cast<int>(trace.steps.size()))
                return error("шаги нумеруются подряд с 0: ожидался «шаг " +
                             IntToStr(static_cast<long long>(trace.steps.size())) + "»");
            trace.steps.emplace_back();
        } else if (StartsWith(line, EndKey)) {
            trace.message = std::string(line.substr(EndKey.size()));
            ended = true;
        } else if (!trace.steps.empty()) {
            trace.steps.back().emplace_back(line);
        } else {
            return error("до строки «шаг 0» допустимы только строки заголовка");
        }
    }
    if (!haveAlgorithm)
        return TraceParseError{lineNumber, "нет строки «алгоритм: …»"};
    if (!haveFile)
        return TraceParseError{lineNumber, "нет строки «файл: …»"};
    return trace;
}
