// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/TraceFormat.h"

#include "algorithms/GraphAlgorithm.h"
#include "lab/XmlText.h"
#include "text/NumberText.h"
#include "text/RefusedText.h"

#include <algorithm>

namespace {

// ParseTraceText matches these keys against a line already in small letters, so they must stay in
// lower case. The final blank belongs to each key: keyed and value cut one byte off its end, so a
// key without that blank would lose its colon or last letter.
const std::string AlgorithmKey = "алгоритм: ";
const std::string FileKey = "файл: ";
const std::string StartKey = "вершина: ";
const std::string SeparatorKey = "разделитель: ";
const std::string StepKey = "шаг ";
const std::string EndKey = "конец: ";

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view EmptyFile = "файл пуст: в нём нет хода алгоритма";
// Holds the opening guillemet as well, because InvisibleStart compares it with the already quoted
// character.
constexpr std::string_view InvisibleMark = "«<U+";
// Windows-1251 has no character at 0x98.
constexpr unsigned char Windows1251Hole = 0x98;
// A text with this many Russian letters in UTF-8 is UTF-8 with a fault, not Windows-1251.
constexpr int Utf8LettersOfAMixedText = 2;

// The characters of Windows-1251 from 0x80 to 0xBF; 0xC0 to 0xFF are А to я in order.
constexpr char16_t Windows1251High[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
    0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
    0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
    0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
    0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

// The text being still empty is what marks the first number, so no separator stands before it: 9
// and 10 give "9,10", and no lines give an empty text.
std::string LinesText(const std::vector<int>& lines, std::string_view between = ",") {
    std::string text;
    for (const int line : lines)
        text += (text.empty() ? std::string() : std::string(between)) + IntToStr(line);
    return text;
}

// The field as it stands, or quoted when it holds the separator, a quote or a line break, or
// starts or ends with a blank a spreadsheet would drop.
std::string CsvField(const std::string& field, char separator) {
    // The final '\0' only ends the array for find_first_of; it is not one of the characters
    // searched for.
    const char special[] = {separator, '"', '\n', '\r', '\0'};
    // find(' ') gives 0 only for a blank in front, so an empty field passes this test and stays
    // unquoted; the check for emptiness also guards back().
    if (field.find_first_of(special) == std::string::npos && field.find(' ') != 0 &&
        (field.empty() || field.back() != ' '))
        return field;
    std::string quoted = "\"";
    for (const char c : field) {
        // A quote inside the field is doubled: a"b becomes "a""b".
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// Only blanks go, not tabs; ParseTraceText turns tabs into blanks before it calls this.
std::string Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return std::string(text);
}

// The text with its capital letters, Latin and Russian, made small; every letter keeps its
// length in bytes, so positions in the result are positions in the text.
std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (std::size_t k = 0; k < lowered.size(); ++k) {
        // Seen as unsigned, the byte compares properly with 0xD0 even where char is signed; being
        // a reference, it changes the result in place.
        unsigned char& c = reinterpret_cast<unsigned char&>(lowered[k]);
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<unsigned char>(c - 'A' + 'a');
        } else if (c == 0xD0 && k + 1 < lowered.size()) {
            unsigned char& next = reinterpret_cast<unsigned char&>(lowered[k + 1]);
            if (next >= 0x90 && next <= 0x9F) { // А to П
                next = static_cast<unsigned char>(next + 0x20);
            } else if (next >= 0xA0 && next <= 0xAF) { // Р to Я
                // The small letters run on under the next lead byte: Р is D0 A0 and р is D1 80, so
                // the lead goes up by one and the second byte down by 0x20.
                c = 0xD1;
                next = static_cast<unsigned char>(next - 0x20);
            } else if (next == 0x81) { // Ё
                c = 0xD1;
                next = 0x91;
            }
            // The second byte of the pair is done with and must not be looked at again as a first
            // byte.
            ++k;
        }
    }
    return lowered;
}

// The line that the byte at position stands on, counted as the reader counts its lines: a line
// feed, a carriage return and a line feed, or a carriage return alone ends one.
int LineAt(std::string_view text, std::size_t position) {
    int line = 1;
    for (std::size_t k = 0; k < position && k < text.size(); ++k)
        if (text[k] == '\n' || (text[k] == '\r' && (k + 1 == text.size() || text[k + 1] != '\n')))
            ++line;
    return line;
}

// The next line of the text, without its end, and the text after it.
std::string_view NextLine(std::string_view& text) {
    // With no line end left, end is npos and substr takes all the rest; the caller's text is then
    // emptied, which ends its loop.
    const std::size_t end = text.find_first_of("\r\n");
    const std::string_view line = text.substr(0, end);
    if (end == std::string_view::npos) {
        text = {};
        return line;
    }
    // Both bytes of the pair go at once. Removing only the first would yield an extra empty line
    // and put every later line number out of step with LineAt.
    const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    text.remove_prefix(end + (crlf ? 2 : 1));
    return line;
}

// "<U+200B>" when the line starts with a character that shows nothing; empty otherwise.
std::string InvisibleStart(std::string_view line) {
    // A length of 0 means no well-formed character starts here, so there is nothing to name.
    const std::size_t length = Utf8SequenceLength(line);
    if (length == 0)
        return {};
    const std::string quoted = QuoteRefusedText(line.substr(0, length), QuoteMarks::Guillemets);
    if (!quoted.starts_with(InvisibleMark))
        return {};
    // Cuts the guillemet off each end, counted in bytes, two apiece: the 12 bytes of "«<U+200B>»"
    // leave the 8 of "<U+200B>".
    return quoted.substr(std::string_view("«").size(),
                         quoted.size() - 2 * std::string_view("«").size());
}

std::string HexByte(unsigned char byte) {
    static const char digits[] = "0123456789ABCDEF";
    return std::string("0x") + digits[byte >> 4] + digits[byte & 0xF];
}

// Writes at most three bytes, so c must not exceed 0xFFFF; what FromWindows1251 passes stays below
// that. For А, 0x0410, the second branch gives D0 90.
void AppendUtf8(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Where the text stops being well-formed UTF-8, and how many Russian letters it holds before
// that in UTF-8.
struct Utf8Scan {
    std::size_t fault = std::string_view::npos;
    // The count covers the whole text, including what follows the fault, because ScanUtf8 goes on
    // after it.
    int russianLetters = 0;
};

Utf8Scan ScanUtf8(std::string_view text) {
    Utf8Scan scan;
    for (std::size_t k = 0; k < text.size();) {
        const std::size_t length = Utf8SequenceLength(text.substr(k));
        if (length == 0) {
            // Only the first fault is kept. The scan then moves on by a single byte to find the
            // next well-formed character.
            if (scan.fault == std::string_view::npos)
                scan.fault = k;
            ++k;
            continue;
        }
        if (length == 2) {
            const auto lead = static_cast<unsigned char>(text[k]);
            const auto next = static_cast<unsigned char>(text[k + 1]);
            // Ё is D0 81, А to п are D0 90 to D0 BF, р to я are D1 80 to D1 8F, and ё is D1 91;
            // other two-byte characters do not count.
            if ((lead == 0xD0 && (next == 0x81 || next >= 0x90)) ||
                (lead == 0xD1 && (next <= 0x8F || next == 0x91)))
                ++scan.russianLetters;
        }
        k += length;
    }
    return scan;
}

// The Windows-1251 text in UTF-8, or the position of the byte that Windows-1251 lacks.
std::variant<std::string, std::size_t> FromWindows1251(std::string_view bytes) {
    std::string text;
    // Two bytes for each byte read suits Russian letters; characters such as № take three, and the
    // string then grows by itself.
    text.reserve(bytes.size() * 2);
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        // Must be unsigned, since it serves as a table index. The hole is tested before the table
        // is read, so its 0x0000 entry is never used. The letters need no table: 0xFF gives 0x0410
        // + 0x3F = 0x044F, which is я.
        const auto byte = static_cast<unsigned char>(bytes[k]);
        if (byte < 0x80)
            text += static_cast<char>(byte);
        else if (byte == Windows1251Hole)
            return k;
        else if (byte < 0xC0)
            AppendUtf8(text, Windows1251High[byte - 0x80]);
        else
            AppendUtf8(text, 0x0410 + (byte - 0xC0));
    }
    return text;
}

} // namespace

