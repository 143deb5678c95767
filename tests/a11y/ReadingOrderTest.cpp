// The order in which Tab visits a window's controls, from their places alone.
#include "ui/ReadingOrder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace {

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
    [](const testing::TestParamInfo<OrderCase>& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

} // namespace
