// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts: the general format of reals, and whole numbers typed by the student.
#include "text/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

// Each value is written with a point and with a comma; only the separator may differ between the
// two texts, and no thousands separator may appear.
TEST(FloatToStrTest, WritesTheGeneralFormatWithFifteenDigits) {
    struct Case {
        double value;
        const char* point;
        const char* comma;
    };
    // The smallest positive double, which has far fewer significant bits than a normal one but
    // must still print fifteen digits.
    const double denormalMin = std::numeric_limits<double>::denorm_min();
    // Fifteen significant digits are kept and trailing zeros dropped: 141.4213562373095 rounds to
    // 141.421356237310 and is written 141.42135623731. Rounding comes before the choice of form,
    // so the double just below 0.0001 still prints as 0.0001, while 0.000099999 needs only five
    // digits and turns into 9.9999E-5. Negative zero loses its sign.
    const std::vector<Case> cases = {
        {0.0, "0", "0"},
        {-0.0, "0", "0"},
        {1.0, "1", "1"},
        {-1.0, "-1", "-1"},
        {0.5, "0.5", "0,5"},
        {32000.0, "32000", "32000"},
        {32000.5, "32000.5", "32000,5"},
        {1000.5, "1000.5", "1000,5"},
        {-1000.5, "-1000.5", "-1000,5"},
        {141.4213562373095, "141.42135623731", "141,42135623731"},
        {std::sqrt(2.0) * 100, "141.42135623731", "141,42135623731"},
        {0.1 + 0.2, "0.3", "0,3"},
        {1.0 / 3, "0.333333333333333", "0,333333333333333"},
        {2.0 / 3, "0.666666666666667", "0,666666666666667"},
        {12.0000000000000018, "12", "12"},
        {100.0, "100", "100"},
        // Fifteen integer digits stay fixed; a sixteenth turns to the scientific form.
        {1e14, "100000000000000", "100000000000000"},
        {123456789012345.0, "123456789012345", "123456789012345"},
        {999999999999999.0, "999999999999999", "999999999999999"},
        {1e15, "1E15", "1E15"},
        {1234567890123456.0, "1.23456789012346E15", "1,23456789012346E15"},
        {123456789012345678.0, "1.23456789012346E17", "1,23456789012346E17"},
        {-123456789012345678.0, "-1.23456789012346E17", "-1,23456789012346E17"},
        // Rounding to fifteen digits carries into the next power of ten.
        {std::nextafter(1e15, 0.0), "1E15", "1E15"},
        {std::nextafter(0.0001, 0.0), "0.0001", "0,0001"},
        {1e20, "1E20", "1E20"},
        {1e308, "1E308", "1E308"},
        {std::numeric_limits<double>::max(), "1.79769313486232E308", "1,79769313486232E308"},
        // Magnitudes from 0.0001 up stay fixed; smaller ones turn scientific.
        {0.0001, "0.0001", "0,0001"},
        {0.00012345, "0.00012345", "0,00012345"},
        {0.000099999, "9.9999E-5", "9,9999E-5"},
        {1e-5, "1E-5", "1E-5"},
        {-1.5e-7, "-1.5E-7", "-1,5E-7"},
        {denormalMin, "4.94065645841247E-324", "4,94065645841247E-324"},
        {std::numeric_limits<double>::infinity(), "INF", "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF", "-INF"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN", "NAN"},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message, since all rows share the same two checks.
        SCOPED_TRACE(c.point);
        EXPECT_EQ(FloatToStr(c.value, '.'), c.point);
        EXPECT_EQ(FloatToStr(c.value, ','), c.comma);
    }
}

// The smallest long long is the telling case: its magnitude does not fit the type, so writing it
// by first negating the number would overflow.
TEST(IntToStrTest, WritesDecimal) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-42), "-42");
    EXPECT_EQ(IntToStr(std::numeric_limits<long long>::min()), "-9223372036854775808");
}

// Blanks and tabs around the number are accepted, as is one sign. The result is an optional, and
// an empty one never equals a number, so a refusal fails the comparison.
TEST(TryStrToIntTest, AcceptsSignedDecimalWithBlanksAround) {
    struct Case {
        const char* text;
        int value;
    };
    // The range is judged by value and not by length: both int limits are accepted, and leading
    // zeros do not count even when they make the text far longer than any int.
    const std::vector<Case> cases = {
        {"0", 0},
        {"42", 42},
        {"-42", -42},
        {"+42", 42},
        {"-0", 0},
        {"007", 7},
        {" 7 ", 7},
        {"\t-3\t", -3},
        {"  +15", 15},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"00000000000000000000002147483647", 2147483647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TryStrToInt(c.text), c.value);
    }
}

// A refused text must give an empty result, not 0 or the part that could be read, as with 12abc.
TEST(TryStrToIntTest, RefusesEverythingElse) {
    // 2147483648 and -2147483649 lie one step outside the int range. The hundred thousand sevens
    // exceed every built-in integer type, so a reader that let its running value wrap around could
    // return a number by chance. A sign needs a digit directly after it.
    const std::vector<std::string> refused = {
        "",
        " ",
        "abc",
        "1.5",
        "1,5",
        "1e3",
        "$1F",
        "0x1F",
        "2147483648",
        "-2147483649",
        "99999999999999999999",
        std::string(100000, '7'),
        "+",
        "-",
        " - ",
        "+-1",
        "--1",
        "1-",
        "12abc",
        "1 2",
        "- 1",
        "\xD9\xA3",     // ARABIC-INDIC DIGIT THREE
        "\xEF\xBC\x93", // FULLWIDTH DIGIT THREE
        "1\xC2\xA0",    // a no-break space is not a blank
    };
    for (const std::string& text : refused) {
        // Cut to twenty bytes so that the very long row does not flood the output.
        SCOPED_TRACE(text.substr(0, 20));
        EXPECT_EQ(TryStrToInt(text), std::nullopt);
    }
}
