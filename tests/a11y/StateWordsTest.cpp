// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/StateWords.h"

#include <gtest/gtest.h>

namespace {

// Checks the exact wording made from the labels that show an algorithm's state. Rows of before and
// after labels run through one parameterized test of the change wording, while a separate test
// passes a single state to be read in full.
struct ChangeCase {
    const char* what;
    // Lists the same label names in the same order as the new state, so entries can be matched by
    // place.
    std::vector<std::string> before;
    std::vector<std::string> after;
    // Indexes count from 1: in the first case the third entry of d goes from inf to 8, giving
    // "d[3] = 8". An unchanged state expects an empty string.
    const char* words;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ChangeCase.
void PrintTo(const ChangeCase& change, std::ostream* out) {
    *out << change.what;
}

class StateChange : public testing::TestWithParam<ChangeCase> {};

TEST_P(StateChange, SaysTheEntriesThatChanged) {
    EXPECT_EQ(StateChangeWords(GetParam().before, GetParam().after), GetParam().words);
}

// The labels as the windows write them: a name, "=", entries each followed by a blank.
INSTANTIATE_TEST_SUITE_P(
    Labels, StateChange,
    testing::Values(ChangeCase{"a Dijkstra step",
                               {"f=1 0 0 0 ", "d=0 4 inf 5 ", "p=1 1 0 1 "},
                               {"f=1 1 0 0 ", "d=0 4 8 5 ", "p=1 1 2 1 "},
                               "f[2] = 1; d[3] = 8; p[3] = 2"},
                    ChangeCase{"nothing changed", {"f=1 0 ", "d=0 4 "}, {"f=1 0 ", "d=0 4 "}, ""},
                    ChangeCase{"one value, said without an index",
                               {"a=", "b=", "l=0"},
                               {"a=6", "b=5", "l=3"},
                               "a = 6; b = 5; l = 3"},
                    ChangeCase{"entries only in the new state, said whole",
                               {"c=", "q="},
                               {"c=1 ", "q=2 3 "},
                               "c = 1; q: 2, 3"},
                    ChangeCase{"a distance cut to five characters",
                               {"d=0 inf "},
                               {"d=0  12.34 "},
                               "d[2] = 12.34"},
                    ChangeCase{"labels emptied by a new graph", {"s=1 2 "}, {"s="}, "s: пусто"}),
    [](const testing::TestParamInfo<ChangeCase>& info) {
        // GoogleTest needs unique names without blanks or punctuation, so "a Dijkstra step"
        // becomes "a_Dijkstra_step".
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST(WholeState, ReadsEveryArrayInFull) {
    EXPECT_EQ(WholeStateWords({"f=1 1 0 ", "d=0 4 inf ", "p=1 1 0 "}),
              "f: 1, 1, 0; d: 0, 4, inf; p: 1, 1, 0");
    // A lone value takes a colon here, "b: 5", where a change reads "b = 5"; an empty label is
    // still spoken.
    EXPECT_EQ(WholeStateWords({"a=", "b=5", "l=3"}), "a: пусто; b: 5; l: 3");
}

} // namespace
