// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the input as a trace file that check is given, then compares what was read with the runs
// of all four algorithms on a small graph: a refusal is one short line of text, every report is
// text of bounded length, and the trace the program writes for the header it read reads back
// with no difference.
#include "algorithms/RunTrace.h"
#include "fuzz/FuzzCheck.h"
#include "graph/GraphFile.h"
#include "lab/TraceCheck.h"
#include "lab/TraceFormat.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace {

// A refusal quotes at most a few clipped texts.
constexpr std::size_t MaxRefusalBytes = 600;
// A report quotes the program's label, a clipped written one and a sentence.
constexpr std::size_t MaxReportBytes = 3000;

// Four vertices on a rectangle's corners, joined round it.
constexpr std::string_view GraphText = "4 4\n0 0\n3 0\n0 4\n3 4\n1 2\n1 3\n2 4\n3 4\n";

std::size_t LineCount(std::string_view bytes) {
    return static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n') +
                                    std::count(bytes.begin(), bytes.end(), '\r')) +
           1;
}

TGraphData Graph(WeightRule rule) {
    return std::get<TGraphData>(ReadGraphFile(GraphText, rule));
}

const std::pair<TraceAlgorithm, WeightRule> Algorithms[] = {
    {TraceAlgorithm::Dijkstra, WeightRule::EuclideanEdges},
    {TraceAlgorithm::BreadthFirst, WeightRule::UnitEdges},
    {TraceAlgorithm::DepthFirst, WeightRule::UnitEdges},
    {TraceAlgorithm::SpanningTree, WeightRule::CompleteEuclidean},
};

void CheckWritten(const WrittenTrace& written) {
    FUZZ_CHECK(written.steps.size() == written.stepNumbers.size());
    FUZZ_CHECK(written.steps.size() == written.stepLines.size());
    FUZZ_CHECK(written.fileLine >= 1);
    for (const auto& lines : written.steps)
        for (const std::string& line : lines) {
            FUZZ_CHECK(!line.empty() && line.front() != ' ' && line.back() != ' ');
            FUZZ_CHECK(line.find_first_of("\t\r\n") == std::string::npos);
            FUZZ_CHECK(IsWellFormedUtf8(line));
        }
}

void CompareWithPrograms(const WrittenTrace& written) {
    for (const auto& [algorithm, rule] : Algorithms) {
        const TGraphData graph = Graph(rule);
        TraceHeader header = written.header;
        header.algorithm = algorithm;
        header.start = std::clamp(header.start, 1, graph.n);
        const RunTrace program =
            BuildRunTrace(algorithm, graph, TraceStart{header.start, header.separator, 0, 0});
        int lastStep = std::numeric_limits<int>::min();
        for (const TraceDifference& difference : CompareTraces(program, written)) {
            const std::string report = difference.Report();
            FUZZ_CHECK(IsWellFormedUtf8(report));
            FUZZ_CHECK(report.size() < MaxReportBytes);
            FUZZ_CHECK(difference.step >= lastStep);
            lastStep = difference.step;
        }
        // What the program writes for this header reads back as its own run.
        const auto again = ReadTraceBytes(TraceText(header, program));
        FUZZ_CHECK(std::holds_alternative<WrittenTrace>(again));
        const WrittenTrace& read = std::get<WrittenTrace>(again);
        FUZZ_CHECK(read.header.algorithm == algorithm);
        FUZZ_CHECK(read.header.file == header.file);
        FUZZ_CHECK(read.header.separator == header.separator);
        FUZZ_CHECK(CompareTraces(program, read).empty());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto parsed = ReadTraceBytes(bytes);
    if (const auto* error = std::get_if<TraceParseError>(&parsed)) {
        FUZZ_CHECK(!error->text.empty());
        FUZZ_CHECK(IsWellFormedUtf8(error->text));
        FUZZ_CHECK(error->text.size() < MaxRefusalBytes);
        FUZZ_CHECK(error->line >= 0);
        FUZZ_CHECK(static_cast<std::size_t>(error->line) <= LineCount(bytes));
        return 0;
    }
    const WrittenTrace& written = std::get<WrittenTrace>(parsed);
    CheckWritten(written);
    CompareWithPrograms(written);
    return 0;
}
