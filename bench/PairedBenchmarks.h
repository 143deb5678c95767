// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using BenchmarkBody = std::function<void(benchmark::State&)>;

// A figure of the program and the anchor it is measured against.
struct Comparison {
    std::string name;
    BenchmarkBody figure;
    BenchmarkBody anchor;
    // The largest ratio that meets the goal; none where the figures are only reported.
    std::optional<double> goal;
    // The longest median time of the figure that meets the goal, where the goal is absolute
    // (a click answered within one frame).
    std::optional<double> maxSeconds;
    // A fixed number of figure iterations, where each needs a slow untimed set-up; else the
    // benchmark's minimum time decides.
    int figureIterations = 0;
};

// Runs each comparison as alternating benchmarks, figure then anchor, pairs times over, so that a
// slow spell of the machine hits both members of a pair, and prints each comparison's median
// times, the median of its pair ratios and the medians of the figure's counters.
class PairedBenchmarks {
  public:
    void Add(Comparison comparison);
    // Returns non-zero when a benchmark reported an error or a goal was missed.
    int Run(int pairs, double minSeconds);

  private:
    std::vector<Comparison> comparisons_;
};
