// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/RefusedText.h"

namespace {

constexpr std::string_view Replacement = "\xEF\xBF\xBD";
constexpr std::string_view Ellipsis = "\xE2\x80\xA6";

} // namespace

std::size_t Utf8SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const auto continuation = [&](std::size_t k, unsigned char low, unsigned char high) {
        return k < text.size() && byte(k) >= low && byte(k) <= high;
    };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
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
        const std::string_view character = length == 0 ? Replacement : text.substr(0, length);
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
