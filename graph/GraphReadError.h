#pragma once

#include "graph/TGraphData.h"
#include "ui/NumberText.h"

#include <cstddef>
#include <string>
#include <string_view>

enum class GraphReadErrorKind {
    // No such file, not a regular file, no right to read it, or too large to be a graph.
    CannotOpen,
    // A token that is not a number of the kind its place in the file needs.
    InvalidNumber,
    // A vertex count outside 1..MaxVertices.
    VertexCount,
    // An edge whose end is not a vertex of the graph; a number missing at the end of the file
    // reads 0 and lands here.
    VertexOutOfRange,
};

// Why a graph file was refused.
struct GraphReadError {
    GraphReadErrorKind kind = GraphReadErrorKind::CannotOpen;
    // 1-based line of the offending number (the line where the file ends for a missing one);
    // 0 when no line is concerned.
    int line = 0;
    // The offending token as read (InvalidNumber) or the offending number in decimal.
    std::string text;
    // The graph's vertex count, for VertexOutOfRange.
    int vertexCount = 0;
};

namespace graph_read_error_detail {
inline constexpr std::size_t ShownTokenBytes = 40;
inline constexpr std::string_view Replacement = "\xEF\xBF\xBD";
inline constexpr std::string_view Ellipsis = "\xE2\x80\xA6";

// Length of the well-formed UTF-8 sequence at the start of text, or 0 when there is none.
inline std::size_t Utf8SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const auto continuation = [&](std::size_t k, unsigned char low, unsigned char high) {
        return k < text.size() && byte(k) >= low && byte(k) <= high;
    };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return continuation(1, 0x80, 0xBF) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // E0 refuses overlong forms and ED the UTF-16 surrogates.
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        return continuation(1, low, high) && continuation(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // F0 refuses overlong forms and F4 code points above U+10FFFF.
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        return continuation(1, low, high) && continuation(2, 0x80, 0xBF) &&
                       continuation(3, 0x80, 0xBF)
                   ? 4
                   : 0;
    }
    return 0;
}

// The token as the message box can show it: each byte that is not part of well-formed UTF-8
// (a Windows-1251 file, say) becomes U+FFFD, and a long token is cut at a character boundary
// to at most ShownTokenBytes bytes, followed by an ellipsis.
inline std::string ShownToken(std::string_view token) {
    std::string shown;
    while (!token.empty()) {
        const std::size_t length = Utf8SequenceLength(token);
        const std::string_view character = length == 0 ? Replacement : token.substr(0, length);
        if (shown.size() + character.size() > ShownTokenBytes) {
            shown += Ellipsis;
            break;
        }
        shown += character;
        token.remove_prefix(length == 0 ? 1 : length);
    }
    return shown;
}
} // namespace graph_read_error_detail

// The Russian text the graph window's message box shows for a refused file.
inline std::string GraphReadErrorMessage(const GraphReadError& error, std::string_view fileName) {
    switch (error.kind) {
    case GraphReadErrorKind::CannotOpen:
        break;
    case GraphReadErrorKind::InvalidNumber:
        return "Файл " + std::string(fileName) + ", строка " + IntToStr(error.line) + ": «" +
               graph_read_error_detail::ShownToken(error.text) + "» не является числом";
    case GraphReadErrorKind::VertexCount:
        return "В файле должно быть от 1 до " + IntToStr(MaxVertices) + " вершин";
    case GraphReadErrorKind::VertexOutOfRange:
        return "Строка " + IntToStr(error.line) + ": вершина " + error.text + " вне диапазона 1.." +
               IntToStr(error.vertexCount);
    }
    return "Неверное имя файла или файл не читается";
}
