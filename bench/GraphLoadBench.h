// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class PairedBenchmarks;

// Reading a complete graph file and filling the matrix grid of the window that uses each weight
// rule, against filling a bare QTableWidget with the same texts.
void AddGraphLoadComparisons(PairedBenchmarks& bench, const std::string& fileText);
