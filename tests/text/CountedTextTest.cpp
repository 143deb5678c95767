// SPDX-License-Identifier: GPL-3.0-or-later
// The Russian noun after a count: 1, 21, 101 take one form, 2–4 and 22–24 another, 11–14 and the
// rest the third.
#include "text/CountedText.h"

#include <gtest/gtest.h>

namespace {

// Checks a count and its noun as one finished string, running a single test body over a table of
// pairs, so a new case needs only another entry in that table.
struct CountCase {
    long long count;
    const char* text;
};

class Counted : public testing::TestWithParam<CountCase> {};

TEST_P(Counted, TakesTheFormOfItsCount) {
    // The three nouns are passed in the order of the forms for 1, for 2 and for 5.
    EXPECT_EQ(CountedText(GetParam().count, "вершина", "вершины", "вершин"), GetParam().text);
}

// 111 ends in 1 like 21, yet takes the third form because its last two digits are 11. Zero also
// takes the third, and -1 keeps its sign and takes the form of 1.
INSTANTIATE_TEST_SUITE_P(Counts, Counted,
                         testing::Values(CountCase{0, "0 вершин"}, CountCase{1, "1 вершина"},
                                         CountCase{2, "2 вершины"}, CountCase{4, "4 вершины"},
                                         CountCase{5, "5 вершин"}, CountCase{11, "11 вершин"},
                                         CountCase{12, "12 вершин"}, CountCase{14, "14 вершин"},
                                         CountCase{21, "21 вершина"}, CountCase{22, "22 вершины"},
                                         CountCase{100, "100 вершин"}, CountCase{111, "111 вершин"},
                                         CountCase{-1, "-1 вершина"}));

} // namespace
