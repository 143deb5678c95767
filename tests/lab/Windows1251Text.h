// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// A UTF-8 text of ASCII and Russian letters in Windows-1251, as a Windows editor saves it:
// А to я become 0xC0 to 0xFF, Ё and ё 0xA8 and 0xB8.
inline std::string ToWindows1251(std::string_view utf8) {
    std::string bytes;
    for (std::size_t k = 0; k < utf8.size(); ++k) {
        const auto lead = static_cast<unsigned char>(utf8[k]);
        if (lead < 0x80 || k + 1 == utf8.size()) {
            bytes += utf8[k];
            continue;
        }
        const unsigned code =
            ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[++k]) & 0x3Fu);
        if (code == 0x401)
            bytes += '\xA8';
        else if (code == 0x451)
            bytes += '\xB8';
        else
            bytes += static_cast<char>(code - 0x410 + 0xC0);
    }
    return bytes;
}