// The trace must have at least one step, because the closing line takes its message from
// steps.back(). The start line is written only for algorithms that take a start vertex.
std::string TraceText(const TraceHeader& header, const RunTrace& trace) {
    std::string text = AlgorithmKey + std::string(TraceAlgorithmName(header.algorithm)) + "\n";
    text += FileKey + header.file + "\n";
    if (TakesStartVertex(header.algorithm))
        text += StartKey + IntToStr(header.start) + "\n";
    text += SeparatorKey + std::string(1, header.separator) + "\n";
    // The press that shows the final message is a step too; the "конец:" line after it stays for
    // the readers of the form that ended with it alone.
    for (int k = 0; k < static_cast<int>(trace.steps.size()); ++k) {
        // Steps are numbered from 0 by their place in the trace, and each label gets a line of its
        // own below the number.
        text += StepKey + IntToStr(k) + "\n";
        for (const std::string& label : trace.steps[static_cast<std::size_t>(k)].labels)
            text += label + "\n";
    }
    return text + EndKey + trace.steps.back().message + "\n";
}

std::string TraceCsv(const RunTrace& trace, CsvDialect dialect) {
    const bool spreadsheet = dialect == CsvDialect::RussianSpreadsheet;
    const char separator = spreadsheet ? ';' : ',';
    const std::string end = spreadsheet ? "\r\n" : "\n";
    // Puts the separator in front of the field, so the step number that opens each row is added
    // without it and no row ends with a stray separator.
    const auto field = [separator](const std::string& text) {
        return separator + CsvField(text, separator);
    };
    // A spreadsheet set up for Russian reads "9,10" as the number 9,1: there the line numbers
    // are parted by a blank too, which keeps them text.
    const std::string_view between = spreadsheet ? ", " : ",";
    // The byte-order mark is how such a spreadsheet knows the file is UTF-8.
    std::string text = spreadsheet ? std::string(ByteOrderMark) + "шаг" : std::string("шаг");
    // The columns line up only if every step has as many labels as there are names; nothing here
    // checks it.
    for (const std::string& name : trace.labelNames)
        text += field(name + "=");
    text += field("строки") + field("пояснение") + field("сообщение") + end;
    for (std::size_t k = 0; k < trace.steps.size(); ++k) {
        const TraceStep& step = trace.steps[k];
        text += IntToStr(static_cast<long long>(k));
        for (const std::string& label : step.labels)
            text += field(label);
        text += field(LinesText(step.lines, between)) + field(step.sentence) + field(step.message) +
                end;
    }
    return text;
}

