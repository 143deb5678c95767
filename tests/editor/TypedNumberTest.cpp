// SPDX-License-Identifier: GPL-3.0-or-later
// What the editor takes as a typed coordinate: the file's numbers, with a decimal comma as a
// Russian desktop writes it and blanks around; nothing else, and nothing the file cannot hold.
#include "editor/TypedNumber.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct TypedCase {
    const char* name;
    const char* text;
    std::optional<double> value;
};

class TypedCoordinate : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedCoordinate, ReadsWhatTheFileWould) {
    const TypedCase& c = GetParam();
    EXPECT_EQ(ParseTypedCoordinate(c.text), c.value) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TypedCoordinate,
    testing::Values(TypedCase{"Integer", "12", 12.0}, TypedCase{"DecimalComma", "-3,5", -3.5},
                    TypedCase{"DecimalPoint", "2.25", 2.25},
                    TypedCase{"BlanksAndTabsAround", " \t7,5\t ", 7.5},
                    TypedCase{"PlusSign", "+4", 4.0}, TypedCase{"Exponent", "1e-7", 1e-7},
                    TypedCase{"Empty", "", std::nullopt}, TypedCase{"Blank", "  ", std::nullopt},
                    TypedCase{"Word", "abc", std::nullopt},
                    TypedCase{"Infinity", "inf", std::nullopt},
                    TypedCase{"NotANumber", "nan", std::nullopt},
                    TypedCase{"TooLargeForADouble", "1e999", std::nullopt},
                    TypedCase{"TwoNumbers", "1 2", std::nullopt},
                    TypedCase{"TwoCommas", "1,2,3", std::nullopt}),
    [](const testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.name); });

} // namespace
