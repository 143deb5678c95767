// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {
// The precision passed to std::to_chars is one less than this, because it counts digits after the
// point only. The same constant sets where the scientific form begins.
constexpr int SignificantDigits = 15;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
} // namespace

std::string FloatToStr(double value, char separator) {
    // These three cases must leave first: nan and inf print without the 'e' that the parsing below
    // searches for. Negative zero equals 0, so it gives "0" with no minus.
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";

    // Scientific form with 15 significant digits gives the rounded digits and the decimal
    // exponent of the first one, after any carry of the rounding (9.999...E14 becomes 1E15).
    char buffer[64];
    const auto printed = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                       std::chars_format::scientific, SignificantDigits - 1);
    const std::string_view scientific(buffer, static_cast<std::size_t>(printed.ptr - buffer));
    const std::size_t e = scientific.find('e');
    std::string digits(1, scientific[0]);
    if (e > 2)
        digits.append(scientific.substr(2, e - 2));
    // 1500 arrives as "150000000000000" with exponent 3 and leaves as "15"; one digit is always
    // kept.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string_view exponentText = scientific.substr(e + 1);
    // std::from_chars accepts a minus but not a plus, so "+03" would fail and leave the exponent
    // at 0.
    if (exponentText.front() == '+')
        exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    std::string text = value < 0 ? "-" : "";
    if (exponent >= SignificantDigits || exponent < -4) {
        text += digits[0];
        if (digits.size() > 1) {
            text += separator;
            text.append(digits, 1);
        }
        text += 'E';
        text += IntToStr(exponent);
    } else if (exponent >= 0) {
        const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
        // For 1500, "15" with four integer digits gets two zeros; for 12.5, "125" with two is
        // split into "12" and "5".
        if (digits.size() <= integerDigits) {
            text += digits;
            text.append(integerDigits - digits.size(), '0');
        } else {
            text.append(digits, 0, integerDigits);
            text += separator;
            text.append(digits, integerDigits);
        }
    } else {
        text += '0';
        text += separator;
        // 0.00123 has digits "123" and exponent -3, so two zeros go between the separator and the
        // digits.
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
    }
    return text;
}

std::string IntToStr(long long value) {
    char buffer[32];
    // std::to_chars writes no terminator, so the string is built from the end pointer. The longest
    // value takes 20 characters.
    const auto printed = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, printed.ptr);
}

std::optional<int> TryStrToInt(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Catches empty text, blanks alone and a lone sign. Blanks after a sign are not trimmed, so "-
    // 5" fails in the loop.
    if (text.empty())
        return std::nullopt;
    // Stops at the first digit that leaves the range, so a long run of digits cannot overflow.
    const long long limit = negative ? -static_cast<long long>(std::numeric_limits<int>::min())
                                     : std::numeric_limits<int>::max();
    long long magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit)
            return std::nullopt;
    }
    // Negating in long long lets -2147483648 through, whose magnitude does not fit in int.
    return static_cast<int>(negative ? -magnitude : magnitude);
}
