// SPDX-License-Identifier: GPL-3.0-or-later
// The page packer: what the page view needs of an archive, and pages it must refuse.
#include "data/packer/MhtPacker.h"

#include <gtest/gtest.h>

namespace {
// Characters outside the alphabet are skipped, which takes care of both the line breaks and the
// "=" padding.
std::string DecodeBase64(const std::string& text) {
    static const std::string Alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    unsigned buffer = 0;
    int bits = 0;
    for (char c : text) {
        const auto at = Alphabet.find(c);
        if (at == std::string::npos)
            continue;
        buffer = buffer << 6 | unsigned(at);
        bits += 6;
        // For "TQ==", T (19) and Q (16) give 19 * 64 + 16 = 1232 in 12 bits; shifted right by 4
        // that is 77, "M". The 4 bits left over are dropped.
        if (bits >= 8) {
            bits -= 8;
            out += char(buffer >> bits & 0xFF);
        }
    }
    return out;
}

// Searching from Content-Location passes over the blank line that ends the archive's own headers.
// Both markers must be present, so callers first assert that packing succeeded.
std::string Body(const std::string& archive) {
    const auto start = archive.find("\r\n\r\n", archive.find("Content-Location:"));
    const auto end = archive.rfind("\r\n------=_dstutor_page_part--");
    return archive.substr(start + 4, end - start - 4);
}
} // namespace

TEST(MhtPackerTest, PacksThePageAsOneBase64PartWithCrlfLines) {
    // Mixes bare LF with CRLF: the first must become CRLF and the second must not be doubled.
    const std::string html =
        "<html><head><title> Стек \n</title></head>\n<body>ёжик\r\nlast</body></html>";
    const MhtPackResult packed = PackMhtml(html, "Стек.mht");
    ASSERT_TRUE(packed.error.empty());
    const std::string& a = packed.archive;
    EXPECT_TRUE(a.starts_with("From: <Saved by dstutor>\r\n"));
    // The encoded subject is the title without the blanks and line break around it.
    EXPECT_NE(a.find("Subject: =?utf-8?B?0KHRgtC10Lo=?=\r\n"), std::string::npos);
    EXPECT_NE(a.find("Content-Location: file:///dstutor/%D0%A1%D1%82%D0%B5%D0%BA.mht\r\n"),
              std::string::npos);
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == '\n') {
            ASSERT_EQ(a[i - 1], '\r') << "at " << i;
        }
        // Without the cast, a signed char above 0x7F would be negative and pass.
        ASSERT_LT(static_cast<unsigned char>(a[i]), 0x80) << "headers and body are ASCII";
    }
    EXPECT_EQ(DecodeBase64(Body(a)),
              "<html><head><title> Стек \r\n</title></head>\r\n<body>ёжик\r\nlast</body></html>");
}

// Empty page, no title, blank title and unclosed title all count as having none.
TEST(MhtPackerTest, RefusesAPageWithoutATitle) {
    for (const char* html :
         {"", "<html><body>x</body></html>", "<title>  </title>", "<title>open"}) {
        SCOPED_TRACE(html);
        EXPECT_FALSE(PackMhtml(html, "x.mht").error.empty());
    }
}

// The link element is replaced where it stands by a style element, and the stylesheet's line ends
// become CRLF too.
TEST(MhtPackerTest, InlinesTheCourseStylesheet) {
    const std::string html =
        "<html><head><title>x</title><link rel=\"stylesheet\" href=\"course.css\"></head></html>";
    const MhtPackResult packed = PackMhtml(html, "x.mht", "body { color: red; }\n");
    ASSERT_TRUE(packed.error.empty());
    EXPECT_EQ(
        DecodeBase64(Body(packed.archive)),
        "<html><head><title>x</title><style>\r\nbody { color: red; }\r\n</style></head></html>");
}
