// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/GraphFile.h"

#include "text/NumberText.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <optional>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Where the reader stands in the file. line counts the line ends passed, from 1. A line ends with
// a line feed, a carriage return and a line feed, or a carriage return alone (as old Macintosh
// editors write): every window then reads such a file by its lines alike.
struct Cursor {
    std::string_view bytes;
    std::size_t position = 0;
    int line = 1;
};

// A run of bytes above the blank and the line it stands on; an empty text means the file ended
// first, and line is then the line on which it ends.
struct Token {
    std::string_view text;
    int line = 0;
};

bool IsSeparator(char c) {
    return static_cast<unsigned char>(c) <= 0x20;
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether the byte at k ends a line; a carriage return before a line feed does not, the line feed
// does.
bool EndsLine(std::string_view bytes, std::size_t k) {
    return bytes[k] == '\n' ||
           (bytes[k] == '\r' && (k + 1 == bytes.size() || bytes[k + 1] != '\n'));
}

Token NextToken(Cursor& cursor) {
    const std::string_view bytes = cursor.bytes;
    while (cursor.position < bytes.size() && IsSeparator(bytes[cursor.position])) {
        if (EndsLine(bytes, cursor.position))
            ++cursor.line;
        ++cursor.position;
    }
    const std::size_t start = cursor.position;
    while (cursor.position < bytes.size() && !IsSeparator(bytes[cursor.position]))
        ++cursor.position;
    return {bytes.substr(start, cursor.position - start), cursor.line};
}

void SkipRestOfLine(Cursor& cursor) {
    std::size_t k = cursor.position;
    while (k < cursor.bytes.size() && !EndsLine(cursor.bytes, k))
        ++k;
    if (k == cursor.bytes.size()) {
        cursor.position = k;
        return;
    }
    cursor.position = k + 1;
    ++cursor.line;
}

// Whether nothing but separators is left.
bool AtEnd(const Cursor& cursor) {
    for (std::size_t k = cursor.position; k < cursor.bytes.size(); ++k)
        if (!IsSeparator(cursor.bytes[k]))
            return false;
    return true;
}

GraphReadError EdgesMissing(const Cursor& cursor, int n, int expected, int read) {
    GraphReadError missing{GraphReadErrorKind::EdgesMissing, cursor.line, {}, n};
    missing.edgesExpected = expected;
    missing.edgesRead = read;
    return missing;
}

// An integer as written: an optional sign and digits.
bool IsIntegerText(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

std::size_t CountDigits(std::string_view text, std::size_t from) {
    std::size_t k = from;
    while (k < text.size() && IsDigit(text[k]))
        ++k;
    return k - from;
}

// The decimal exponent of the leading non-zero digit of a mantissa, with the written exponent
// added (saturated: only its sign matters to the caller).
long long DecimalMagnitude(std::string_view integerDigits, std::string_view fractionDigits,
                           std::string_view exponentDigits, bool exponentNegative) {
    long long magnitude = 0;
    const std::size_t leading = integerDigits.find_first_not_of('0');
    const std::size_t leadingInFraction = fractionDigits.find_first_not_of('0');
    if (leading != std::string_view::npos)
        magnitude = static_cast<long long>(integerDigits.size() - leading) - 1;
    else if (leadingInFraction != std::string_view::npos)
        magnitude = -static_cast<long long>(leadingInFraction) - 1;
    long long exponent = 0;
    for (const char c : exponentDigits) {
        exponent = exponent * 10 + (c - '0');
        if (exponent > 1'000'000'000)
            break;
    }
    return magnitude + (exponentNegative ? -exponent : exponent);
}

} // namespace

// One side of the point may be empty, not both; the exponent is e or E with an optional sign.
// std::from_chars alone would take "inf" and "nan" and refuse a leading "+".
std::optional<double> ParseGraphReal(std::string_view text) {
    std::size_t k = 0;
    bool negative = false;
    if (k < text.size() && (text[k] == '+' || text[k] == '-')) {
        negative = text[k] == '-';
        ++k;
    }
    const std::size_t mantissaStart = k;
    const std::string_view integerDigits = text.substr(k, CountDigits(text, k));
    k += integerDigits.size();
    std::string_view fractionDigits;
    if (k < text.size() && text[k] == '.') {
        ++k;
        fractionDigits = text.substr(k, CountDigits(text, k));
        k += fractionDigits.size();
    }
    if (integerDigits.empty() && fractionDigits.empty())
        return std::nullopt;
    std::string_view exponentDigits;
    bool exponentNegative = false;
    if (k < text.size() && (text[k] == 'e' || text[k] == 'E')) {
        ++k;
        if (k < text.size() && (text[k] == '+' || text[k] == '-')) {
            exponentNegative = text[k] == '-';
            ++k;
        }
        exponentDigits = text.substr(k, CountDigits(text, k));
        if (exponentDigits.empty())
            return std::nullopt;
        k += exponentDigits.size();
    }
    if (k != text.size())
        return std::nullopt;

    double value = 0;
    const char* const end = text.data() + text.size();
    const auto converted =
        std::from_chars(text.data() + mantissaStart, end, value, std::chars_format::general);
    if (converted.ec == std::errc::result_out_of_range) {
        if (DecimalMagnitude(integerDigits, fractionDigits, exponentDigits, exponentNegative) > 0)
            return std::nullopt;
        value = 0;
    } else if (converted.ec != std::errc() || converted.ptr != end) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

namespace {

GraphReadError InvalidNumber(const Token& token) {
    return {GraphReadErrorKind::InvalidNumber, token.line, std::string(token.text), 0};
}

// Each reader leaves the number (0 when the file has ended) and the line it stood on.
std::optional<GraphReadError> ReadInteger(Cursor& cursor, int& value, int& line) {
    const Token token = NextToken(cursor);
    line = token.line;
    value = 0;
    if (token.text.empty())
        return std::nullopt;
    const std::optional<int> parsed = TryStrToInt(token.text);
    if (!parsed && IsIntegerText(token.text))
        return GraphReadError{GraphReadErrorKind::IntegerRange, token.line, std::string(token.text),
                              0};
    if (!parsed)
        return InvalidNumber(token);
    value = *parsed;
    return std::nullopt;
}

std::optional<GraphReadError> ReadReal(Cursor& cursor, double& value) {
    const Token token = NextToken(cursor);
    value = 0;
    if (token.text.empty())
        return std::nullopt;
    const std::optional<double> parsed = ParseGraphReal(token.text);
    if (!parsed)
        return InvalidNumber(token);
    value = *parsed;
    return std::nullopt;
}

std::optional<GraphReadError> CheckVertex(int vertex, int line, int n) {
    if (vertex >= 1 && vertex <= n)
        return std::nullopt;
    return GraphReadError{GraphReadErrorKind::VertexOutOfRange, line, IntToStr(vertex), n};
}

// The whole content of an open regular file, or nothing when it cannot be read in full.
std::optional<std::string> ReadRegularFile(int descriptor) {
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<unsigned long long>(info.st_size) > MaxGraphFileBytes)
        return std::nullopt;
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            return bytes;
        // The file may have grown since fstat.
        if (bytes.size() + static_cast<std::size_t>(count) > MaxGraphFileBytes)
            return std::nullopt;
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
}
} // namespace

GraphReadResult ReadGraphFile(std::string_view bytes, WeightRule rule) {
    std::vector<GraphEdgeRecord> edges;
    return ReadGraphFile(bytes, rule, edges);
}

GraphReadResult ReadGraphFile(std::string_view bytes, WeightRule rule,
                              std::vector<GraphEdgeRecord>& edges) {
    edges.clear();
    if (bytes.starts_with(ByteOrderMark))
        bytes.remove_prefix(ByteOrderMark.size());
    Cursor cursor{bytes};
    TGraphData graph;

    int n = 0;
    int line = 0;
    if (auto error = ReadInteger(cursor, n, line))
        return *error;
    if (n < 1 || n > MaxVertices)
        return GraphReadError{GraphReadErrorKind::VertexCount, line, IntToStr(n), 0};
    graph.n = n;
    if (rule != WeightRule::CompleteEuclidean) {
        if (auto error = ReadInteger(cursor, graph.m, line))
            return *error;
    }
    SkipRestOfLine(cursor);

    for (int i = 1; i <= n; ++i) {
        if (auto error = ReadReal(cursor, graph.x[i]))
            return *error;
        if (auto error = ReadReal(cursor, graph.y[i]))
            return *error;
        SkipRestOfLine(cursor);
    }

    if (rule == WeightRule::CompleteEuclidean) {
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                graph.a[i][j] = VertexDistance(graph, i, j);
        return graph;
    }

    const double noEdge = rule == WeightRule::EuclideanEdges ? NoEdgeValue : 0.0;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            graph.a[i][j] = noEdge;
    // A file that ends before its m edges is refused, so even the largest m ends at the end of
    // the file.
    for (long long k = 1; k <= graph.m; ++k) {
        if (AtEnd(cursor))
            return EdgesMissing(cursor, n, graph.m, static_cast<int>(k - 1));
        int i = 0;
        int j = 0;
        int lineI = 0;
        int lineJ = 0;
        if (auto error = ReadInteger(cursor, i, lineI))
            return *error;
        if (AtEnd(cursor))
            return EdgesMissing(cursor, n, graph.m, static_cast<int>(k - 1));
        if (auto error = ReadInteger(cursor, j, lineJ))
            return *error;
        SkipRestOfLine(cursor);
        if (auto error = CheckVertex(i, lineI, n))
            return *error;
        if (auto error = CheckVertex(j, lineJ, n))
            return *error;
        const double value = rule == WeightRule::EuclideanEdges ? VertexDistance(graph, i, j) : 1.0;
        graph.a[i][j] = value;
        graph.a[j][i] = value;
        edges.push_back({i, j});
    }
    return graph;
}

std::optional<std::string> LoadGraphFileBytes(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos)
        return std::nullopt;
    // Only a regular file is opened: opening a FIFO would wait for a writer, and a device may
    // never end.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    // Should the name be replaced by a FIFO after the check, O_NONBLOCK still keeps open from
    // waiting, and the check on the open file refuses it.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    std::optional<std::string> bytes = ReadRegularFile(descriptor);
    ::close(descriptor);
    return bytes;
}

GraphReadResult LoadGraphFile(const std::string& path, WeightRule rule) {
    const std::optional<std::string> bytes = LoadGraphFileBytes(path);
    if (!bytes)
        return GraphReadError{GraphReadErrorKind::CannotOpen, 0, {}, 0};
    return ReadGraphFile(*bytes, rule);
}
