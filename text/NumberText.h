// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Number texts as the program shows them. Plain C++ with no Qt and no C locale: the decimal
// separator is always a parameter, so a Russian desktop shows a comma and tests choose theirs.

// The general number format: shortest decimal form with at most 15 significant digits, trailing
// zeros dropped, separator only when needed; scientific form ("1.23456789012346E17", "1E-5")
// when the integer part has more than 15 digits or the magnitude is below 0.0001.
std::string FloatToStr(double value, char separator);

std::string IntToStr(long long value);

// Whole-number input: optional blanks around, an optional sign, ASCII decimal digits, within
// the 32-bit signed range. Anything else gives no value.
std::optional<int> TryStrToInt(std::string_view text);
