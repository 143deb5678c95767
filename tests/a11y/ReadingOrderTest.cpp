// SPDX-License-Identifier: GPL-3.0-or-later
// The order in which Tab visits a window's controls, from their places alone.
#include "ui/ReadingOrder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A case's name as GoogleTest takes it: letters, digits and underscores.
std::string CaseName(std::string name) {
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

struct OrderCase {
    std::string name;
    std::vector<ControlBox> boxes;
    std::vector<std::size_t> order;
};

void PrintTo(const OrderCase& c, std::ostream* out) {
    *out << c.name;
}

class ReadingOrderCases : public testing::TestWithParam<OrderCase> {};

TEST_P(ReadingOrderCases, VisitsRowsTopDownAndEachRowLeftToRight) {
    EXPECT_EQ(ReadingOrder(GetParam().boxes), GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ReadingOrderCases,
    testing::Values(
        OrderCase{"empty", {}, {}},
        // Made right to left and bottom up.
        OrderCase{"two rows made backwards",
                  {{200, 100, 50, 40}, {30, 100, 50, 40}, {200, 30, 50, 40}, {30, 30, 50, 40}},
                  {3, 2, 1, 0}},
        // A 21 pixel edit box at 28 and a combo box at 28 beside a label-high neighbour at 30:
        // one row. The button at 60 starts the next one.
        OrderCase{"tops a few pixels apart",
                  {{30, 60, 113, 17}, {296, 28, 33, 21}, {120, 30, 57, 19}, {192, 28, 50, 21}},
                  {2, 3, 1, 0}},
        // A tall memo beside a row of buttons joins that row; a button below its middle does
        // not.
        OrderCase{"tall control beside a row",
                  {{555, 100, 209, 197}, {30, 100, 100, 50}, {30, 250, 100, 50}},
                  {1, 0, 2}},
        // A control whose top lies exactly at the row's middle starts a new row.
        OrderCase{"top at the middle", {{200, 20, 50, 20}, {30, 0, 50, 40}}, {1, 0}},
        OrderCase{"equal places keep their order", {{10, 10, 5, 5}, {10, 10, 5, 5}}, {0, 1}}),
    [](const testing::TestParamInfo<OrderCase>& info) { return CaseName(info.param.name); });

struct GroupCase {
    std::string name;
    std::vector<std::size_t> order;
    std::vector<std::optional<std::size_t>> leaderOf;
    std::vector<std::size_t> expected;
};

void PrintTo(const GroupCase& c, std::ostream* out) {
    *out << c.name;
}

class FollowLeadersCases : public testing::TestWithParam<GroupCase> {};

TEST_P(FollowLeadersCases, PutsFollowersRightAfterTheirLeader) {
    EXPECT_EQ(FollowLeaders(GetParam().order, GetParam().leaderOf), GetParam().expected);
}

constexpr std::nullopt_t none = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Groups, FollowLeadersCases,
    testing::Values(GroupCase{"no groups", {2, 0, 1}, {none, none, none}, {2, 0, 1}},
                    // The main menu with both branches open: the branch buttons stand in the row
                    // below all four level buttons, the leaders 3 and 4.
                    GroupCase{"two branches below their row",
                              {0, 1, 2, 3, 4, 5, 6, 7, 8},
                              {none, none, none, none, none, 3, 4, 3, 3},
                              {0, 1, 2, 3, 5, 7, 8, 4, 6}},
                    // A follower standing before its leader moves after it.
                    GroupCase{"follower first", {1, 0}, {none, 0}, {0, 1}},
                    // A follower whose leader is not visited keeps its place.
                    GroupCase{"leader missing", {1, 2}, {none, 0, none}, {1, 2}}),
    [](const testing::TestParamInfo<GroupCase>& info) { return CaseName(info.param.name); });

} // namespace
