// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/CountedText.h"

#include "text/NumberText.h"

// Chooses a noun form by the last two digits of the count's magnitude and joins it to the number.
std::string CountForm(long long count, const char* one, const char* few, const char* many) {
    const long long magnitude = count < 0 ? -count : count;
    const long long tens = magnitude % 100;
    const long long units = magnitude % 10;
    // Must precede the last-digit tests: 112 gives 12 here and takes many, though it ends in 2.
    if (tens >= 11 && tens <= 14)
        return many;
    if (units == 1)
        return one;
    if (units >= 2 && units <= 4)
        return few;
    return many;
}

std::string CountedText(long long count, const char* one, const char* few, const char* many) {
    return IntToStr(count) + " " + CountForm(count, one, few, many);
}
