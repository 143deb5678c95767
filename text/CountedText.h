// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The Russian noun form for a count: one for 1, 21, 101 («вершина»), few for 2–4, 22–24
// («вершины»), many for the rest and for 11–14 («вершин»).
std::string CountForm(long long count, const char* one, const char* few, const char* many);

// The count and its noun: «1 вершина», «3 вершины», «12 вершин».
std::string CountedText(long long count, const char* one, const char* few, const char* many);
