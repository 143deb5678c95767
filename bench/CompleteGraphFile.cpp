// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/CompleteGraphFile.h"

#include <cmath>

// Builds the whole text in one string: a header with the vertex and edge counts, a line of
// coordinates per vertex, then each pair once, smaller number first, so 100 vertices give 4950
// edge lines.
std::string CompleteGraphFileText(int n, int variant) {
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    std::string text = std::to_string(n) + " " + std::to_string(n * (n - 1) / 2) + "\n";
    for (int i = 0; i < n; ++i) {
        // The jitter is at most 10 across and 12 down, less than the grid steps of 37 and 29.
        const int x = 10 + 37 * (i % side) + (i * 7 + variant * 3) % 11;
        const int y = 10 + 29 * (i / side) + (i * 5) % 13;
        text += std::to_string(x) + ".25 " + std::to_string(y) + ".5\n";
    }
    for (int u = 1; u <= n; ++u)
        for (int w = u + 1; w <= n; ++w)
            text += std::to_string(u) + " " + std::to_string(w) + "\n";
    return text;
}