std::string TraceHtml(const TraceHeader& header, const RunTrace& trace) {
    // Built as plain text and escaped where it is inserted, once for the page title and once for
    // the heading.
    std::string title = AlgorithmOf(header.algorithm).title + ": " + header.file;
    if (TakesStartVertex(header.algorithm))
        title += ", начальная вершина " + IntToStr(header.start);
    // On paper the table takes the page's width: the step and line columns are narrow, the
    // sentence has a fixed share, and the label columns share the rest, their texts broken at
    // blanks (or anywhere, when one number is wider than its column).
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
        XmlEscaped(title) +
        "</title>\n<style>\n"
        "@page { size: A4 portrait; margin: 12mm 10mm; }\n"
        "body { font-family: \"Liberation Sans\", \"DejaVu Sans\", sans-serif; }\n"
        "h1 { font-size: 1.3em; }\n"
        "h2 { font-size: 1.1em; }\n"
        ".mono { font-family: \"Liberation Mono\", \"DejaVu Sans Mono\", monospace; }\n"
        "ol.pseudocode li { white-space: pre; }\n"
        "table { border-collapse: collapse; width: 100%; table-layout: fixed; }\n"
        "col.step { width: 3em; }\n"
        "col.lines { width: 5em; }\n"
        "col.sentence { width: 36%; }\n"
        "th, td { border: 1px solid #444; padding: 2px 4px; vertical-align: top; "
        "overflow-wrap: anywhere; }\n"
        "th { text-align: left; }\n"
        "td.label { white-space: pre-wrap; }\n"
        "thead { display: table-header-group; }\n"
        "tr { break-inside: avoid; page-break-inside: avoid; }\n"
        "@media print { body { font-size: 9pt; } }\n"
        "</style>\n</head>\n<body>\n<h1>" +
        XmlEscaped(title) +
        "</h1>\n<h2>Псевдокод (на его строки ссылается столбец «строки»)</h2>\n"
        "<ol class=\"pseudocode mono\">\n";
    // The list numbers its items itself, so the order of these lines is what the numbers in the
    // «строки» column refer to.
    for (const std::string& line : Pseudocode(header.algorithm))
        html += "<li>" + XmlEscaped(line) + "</li>\n";
    html += "</ol>\n<table>\n<colgroup><col class=\"step\">";
    // One col per label name, between the step column and the last two, to match the header cells;
    // the fixed table layout takes its widths from these.
    for (std::size_t k = 0; k < trace.labelNames.size(); ++k)
        html += "<col class=\"label\">";
    html += "<col class=\"lines\"><col class=\"sentence\"></colgroup>\n<thead><tr><th>шаг</th>";
    for (const std::string& name : trace.labelNames)
        html += "<th>" + XmlEscaped(name) + "=</th>";
    html += "<th>строки</th><th>пояснение</th></tr></thead>\n<tbody>\n";
    for (std::size_t k = 0; k < trace.steps.size(); ++k) {
        const TraceStep& step = trace.steps[k];
        html += "<tr><td>" + IntToStr(static_cast<long long>(k)) + "</td>";
        for (const std::string& label : step.labels)
            html += "<td class=\"label mono\">" + XmlEscaped(label) + "</td>";
        // The last sentence names the window's final message itself.
        html += "<td>" + LinesText(step.lines, ", ") + "</td><td>" + XmlEscaped(step.sentence) +
                "</td></tr>\n";
    }
    return html + "</tbody>\n</table>\n</body>\n</html>\n";
}

