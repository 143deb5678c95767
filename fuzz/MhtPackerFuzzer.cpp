// SPDX-License-Identifier: GPL-3.0-or-later
// Packs the input as a course page and checks the archive: a page without a title is refused,
// any other gives an ASCII archive with CRLF line ends whose base64 body holds the page.
#include "data/packer/MhtPacker.h"
#include "fuzz/FuzzCheck.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Each input serves as the HTML of a page: CheckTitle tests PageTitle alone, then CheckArchive
// packs the page under two file names. CheckArchive works out the expected page itself, unpacks
// the archive with the decoder written here, which shares no code with the packer, and compares
// the two without line breaks. PageTitle also decides whether a refusal is expected.
constexpr std::string_view Style = "body { margin: 0 }\n</style><title>x</title>\r";
constexpr std::string_view Body = "Content-Transfer-Encoding: base64\r\n";

int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// The bytes of base64 lines, or nothing when a character is not of the alphabet.
std::optional<std::string> DecodeBase64(std::string_view text) {
    std::string out;
    unsigned bits = 0;
    int count = 0;
    for (const char c : text) {
        if (c == '\r' || c == '\n' || c == '=')
            continue;
        const int value = Base64Value(c);
        if (value < 0)
            return std::nullopt;
        // For "TWE=" the values are 19, 22 and 4. After two of them 12 bits are held and the top 8
        // give 77, "M"; the third gives 97, "a", and 2 spare bits are dropped. Old high bits fall
        // off the unsigned value harmlessly.
        bits = (bits << 6) | static_cast<unsigned>(value);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out += static_cast<char>((bits >> count) & 0xFF);
        }
    }
    return out;
}

std::string WithoutLineBreaks(std::string_view text) {
    std::string out;
    for (const char c : text)
        if (c != '\r' && c != '\n')
            out += c;
    return out;
}

void CheckTitle(std::string_view html) {
    const std::optional<std::string> title = PageTitle(html);
    if (!title)
        return;
    // Must hold before front and back are read below.
    FUZZ_CHECK(!title->empty());
    FUZZ_CHECK(html.find(*title) != std::string_view::npos);
    for (const char end : {title->front(), title->back()})
        FUZZ_CHECK(end != ' ' && end != '\t' && end != '\r' && end != '\n');
}

void CheckArchive(std::string_view html, std::string_view fileName) {
    const MhtPackResult packed = PackMhtml(html, fileName, Style);
    std::string page(html);
    // Only the first link is replaced. Style carries a title of its own, so the title test below
    // looks at the finished page, not at html.
    if (const auto link = page.find(CourseStyleLink); link != std::string::npos)
        page.replace(link, CourseStyleLink.size(), "<style>\n" + std::string(Style) + "</style>");
    if (!PageTitle(page)) {
        FUZZ_CHECK(packed.archive.empty() && !packed.error.empty());
        return;
    }
    FUZZ_CHECK(packed.error.empty());
    const std::string& archive = packed.archive;
    for (std::size_t i = 0; i < archive.size(); ++i) {
        FUZZ_CHECK(static_cast<unsigned char>(archive[i]) < 0x80);
        if (archive[i] == '\r')
            FUZZ_CHECK(i + 1 < archive.size() && archive[i + 1] == '\n');
        if (archive[i] == '\n')
            FUZZ_CHECK(i > 0 && archive[i - 1] == '\r');
    }
    // Searching from the Body header passes over earlier blank lines. If the header is absent, the
    // outer find starts at npos and gives npos too.
    const std::size_t bodyStart = archive.find("\r\n\r\n", archive.find(Body));
    const std::size_t bodyEnd = archive.rfind("\r\n--");
    FUZZ_CHECK(bodyStart != std::string::npos && bodyEnd != std::string::npos);
    // The body starts after the 4 bytes of the blank line and keeps the CRLF before the boundary.
    // An empty body with bodyStart 100 has bodyEnd 102, so both sides are 104. Past this check the
    // unsigned length below cannot wrap.
    FUZZ_CHECK(bodyStart + 4 <= bodyEnd + 2);
    const std::optional<std::string> decoded =
        DecodeBase64(std::string_view(archive).substr(bodyStart + 4, bodyEnd + 2 - bodyStart - 4));
    FUZZ_CHECK(decoded.has_value());
    for (std::size_t i = 0; i < decoded->size(); ++i) {
        if ((*decoded)[i] == '\r')
            FUZZ_CHECK(i + 1 < decoded->size() && (*decoded)[i + 1] == '\n');
        if ((*decoded)[i] == '\n')
            FUZZ_CHECK(i > 0 && (*decoded)[i - 1] == '\r');
    }
    // Line ends may differ between the page and its packed form; all other bytes must match in
    // order.
    FUZZ_CHECK(WithoutLineBreaks(*decoded) == WithoutLineBreaks(page));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view html(reinterpret_cast<const char*>(data), size);
    CheckTitle(html);
    CheckArchive(html, "Стек.mht");
    // The page's own bytes as its name, for the part's location header.
    CheckArchive(html, html.substr(0, 40));
    return 0;
}
