// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/packer/MhtPacker.h"

#include <algorithm>
#include <cctype>

namespace {
// Packs an HTML page into a one-part MHTML archive and finds a page's title. PackMhtml puts the
// stylesheet in place of its link, takes the subject from PageTitle or gives up, then writes the
// headers, the encoded page and the closing delimiter. Line breaks are normalised before the
// base64 step, since they are out of reach afterwards. This boundary is used in the header and in
// both delimiters, and it cannot turn up in the body because base64 has no '-' or '_'.
constexpr std::string_view Boundary = "----=_dstutor_page_part";

// Works byte by byte and keeps the length, so an offset found in the result is valid in the
// original text; PageTitle depends on that. The unsigned char parameter matters because tolower is
// undefined for negative values.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

// Every line break becomes CRLF; a lone CR counts as a line break too.
std::string WithCrlf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            out += "\r\n";
            // Skips the LF of a CRLF pair, which would otherwise count as a second break: "a\r\nb"
            // stays as it is, while "a\n\rb" gets two breaks.
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

std::string Trim(std::string_view text) {
    const auto begin = text.find_first_not_of(" \t\r\n");
    // Text of blanks alone has no first character to keep, and substr would throw on npos.
    if (begin == std::string_view::npos)
        return {};
    const auto end = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(begin, end - begin + 1));
}

std::string Base64(std::string_view text) {
    static constexpr char Alphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    // Written as i + 2 < size because size() - 2 would wrap round for texts shorter than two
    // bytes.
    for (; i + 2 < text.size(); i += 3) {
        // Three bytes form 24 bits, read out as four groups of six: "Man" is 0x4D616E and gives
        // "TWFu".
        const unsigned v = (unsigned char)text[i] << 16 | (unsigned char)text[i + 1] << 8 |
                           (unsigned char)text[i + 2];
        out += {Alphabet[v >> 18 & 63], Alphabet[v >> 12 & 63], Alphabet[v >> 6 & 63],
                Alphabet[v & 63]};
    }
    // The loop leaves at most two bytes. One byte fills two characters and takes two '=' ("M"
    // gives "TQ=="); two bytes fill three and take one ("Ma" gives "TWE=").
    if (i + 1 == text.size()) {
        const unsigned v = (unsigned char)text[i] << 16;
        out += {Alphabet[v >> 18 & 63], Alphabet[v >> 12 & 63], '=', '='};
    } else if (i + 2 == text.size()) {
        const unsigned v = (unsigned char)text[i] << 16 | (unsigned char)text[i + 1] << 8;
        out += {Alphabet[v >> 18 & 63], Alphabet[v >> 12 & 63], Alphabet[v >> 6 & 63], '='};
    }
    return out;
}

// Header values are ASCII: a title in another script goes as a MIME encoded word.
std::string EncodedWord(std::string_view text) {
    return "=?utf-8?B?" + Base64(text) + "?=";
}

// The page view cuts long lines of an 8-bit part, so the page travels as base64 in lines of 76.
std::string Base64Lines(std::string_view text) {
    const std::string encoded = Base64(text);
    std::string out;
    // A full line carries 57 bytes of the page; substr shortens the last line by itself, and an
    // empty text gives no lines.
    for (std::size_t i = 0; i < encoded.size(); i += 76)
        out += encoded.substr(i, 76) + "\r\n";
    return out;
}

std::string PercentEncoded(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    // Taking each byte as unsigned keeps c >> 4 within 0 to 15 for UTF-8 bytes above 127. A space
    // becomes %20.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
            out += char(c);
        else
            out += {'%', Hex[c >> 4], Hex[c & 15]};
    }
    return out;
}

// A header value must stay on one line.
std::string OneLine(std::string_view text) {
    std::string out;
    for (char c : text)
        out += (c == '\r' || c == '\n') ? ' ' : c;
    return out;
}
} // namespace

std::optional<std::string> PageTitle(std::string_view html) {
    // Tags are searched in the lowered copy so that <TITLE> is found too, but the title is cut
    // from html and keeps its case.
    const std::string lower = Lower(html);
    const auto open = lower.find("<title");
    if (open == std::string::npos)
        return std::nullopt;
    // The opening tag may carry attributes, so the text begins after the next '>', not at a fixed
    // distance.
    const auto start = lower.find('>', open);
    if (start == std::string::npos)
        return std::nullopt;
    const auto close = lower.find("</title>", start);
    if (close == std::string::npos)
        return std::nullopt;
    // For "<title>Abc</title>" start is 6 and close is 10, so 10 - 6 - 1 = 3 characters are taken.
    // A title of blanks alone counts as missing.
    std::string title = Trim(html.substr(start + 1, close - start - 1));
    if (title.empty())
        return std::nullopt;
    return title;
}

MhtPackResult PackMhtml(std::string_view source, std::string_view fileName,
                        std::string_view courseStyle) {
    std::string html(source);
    // The link has to match CourseStyleLink exactly, and just the first one is replaced; a page
    // without it goes on unchanged.
    if (const auto link = html.find(CourseStyleLink); link != std::string::npos)
        html.replace(link, CourseStyleLink.size(),
                     "<style>\n" + std::string(courseStyle) + "</style>");
    const auto title = PageTitle(html);
    if (!title)
        return {{}, "the page has no title"};
    std::string archive;
    archive += "From: <Saved by dstutor>\r\n";
    archive += "Subject: " + EncodedWord(OneLine(*title)) + "\r\n";
    archive += "MIME-Version: 1.0\r\n";
    archive += "Content-Type: multipart/related;\r\n\ttype=\"text/html\";\r\n\tboundary=\"";
    archive += Boundary;
    // The second line break makes the empty line that ends the archive's headers.
    archive += "\"\r\n\r\n";
    archive += "--";
    archive += Boundary;
    archive += "\r\n";
    archive += "Content-Type: text/html; charset=\"utf-8\"\r\n";
    archive += "Content-Transfer-Encoding: base64\r\n";
    archive += "Content-Location: file:///dstutor/" + PercentEncoded(fileName) + "\r\n\r\n";
    archive += Base64Lines(WithCrlf(html));
    archive += "\r\n--";
    archive += Boundary;
    // The "--" after the boundary marks the end of the last part; without it a reader would expect
    // another one.
    archive += "--\r\n";
    return {archive, {}};
}
