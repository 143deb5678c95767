// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the matrix grid's cells.
#include "graph/MatrixCellText.h"

#include <gtest/gtest.h>

#include <vector>

TEST(MatrixCellTextTest, ShowsFiveCharactersAndInfForTheText32000) {
    struct Case {
        double value;
        const char* point;
        const char* comma;
    };
    const std::vector<Case> cases = {
        {0, "0", "0"},
        {1, "1", "1"},
        {3, "3", "3"},
        {32000, "inf", "inf"},
        // The test is on the text: a value that prints as 32000 is "inf", one that does not
        // keeps its first five characters.
        {31999.99999999999, "inf", "inf"},
        {32000.5, "32000", "32000"},
        {32000.000000001, "32000", "32000"},
        {-32000, "-3200", "-3200"},
        {141.42135623731, "141.4", "141,4"},
        {1000.5, "1000.", "1000,"},
        {12345.6, "12345", "12345"},
        {0.25, "0.25", "0,25"},
        {1e20, "1E20", "1E20"},
        {123456789012345678.0, "1.234", "1,234"},
        {1e-5, "1E-5", "1E-5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        EXPECT_EQ(MatrixCellText(c.value, '.'), c.point);
        EXPECT_EQ(MatrixCellText(c.value, ','), c.comma);
    }
}
