// SPDX-License-Identifier: GPL-3.0-or-later
#include "algorithms/StateLabelText.h"

#include "text/NumberText.h"

#include <algorithm>

namespace {

// Formats marks, vertex numbers, distances and a tree length as short label text. The list
// formatters end each item with a blank, and the number formatters shorten by cutting characters,
// so the digits shown are truncated, not rounded.
constexpr std::size_t ShortTextLength = 5;
constexpr std::size_t LengthDecimals = 2;

} // namespace

std::string MarksLabel(std::string_view name, const VertexMarks& marks, int n) {
    std::string text = std::string(name) + "=";
    for (int i = 1; i <= n; ++i)
        text += marks[i] == Visited::Yes ? "1 " : "0 ";
    return text;
}

std::string NumbersLabel(std::string_view name, std::span<const int> numbers) {
    std::string text = std::string(name) + "=";
    for (const int number : numbers)
        text += IntToStr(number) + " ";
    return text;
}

std::string DistanceItem(double distance, char separator) {
    std::string text = distance > NoPathAbove ? "inf" : FloatToStr(distance, separator);
    // With a point as separator, 12.3456 is cut to 12.34 with a blank on both sides, while 12.34
    // has exactly five characters and gets only the trailing blank.
    if (text.size() > ShortTextLength)
        text = " " + text.substr(0, ShortTextLength);
    return text + " ";
}

std::string LengthText(double length, char separator) {
    const std::string text = FloatToStr(length, separator);
    const std::size_t separatorAt = text.find(separator);
    if (text.size() <= ShortTextLength || separatorAt == std::string::npos)
        return text;
    // Without an exponent, find gives npos and min turns it into the text's end, so the last
    // substr adds nothing: 123.4567 becomes 123.45, and 1.2345E20 becomes 1.23E20.
    const std::size_t exponentAt = std::min(text.find('E'), text.size());
    const std::size_t digitsEnd = std::min(exponentAt, separatorAt + 1 + LengthDecimals);
    return text.substr(0, digitsEnd) + text.substr(exponentAt);
}
