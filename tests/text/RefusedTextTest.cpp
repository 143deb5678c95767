// SPDX-License-Identifier: GPL-3.0-or-later
// The quoting of a refused text in a message box, shared by the graph reader and the linear window.
#include "text/RefusedText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(QuoteRefusedTextTest, ChecksUtf8AndCutsAtFortyBytesBetweenCharacters) {
    struct Case {
        std::string text;
        QuoteMarks marks;
        std::string quoted;
    };
    const std::string forty(40, '7');
    const std::string cyrillic20 = "жжжжжжжжжжжжжжжжжжжж";
    const std::vector<Case> cases = {
        {"", QuoteMarks::Straight, "\"\""},
        {"1,5", QuoteMarks::Guillemets, "«1,5»"},
        {forty, QuoteMarks::Straight, "\"" + forty + "\""},
        {forty + "7", QuoteMarks::Straight, "\"" + forty + "…\""},
        // Forty bytes are twenty two-byte letters, not forty letters.
        {cyrillic20 + "ж", QuoteMarks::Straight, "\"" + cyrillic20 + "…\""},
        // A letter that would pass the 40 bytes is left out whole.
        {std::string(39, 'x') + "жж", QuoteMarks::Guillemets, "«" + std::string(39, 'x') + "…»"},
        // Bytes outside well-formed UTF-8 (Windows-1251, a cut sequence, a surrogate) are
        // replaced one by one.
        {"\xEF\xFF\xF2\xFC", QuoteMarks::Guillemets, "«\uFFFD\uFFFD\uFFFD\uFFFD»"},
        {"7\xD0", QuoteMarks::Straight, "\"7\uFFFD\""},
        {"\xED\xA0\x80", QuoteMarks::Guillemets, "«\uFFFD\uFFFD\uFFFD»"},
        // Characters that show nothing are written as their codes: a second byte-order mark, a
        // no-break space, a zero-width space, a control character; a Cyrillic letter is shown.
        {"\xEF\xBB\xBF"
         "3",
         QuoteMarks::Guillemets, "«<U+FEFF>3»"},
        {"1\xC2\xA0"
         "5",
         QuoteMarks::Straight, "\"1<U+00A0>5\""},
        {"\xE2\x80\x8B\x7F"
         "ж",
         QuoteMarks::Straight, "\"<U+200B><U+007F>ж\""},
        // A code counts its own bytes towards the forty.
        {std::string(35, '7') + "\xEF\xBB\xBF", QuoteMarks::Straight,
         "\"" + std::string(35, '7') + "…\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuoteRefusedText(c.text, c.marks), c.quoted) << c.text;
}

TEST(ShortenInTheMiddleTest, KeepsTheStartAndTheEndOfALongText) {
    EXPECT_EQ(ShortenInTheMiddle("input.txt", 10), "input.txt");
    EXPECT_EQ(ShortenInTheMiddle("abcdefghijk", 10), "abcde…hijk");
    // Characters, not bytes: nine Cyrillic letters fit in nine.
    EXPECT_EQ(ShortenInTheMiddle("жжжжжжжжж", 9), "жжжжжжжжж");
    EXPECT_EQ(ShortenInTheMiddle("абвгдеёжзий", 6), "абв…ий");
}