// Goes through the text once, line by line. Whatever is not a header key, a step line or the end
// line is a label of the latest step, or an error while no step is open.
std::variant<WrittenTrace, TraceParseError> ParseTraceText(std::string_view text) {
    WrittenTrace trace;
    bool haveAlgorithm = false;
    bool readAnything = false;
    int lineNumber = 0;
    while (!text.empty()) {
        // A copy, because the line is changed below while NextLine gives only a view into the
        // text.
        std::string line(NextLine(text));
        // Counted before blank and # lines are skipped, so the numbers in errors are those of the
        // file itself.
        ++lineNumber;
        std::replace(line.begin(), line.end(), '\t', ' ');
        line = Trimmed(line);
        const auto error = [&](const std::string& why) { return TraceParseError{lineNumber, why}; };
        if (line.empty() || line.front() == '#')
            continue;
        if (const std::string code = InvisibleStart(line); !code.empty())
            return error("невидимый символ " + code + " в начале строки");
        const std::string lowered = Lowered(line);
        // Cuts from the line as written, not from its lowered copy, so a file name keeps its
        // capitals. That works because Lowered keeps byte positions. "Файл:Graph.txt" and "файл:
        // Graph.txt" both give "Graph.txt".
        const auto value = [&](const std::string& key) {
            return Trimmed(std::string_view(line).substr(key.size() - 1));
        };
        const auto keyed = [&](const std::string& key) {
            // The blank after a key's colon may be missing.
            return lowered.starts_with(std::string_view(key).substr(0, key.size() - 1));
        };
        if (!readAnything) {
            readAnything = true;
            // The first line of the comma form starts this way. Without this test it would reach
            // the step branch below and be reported as a bad step number.
            if (lowered.starts_with("шаг,"))
                return TraceParseError{0, "это ход алгоритма в CSV, а сравнивается только его "
                                          "текстовая форма (dstutor trace … --format text)"};
            if (lowered.starts_with("<!doctype") || lowered.starts_with("<html"))
                return TraceParseError{0, "это ход алгоритма в HTML, а сравнивается только его "
                                          "текстовая форма (dstutor trace … --format text)"};
        }
        // Lines count from 1, so 0 means that no end line has been met. Blank and # lines may
        // still follow it, as they are skipped above.
        if (trace.endLine != 0)
            return error("после строки «конец: …» ничего не должно быть");
        // Header keys are looked for on every line, also after the first step, and a repeated one
        // replaces the earlier value.
        if (keyed(AlgorithmKey)) {
            const auto algorithm = TraceAlgorithmNamed(Lowered(value(AlgorithmKey)));
            if (!algorithm)
                return error("неизвестный алгоритм " +
                             QuoteRefusedText(value(AlgorithmKey), QuoteMarks::Guillemets) +
                             " (нужен dijkstra, bfs, dfs или kruskal)");
            trace.header.algorithm = *algorithm;
            haveAlgorithm = true;
        } else if (keyed(FileKey)) {
            trace.header.file = value(FileKey);
            // Also serves as the sign that a file line was met, which the check after the loop
            // relies on.
            trace.fileLine = lineNumber;
        } else if (keyed(StartKey)) {
            // Only the form of the number is checked here, not whether the graph has such a
            // vertex.
            const std::optional<int> start = TryStrToInt(value(StartKey));
            if (!start)
                return error("номер вершины должен быть целым числом");
            trace.header.start = *start;
        } else if (keyed(SeparatorKey)) {
            const std::string separator = value(SeparatorKey);
            if (separator != "." && separator != ",")
                return error("разделитель должен быть точкой или запятой");
            trace.header.separator = separator.front();
        } else if (keyed(EndKey)) {
            trace.message = value(EndKey);
            trace.endLine = lineNumber;
        } else if (lowered.starts_with(Trimmed(StepKey))) {
            // The blank after the word and a colon after the number are both optional: "Шаг 3:"
            // and "шаг3" each give 3.
            std::string number = value(StepKey);
            if (number.ends_with(':'))
                number.pop_back();
            const std::optional<int> k = TryStrToInt(number);
            if (!k)
                return error("после слова «шаг» нужен номер шага: " +
                             QuoteRefusedText(line, QuoteMarks::Guillemets));
            // The three lists grow together, so one index means the same step in all of them. The
            // number is kept as written and not compared with the step's place.
            trace.steps.emplace_back();
            trace.stepNumbers.push_back(*k);
            trace.stepLines.push_back(lineNumber);
        } else if (!trace.steps.empty()) {
            trace.steps.back().push_back(line);
        } else {
            return error(QuoteRefusedText(line, QuoteMarks::Guillemets) +
                         ": до строки «шаг 0» допустимы только строки заголовка (алгоритм:, "
                         "файл:, вершина:, разделитель:)");
        }
    }
    // True when the text holds nothing but blank and # lines, not only when it has no bytes.
    if (!readAnything)
        return TraceParseError{0, std::string(EmptyFile)};
    if (!haveAlgorithm)
        return TraceParseError{0, "нет строки «алгоритм: …»"};
    if (trace.fileLine == 0)
        return TraceParseError{0, "нет строки «файл: …»"};
    // A trace with no steps, no start line or no end line also gets here; only the algorithm and
    // the file are required.
    return trace;
}

