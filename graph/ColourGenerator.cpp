// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/ColourGenerator.h"

#include <random>

namespace {
// std::minstd_rand is defined by the standard to the last bit, so the colours are the same
// whatever library the program is built with.
constexpr std::minstd_rand::result_type Seed = 1;
constexpr int ComponentValues = 250;

std::minstd_rand& Generator() {
    static std::minstd_rand generator(Seed);
    return generator;
}
} // namespace

int NextColourComponent() {
    return static_cast<int>(Generator()() % ComponentValues);
}

void ResetColourGenerator() {
    Generator().seed(Seed);
}
