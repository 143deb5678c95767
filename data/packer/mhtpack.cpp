// SPDX-License-Identifier: GPL-3.0-or-later
// Build tool: mhtpack INPUT.html OUTPUT.mht
#include "data/packer/MhtPacker.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

// Reads the input page and the course.css beside it, has PackMhtml join them, and writes the
// archive under the output path. Wrong usage returns 2; an unreadable or refused page returns 1.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: mhtpack INPUT.html OUTPUT.mht\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "mhtpack: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A missing course.css is no error: the stream yields no characters and style is empty.
    std::ifstream styleFile(std::filesystem::path(argv[1]).parent_path() / "course.css",
                            std::ios::binary);
    const std::string style((std::istreambuf_iterator<char>(styleFile)),
                            std::istreambuf_iterator<char>());
    const std::string name = std::filesystem::path(argv[2]).filename().string();
    const MhtPackResult packed = PackMhtml(html, name, style);
    if (!packed.error.empty()) {
        std::fprintf(stderr, "mhtpack: %s: %s\n", argv[1], packed.error.c_str());
        return 1;
    }
    // Opened only after packing has succeeded, so a refused page leaves an earlier output file as
    // it was. Binary mode keeps the CRLF line ends from being translated.
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << packed.archive;
    return out ? 0 : 1;
}