std::variant<WrittenTrace, TraceParseError> ReadTraceBytes(std::string_view bytes) {
    // Comes before the search for a zero byte, because UTF-16 text is usually full of them and
    // would get the less helpful message.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return TraceParseError{0, "файл не в UTF-8, а в UTF-16: сохраните его в UTF-8"};
    // Left in place, the mark would stand before the first key and keep it from being recognised.
    if (bytes.starts_with(ByteOrderMark))
        bytes.remove_prefix(ByteOrderMark.size());
    // Both UTF-8 and Windows-1251 have a character at zero, so the encoding checks below cannot be
    // relied on to stop it.
    if (const std::size_t nul = bytes.find('\0'); nul != std::string_view::npos)
        return TraceParseError{LineAt(bytes, nul), "файл не в UTF-8: в нём нулевой байт, это не "
                                                   "текст"};
    const Utf8Scan scan = ScanUtf8(bytes);
    if (scan.fault == std::string_view::npos)
        return ParseTraceText(bytes);
    const int faultLine = LineAt(bytes, scan.fault);
    const std::string faultByte = HexByte(static_cast<unsigned char>(bytes[scan.fault]));
    // In Windows-1251 the bytes D0 and D1 are Р and С, and a letter pair in UTF-8 needs a byte
    // from 0x80 to 0xBF after them, where that encoding has mostly signs. Real Windows-1251 text
    // therefore seldom reaches this count, while a damaged UTF-8 file soon does.
    if (scan.russianLetters >= Utf8LettersOfAMixedText)
        return TraceParseError{faultLine, "файл не в UTF-8: байт " + faultByte +
                                              " не складывается в букву, хотя другие буквы "
                                              "файла в UTF-8"};
    const auto converted = FromWindows1251(bytes);
    if (const auto* hole = std::get_if<std::size_t>(&converted))
        return TraceParseError{LineAt(bytes, *hole), "файл не в UTF-8 и не в Windows-1251: байт " +
                                                         HexByte(Windows1251Hole)};
    // Conversion leaves line feeds and carriage returns as they are, so line numbers in errors
    // still fit the original file.
    auto parsed = ParseTraceText(std::get<std::string>(converted));
    // Either way the caller learns of the other encoding: an error says so in its text, a parsed
    // trace in its encoding field.
    if (auto* error = std::get_if<TraceParseError>(&parsed))
        error->text += " (файл не в UTF-8 и прочитан как Windows-1251)";
    else
        std::get<WrittenTrace>(parsed).encoding = TraceEncoding::Windows1251;
    return parsed;
}
