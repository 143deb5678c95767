// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/MedianRatio.h"

#include <algorithm>
#include <cstddef>

// Takes medians by sorting a copy of the values, with the mean of the two middle ones for an even
// count and 0 for none. The summary applies this to figures, anchors and ratios separately.
double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    if (values.size() % 2 == 1)
        return values[middle];
    return (values[middle - 1] + values[middle]) / 2;
}

// The ratio median need not equal the quotient of the other two: figures 2, 9, 4 over anchors 1,
// 3, 4 give ratios 2, 3, 1 with median 2, but medians 4 and 3.
PairSummary SummarisePairs(const std::vector<double>& figures, const std::vector<double>& anchors) {
    std::vector<double> f, a, ratios;
    const std::size_t count = std::min(figures.size(), anchors.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (anchors[i] <= 0)
            continue;
        f.push_back(figures[i]);
        a.push_back(anchors[i]);
        ratios.push_back(figures[i] / anchors[i]);
    }
    return {Median(f), Median(a), Median(ratios), static_cast<int>(ratios.size())};
}
