// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TypedNumber.h"

#include "graph/GraphFile.h"

#include <algorithm>
#include <cmath>
#include <string>

// Trims and rewrites a copy into the form ParseGraphReal takes, so " 3,5 " is read as "3.5", while
// "1 5" and "1,2,3" are still refused, since that parser must use up the whole text.
std::optional<double> ParseTypedCoordinate(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    std::string point(text);
    std::replace(point.begin(), point.end(), ',', '.');
    const std::optional<double> value = ParseGraphReal(point);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}
