// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/GraphReadError.h"

#include "text/NumberText.h"
#include "text/RefusedText.h"

#include <algorithm>

namespace {
// A file name longer than this many characters (a path that no word break can wrap) is shortened
// in its middle, so that the box still fits the screen.
constexpr std::size_t FileNameCharacters = 120;

// A real written with a comma where the file wants a point: "0,5", "-12,25", ",5".
bool LooksLikeDecimalComma(std::string_view text) {
    // A single leading sign is dropped before the tests, so "-12,25" is judged as "12,25". A
    // second sign would then fail the digit test at the end.
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    const std::size_t comma = text.find(',');
    // There must be exactly one comma and at least one more character: a lone "," and "1,2,3" are
    // refused here. A comma at either end is accepted, so both ",5" and "5," pass.
    if (comma == std::string_view::npos || text.size() < 2 ||
        text.find(',', comma + 1) != std::string_view::npos)
        return false;
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ',' || (c >= '0' && c <= '9'); });
}

// Only the two messages about unreadable numbers start this way.
std::string Where(std::string_view fileName, int line) {
    return "Файл " + ShortenInTheMiddle(fileName, FileNameCharacters) + ", строка " +
           IntToStr(line) + ": ";
}
} // namespace

bool IsTextFault(GraphReadErrorKind kind) {
    return kind == GraphReadErrorKind::InvalidNumber || kind == GraphReadErrorKind::IntegerRange;
}

// The switch has no default, and CannotOpen breaks out of it to the general message at the end. A
// kind added without a case of its own would get that same message.
std::string GraphReadErrorMessage(const GraphReadError& error, std::string_view fileName) {
    switch (error.kind) {
    case GraphReadErrorKind::CannotOpen:
        break;
    case GraphReadErrorKind::InvalidNumber:
        // The hint about the decimal point depends on the refused token: "0,5" gets it, "abc" does
        // not.
        return Where(fileName, error.line) + QuoteRefusedText(error.text, QuoteMarks::Guillemets) +
               " не является числом" +
               (LooksLikeDecimalComma(error.text)
                    ? " (дробная часть отделяется точкой: 0.5, а не 0,5)"
                    : "");
    case GraphReadErrorKind::IntegerRange:
        return Where(fileName, error.line) + QuoteRefusedText(error.text, QuoteMarks::Guillemets) +
               " вне диапазона целых чисел от -2147483648 до 2147483647";
    case GraphReadErrorKind::VertexCount:
        return "В файле должно быть от 1 до " + IntToStr(MaxVertices) + " вершин";
    case GraphReadErrorKind::VertexOutOfRange:
        // The number goes in unquoted because it is already plain decimal text. Vertex 7 in a
        // graph of five reads "вершина 7 вне диапазона 1..5".
        return "Строка " + IntToStr(error.line) + ": вершина " + error.text + " вне диапазона 1.." +
               IntToStr(error.vertexCount);
    case GraphReadErrorKind::EdgesMissing:
        return "Файл кончается раньше, чем перечислены все рёбра: ожидалось " +
               IntToStr(error.edgesExpected) + ", прочитано " + IntToStr(error.edgesRead);
    }
    return "Неверное имя файла или файл не читается";
}
