// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// The figures of several alternating pairs of runs, a figure and its anchor each: the median of
// the per-pair ratios holds on a noisy machine, where a slow spell hits both members of a pair.
struct PairSummary {
    double figureMedian = 0;
    double anchorMedian = 0;
    double ratioMedian = 0;
    int pairs = 0;
};

double Median(std::vector<double> values);

// figures[i] and anchors[i] come from pair i; pairs whose anchor is not positive are left out.
PairSummary SummarisePairs(const std::vector<double>& figures, const std::vector<double>& anchors);
