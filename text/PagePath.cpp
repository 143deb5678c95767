// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/PagePath.h"

#include <system_error>

namespace {
// Must stay in lower case with forward slashes, since HasDataPrefix normalizes only the path it
// compares.
constexpr std::string_view DataPrefix = "c:/tavrik/data/";

bool HasDataPrefix(std::string_view path) {
    // A path equal to the prefix has no file name, so it does not match and MapPagePath returns it
    // unchanged.
    if (path.size() <= DataPrefix.size())
        return false;
    for (std::size_t i = 0; i < DataPrefix.size(); ++i) {
        char c = path[i];
        if (c == '\\')
            c = '/';
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        if (c != DataPrefix[i])
            return false;
    }
    return true;
}
} // namespace

std::string FoldCase(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c >= 'A' && c <= 'Z') {
            out += char(c - 'A' + 'a');
        } else if ((c == 0xD0) && i + 1 < utf8.size()) {
            // U+0400..U+043F: capitals U+0400..U+042F fold to U+0450..U+045F and U+0430..U+044F.
            const auto d = static_cast<unsigned char>(utf8[i + 1]);
            const unsigned code = 0x400 + (d - 0x80);
            unsigned lower = code;
            if (code >= 0x410 && code <= 0x42F)
                lower = code + 0x20;
            else if (code >= 0x400 && code <= 0x40F)
                lower = code + 0x50;
            // The lead byte is rebuilt because folding can cross into the next block: U+0420 (D0
            // A0) becomes U+0440 (D1 80). The length in bytes stays the same.
            out += char(0xC0 | (lower >> 6));
            out += char(0x80 | (lower & 0x3F));
            ++i;
        } else {
            out += char(c);
        }
    }
    return out;
}

std::filesystem::path MapPagePath(std::string_view windowsPath,
                                  const std::filesystem::path& dataFolder) {
    if (!HasDataPrefix(windowsPath))
        return std::filesystem::path(std::string(windowsPath));
    const std::string name(windowsPath.substr(DataPrefix.size()));
    const std::filesystem::path exact = dataFolder / name;
    std::error_code error;
    // An exact match wins over names that differ only in case and saves the folder scan.
    if (std::filesystem::is_regular_file(exact, error))
        return exact;
    const std::string folded = FoldCase(name);
    // Constructing the iterator replaces the error left by the check above. If opening or
    // advancing fails, the loop ends and the exact path is returned. The order of entries is
    // unspecified, so among several names that fold alike, whichever comes first is taken.
    for (std::filesystem::directory_iterator it(dataFolder, error), end; !error && it != end;
         it.increment(error)) {
        if (FoldCase(it->path().filename().string()) == folded)
            return it->path();
    }
    return exact;
}
