// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the input as a coordinate typed into the editor and checks what a save then keeps: a
// value that is accepted is finite, and the text the graph file is written with reads back, both
// as the file's reader and as a typed coordinate, to the very same value.
#include "editor/GraphFileWriter.h"
#include "editor/TypedNumber.h"
#include "fuzz/FuzzCheck.h"
#include "graph/GraphFile.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

bool SameValue(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0 || (a == 0 && b == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<double> typed = ParseTypedCoordinate(text);
    if (!typed)
        return 0;
    FUZZ_CHECK(std::isfinite(*typed));
    const std::string written = CoordinateText(*typed);
    const std::optional<double> read = ParseGraphReal(written);
    FUZZ_CHECK(read && SameValue(*read, *typed));
    const std::optional<double> again = ParseTypedCoordinate(written);
    FUZZ_CHECK(again && SameValue(*again, *typed));
    return 0;
}
