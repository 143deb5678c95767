// SPDX-License-Identifier: GPL-3.0-or-later
// Converts the input as the input box's text and checks the result against the rule it keeps:
// blanks and tabs around, an optional sign, ASCII digits, within the 32-bit signed range.
#include "fuzz/FuzzCheck.h"
#include "text/NumberText.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The value the text stands for, worked out digit by digit in a wider type and only then
// compared with the range.
std::optional<long long> Expected(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    while (text.size() > 1 && text.front() == '0')
        text.remove_prefix(1);
    if (text.empty() || text.size() > 11)
        return std::nullopt;
    long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    value = negative ? -value : value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<int> value = TryStrToInt(text);
    const std::optional<long long> expected = Expected(text);
    FUZZ_CHECK(value.has_value() == expected.has_value());
    if (!value)
        return 0;
    FUZZ_CHECK(*value == *expected);
    // The label shows the number as IntToStr writes it, and that text reads back the same.
    const std::optional<int> again = TryStrToInt(IntToStr(*value));
    FUZZ_CHECK(again && *again == *value);
    return 0;
}
