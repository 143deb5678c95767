// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/RefusedText.h"

#include <vector>

namespace {

// Makes raw bytes fit to show in a message. QuoteRefusedText and ShortenInTheMiddle both walk
// their input with Utf8SequenceLength, which tells well-formed sequences from stray bytes; a stray
// byte moves the walk on by one, so it ends on malformed input too. Quoting also decodes each
// sequence to find invisible characters and rewrite them, while shortening copies the original
// bytes, malformed ones included.
constexpr std::string_view Replacement = "\xEF\xBF\xBD";
constexpr std::string_view Ellipsis = "\xE2\x80\xA6";

// The code point of a well-formed UTF-8 sequence.
char32_t CodePoint(std::string_view sequence) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(sequence[k]); };
    switch (sequence.size()) {
    case 1:
        return byte(0);
    case 2:
        return (char32_t(byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
    case 3:
        // E2 80 8B gives 0x2000 | 0 | 0x0B, which is U+200B, a zero-width space that ShowsNothing
        // reports.
        return (char32_t(byte(0) & 0x0F) << 12) | (char32_t(byte(1) & 0x3F) << 6) |
               (byte(2) & 0x3F);
    default:
        return (char32_t(byte(0) & 0x07) << 18) | (char32_t(byte(1) & 0x3F) << 12) |
               (char32_t(byte(2) & 0x3F) << 6) | (byte(3) & 0x3F);
    }
}

// Characters that a message box shows as nothing, or as a blank the student cannot tell from a
// separator.
bool ShowsNothing(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD || c == 0x034F || c == 0x061C ||
           c == 0x180E || (c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) ||
           (c >= 0x205F && c <= 0x2064) || c == 0x3000 || c == 0xFEFF;
}

std::string CodeText(char32_t c) {
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    // Starting at shift 12 keeps leading zeros, so U+00AD gives <U+00AD>; above U+FFFF the start
    // is 20, for six digits.
    for (int shift = c > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4)
        hex += digits[(c >> shift) & 0xF];
    return "<U+" + hex + ">";
}

} // namespace

std::size_t Utf8SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    // The size test comes first, so a sequence cut off by the end of the text counts as malformed
    // and is not read past.
    const auto continuation = [&](std::size_t k, unsigned char low, unsigned char high) {
        return k < text.size() && byte(k) >= low && byte(k) <= high;
    };
    // Read without a size check: callers must pass a non-empty text, as both loops below do.
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    // C0 and C1 could only begin overlong forms, and 80 to BF are continuation bytes, so as leads
    // they fall through to 0.
    if (lead >= 0xC2 && lead <= 0xDF)
        return continuation(1, 0x80, 0xBF) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // E0 refuses overlong forms and ED the UTF-16 surrogates.
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        return continuation(1, low, high) && continuation(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // F0 refuses overlong forms and F4 code points above U+10FFFF.
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        return continuation(1, low, high) && continuation(2, 0x80, 0xBF) &&
                       continuation(3, 0x80, 0xBF)
                   ? 4
                   : 0;
    }
    return 0;
}

std::string QuoteRefusedText(std::string_view text, QuoteMarks marks) {
    std::string shown;
    while (!text.empty()) {
        const std::size_t length = Utf8SequenceLength(text);
        std::string character(length == 0 ? Replacement : text.substr(0, length));
        if (length != 0 && ShowsNothing(CodePoint(character)))
            character = CodeText(CodePoint(character));
        // Counts the bytes as shown, not as received: with 38 already there, a three-byte
        // character or the eight bytes of <U+00A0> would pass 40 and end the text whole. The
        // ellipsis and the marks come on top of the limit.
        if (shown.size() + character.size() > QuotedTextBytes) {
            shown += Ellipsis;
            break;
        }
        shown += character;
        text.remove_prefix(length == 0 ? 1 : length);
    }
    switch (marks) {
    case QuoteMarks::Guillemets:
        break;
    case QuoteMarks::Straight:
        return "\"" + shown + "\"";
    }
    return "«" + shown + "»";
}

std::string ShortenInTheMiddle(std::string_view text, std::size_t maxCharacters) {
    // Where each character starts; a byte outside well-formed UTF-8 counts as one.
    std::vector<std::size_t> starts;
    for (std::size_t k = 0; k < text.size();) {
        starts.push_back(k);
        const std::size_t length = Utf8SequenceLength(text.substr(k));
        k += length == 0 ? 1 : length;
    }
    // Below three there is no room for a character on each side of the ellipsis, so the text comes
    // back whole.
    if (starts.size() <= maxCharacters || maxCharacters < 3)
        return std::string(text);
    // The ellipsis takes one place. Ten characters with a limit of 6 give kept 5, head 3 and tail
    // 2: characters 0 to 2, the ellipsis, then 8 and 9. At a limit of 3 the tail is still 1, which
    // keeps the index into starts in range.
    const std::size_t kept = maxCharacters - 1;
    const std::size_t head = (kept + 1) / 2;
    const std::size_t tail = kept - head;
    return std::string(text.substr(0, starts[head])) + std::string(Ellipsis) +
           std::string(text.substr(starts[starts.size() - tail]));
}
