// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// What a screen reader says of a graph window's state labels ("f=1 0 0 ", "d=0 4 inf ",
// "l=3"): the arrays in full, or only the entries a press changed. An array of one entry is
// said without an index.

// "f: 1, 0, 0; d: 0, 4, inf".
std::string WholeStateWords(const std::vector<std::string>& labels);
// "f[2] = 1; d[3] = 8": the entries that differ between two states of the same labels, in the
// labels' order; a label whose number of entries changed is said whole. Empty when nothing
// changed.
std::string StateChangeWords(const std::vector<std::string>& before,
                             const std::vector<std::string>& after);
