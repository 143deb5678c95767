// SPDX-License-Identifier: GPL-3.0-or-later
#include "algorithms/StateLabelText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the text that DistanceItem and LengthText make of a number, with the decimal separator
// chosen by the caller.
struct NumberCase {
    double value;
    char separator;
    std::string expected;
};

TEST(DistanceItem, ShortWholeLongAndNoPath) {
    // A text of up to five characters gets only a trailing space. A longer one is cut to five and
    // gains a leading space: 12345.6 loses its separator too, while 141.42... keeps one decimal.
    const std::vector<NumberCase> cases = {
        {0, '.', "0 "},
        {7, '.', "7 "},
        {12345, '.', "12345 "},
        {12345.6, '.', " 12345 "},
        {1.5, ',', "1,5 "},
        {141.4213562373095, '.', " 141.4 "},
        {1.4142135623730951, ',', " 1,414 "},
        {30000, '.', "30000 "},
        // Decided on the number: its text would otherwise be cut to " 30000".
        {30000.0000001, '.', "inf "},
        {32000, '.', "inf "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(DistanceItem(c.value, c.separator), c.expected);
    }
}

TEST(LengthText, WholeUpToFiveCharactersThenTwoDecimals) {
    // Only decimals are cut, so 123456 keeps its six digits, and 1.23456e-5 keeps its exponent
    // behind two decimals.
    const std::vector<NumberCase> cases = {
        {0, '.', "0"},
        {7, '.', "7"},
        {2.5, ',', "2,5"},
        {12345, '.', "12345"},
        {141.4213562373095, '.', "141.42"},
        {3.14159, ',', "3,14"},
        {1234.5, '.', "1234.5"},
        {123456, '.', "123456"},
        {1.23456e-5, '.', "1.23E-5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(LengthText(c.value, c.separator), c.expected);
    }
}

} // namespace
