// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/PairedBenchmarks.h"

#include "bench/MedianRatio.h"

#include <cstdio>
#include <map>

namespace {

// Registers every figure and anchor as a benchmark of its own, lets Google Benchmark run them all,
// and only then pairs up the results. The name built by RunName is the one link between a
// registered benchmark and its sample, so registration and lookup must build it alike. The
// reporter stores seconds and counters per run while the console output goes on as usual. Medians
// over the complete pairs then decide each row's verdict and the return value.
struct Sample {
    double seconds = 0;
    std::map<std::string, double> counters;
};

// Keeps every run's time per iteration beside the usual console report.
class RecordingReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& reports) override {
        for (const Run& run : reports) {
            // A failed run leaves no sample, so its pair drops out of the medians, and the flag
            // makes the whole run return 1.
            if (run.error_occurred) {
                failed = true;
                continue;
            }
            if (run.iterations <= 0)
                continue;
            Sample sample;
            // The library gives the total over all iterations: 0.05 s over 200 iterations is
            // 0.00025 s each.
            sample.seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            for (const auto& [name, counter] : run.counters)
                sample.counters[name] = counter.value;
            // The function name alone is the key, because the full run name also carries suffixes
            // for settings such as minimum time and real time, and would not match RunName.
            samples[run.run_name.function_name] = sample;
        }
        ConsoleReporter::ReportRuns(reports);
    }

    std::map<std::string, Sample> samples;
    bool failed = false;
};

std::string RunName(const std::string& comparison, const char* member, int pair) {
    return comparison + "/" + member + "/" + std::to_string(pair);
}

// Switches units at one millisecond: 0.0025 gives "2.50 ms" and 0.00025 gives "250.0 us".
std::string Duration(double seconds) {
    char text[32];
    if (seconds >= 1e-3)
        std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
    else
        std::snprintf(text, sizeof text, "%.1f us", seconds * 1e6);
    return text;
}

} // namespace

void PairedBenchmarks::Add(Comparison comparison) {
    comparisons_.push_back(std::move(comparison));
}

int PairedBenchmarks::Run(int pairs, double minSeconds) {
    // Benchmarks run in the order of registration by default, so the inner loop over pairs is what
    // makes figure and anchor alternate.
    for (const Comparison& c : comparisons_)
        for (int pair = 0; pair < pairs; ++pair) {
            benchmark::internal::Benchmark* figure =
                benchmark::RegisterBenchmark(RunName(c.name, "figure", pair).c_str(), c.figure);
            // Wall time decides the iteration count as well, in line with the real time that the
            // reporter records.
            figure->UseRealTime()->Unit(benchmark::kMicrosecond);
            // One or the other: the library does not accept a fixed iteration count together with
            // a minimum time.
            if (c.figureIterations > 0)
                figure->Iterations(c.figureIterations);
            else
                figure->MinTime(minSeconds);
            benchmark::RegisterBenchmark(RunName(c.name, "anchor", pair).c_str(), c.anchor)
                ->UseRealTime()
                ->MinTime(minSeconds)
                ->Unit(benchmark::kMicrosecond);
        }
    bool missed = false;
    RecordingReporter reporter;
    // Returns once all the benchmarks have run, so the samples are complete before the table is
    // printed.
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nIn one process, figure and anchor alternately, median of %d pair ratios\n",
                pairs);
    std::printf("| %-34s | %11s | %11s | %9s | %7s | %-6s | %s\n", "figure", "dstutor", "anchor",
                "ratio", "goal", "", "figure's counters per iteration");
    std::printf("|------------------------------------|-------------|-------------|-----------|---"
                "------|--------|---\n");
    for (const Comparison& c : comparisons_) {
        std::vector<double> figures, anchors;
        std::map<std::string, std::vector<double>> counters;
        for (int pair = 0; pair < pairs; ++pair) {
            const auto f = reporter.samples.find(RunName(c.name, "figure", pair));
            const auto a = reporter.samples.find(RunName(c.name, "anchor", pair));
            // A pair counts only with both members; one may be absent after an error or when a
            // command-line filter left it out.
            if (f == reporter.samples.end() || a == reporter.samples.end())
                continue;
            figures.push_back(f->second.seconds);
            anchors.push_back(a->second.seconds);
            for (const auto& [name, value] : f->second.counters)
                counters[name].push_back(value);
        }
        if (figures.empty())
            continue;
        const PairSummary s = SummarisePairs(figures, anchors);
        std::string goal = "-", verdict = "";
        // A ratio goal takes precedence over an absolute one, and equality meets either. A median
        // ratio of 1.4 against 1.5 prints "<= 1.5x" and "met"; with neither goal the row shows "-"
        // and cannot be missed.
        if (c.goal) {
            char text[16];
            std::snprintf(text, sizeof text, "<= %.1fx", *c.goal);
            goal = text;
            verdict = s.ratioMedian <= *c.goal ? "met" : "MISSED";
        } else if (c.maxSeconds) {
            char text[16];
            // Seconds are shown as milliseconds, so a limit of 0.016 prints "<=16.0ms".
            std::snprintf(text, sizeof text, "<=%.1fms", *c.maxSeconds * 1e3);
            goal = text;
            verdict = s.figureMedian <= *c.maxSeconds ? "met" : "MISSED";
        }
        // Once set it stays set, so a later goal that is met does not hide an earlier miss.
        missed = missed || verdict == "MISSED";
        std::string counterText;
        for (const auto& [name, values] : counters) {
            char text[64];
            // Counters after the first get a leading blank, and snprintf cuts an entry that is
            // longer than the buffer.
            std::snprintf(text, sizeof text, "%s%s=%.3g", counterText.empty() ? "" : " ",
                          name.c_str(), Median(values));
            counterText += text;
        }
        std::printf("| %-34s | %11s | %11s | %8.2fx | %7s | %-6s | %s\n", c.name.c_str(),
                    Duration(s.figureMedian).c_str(), Duration(s.anchorMedian).c_str(),
                    s.ratioMedian, goal.c_str(), verdict.c_str(), counterText.c_str());
    }
    return reporter.failed || missed ? 1 : 0;
}
