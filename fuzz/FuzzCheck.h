// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/RefusedText.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

// A property of the code under test that every input must keep. A broken one aborts, so that
// libFuzzer saves the input that broke it.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition);  \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

// Whether a message is text, whatever bytes the input held.
inline bool IsWellFormedUtf8(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = Utf8SequenceLength(text);
        if (length == 0)
            return false;
        text.remove_prefix(length);
    }
    return true;
}
