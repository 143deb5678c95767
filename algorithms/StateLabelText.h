// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "algorithms/Visited.h"

#include <span>
#include <string>
#include <string_view>

// Texts of the graph windows' state labels: the array's name and "=", then one item per entry,
// each followed by one blank.

// name=, then "1 " or "0 " for marks[1..n].
std::string MarksLabel(std::string_view name, const VertexMarks& marks, int n);

// name=, then each number in decimal followed by a blank.
std::string NumbersLabel(std::string_view name, std::span<const int> numbers);

// Distances above this stand for "no path found": a missing edge weighs 32000.
inline constexpr double NoPathAbove = 30000.0;

// One item of the distance label, its trailing blank included: "inf" for a distance above 30000
// (no path found yet); a text longer than five characters becomes a blank and its first five.
std::string DistanceItem(double distance, char separator);

// The spanning tree's length: shown whole up to five characters; a longer text keeps at most two
// decimals after the separator (and its exponent, if any); without a separator it stays whole.
std::string LengthText(double length, char separator);
