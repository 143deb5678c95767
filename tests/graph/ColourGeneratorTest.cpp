// SPDX-License-Identifier: GPL-3.0-or-later
// The vertex colours of the minimum spanning tree window.
#include "graph/ColourGenerator.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

TEST(ColourGeneratorTest, GivesTheSameComponentsInEveryRun) {
    // The sequence is fixed, not taken from the clock: these are its first values in any run.
    ResetColourGenerator();
    const std::vector<int> first = {21, 44, 136, 137, 41, 183};
    for (const int expected : first)
        EXPECT_EQ(NextColourComponent(), expected);

    ResetColourGenerator();
    std::set<int> seen;
    for (int k = 0; k < 10000; ++k) {
        const int component = NextColourComponent();
        ASSERT_GE(component, 0);
        ASSERT_LE(component, 249);
        seen.insert(component);
    }
    EXPECT_EQ(seen.size(), 250u);
}
