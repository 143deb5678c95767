// SPDX-License-Identifier: GPL-3.0-or-later
// The companion window's pseudo-code, highlighted lines and sentences against the theory pages:
// each page prints its algorithm's numbered pseudo-code and a worked example on a shipped sample,
// one group of rows per step with the lines that step ran and its sentence. The lab's trace of the
// same sample must give the same lines, the same sentences and the same final message.
#include "algorithms/GraphAlgorithm.h"
#include "algorithms/RunTrace.h"
#include "graph/GraphFile.h"
#include "tests/support/TheoryPage.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace {

struct PageCase {
    const char* page;
    TraceAlgorithm algorithm;
    WeightRule rule;
};

std::ostream& operator<<(std::ostream& out, const PageCase& c) {
    return out << c.page;
}

class TheoryPagesTrace : public testing::TestWithParam<PageCase> {};

TEST_P(TheoryPagesTrace, PseudocodeLinesAndSentencesAreThePages) {
    const PageCase& c = GetParam();
    const std::string html = ReadTheoryPageSource(c.page);
    ASSERT_FALSE(html.empty()) << c.page;
    const TheoryPage page = ParseTheoryPage(html);

    ASSERT_EQ(page.pseudocodeLists, 1) << c.page;
    EXPECT_EQ(page.algorithm, TraceAlgorithmName(c.algorithm));
    EXPECT_EQ(page.pseudocode, Pseudocode(c.algorithm));

    ASSERT_EQ(page.grids, 1) << c.page;
    GraphReadResult read = LoadGraphFile(std::string(DSTUTOR_SAMPLES) + "/" + page.file, c.rule);
    ASSERT_TRUE(std::holds_alternative<TGraphData>(read)) << page.file;
    const RunTrace trace =
        BuildRunTrace(c.algorithm, std::get<TGraphData>(read),
                      {page.start.empty() ? 0 : std::stoi(page.start), '.', 0, 0});

    for (const TheoryStep& group : page.steps) {
        ASSERT_GE(group.number, 0) << c.page;
        const auto k = static_cast<std::size_t>(group.number);
        ASSERT_LT(k, trace.steps.size()) << c.page;
        const TraceStep& step = trace.steps[k];
        EXPECT_EQ(step.lines, group.lines) << c.page << " step " << k;
        EXPECT_EQ(step.message, group.message) << c.page << " step " << k;
        EXPECT_EQ(step.sentence, group.explanation) << c.page << " step " << k;
    }
    EXPECT_EQ(page.steps.size(), trace.steps.size()) << c.page;
}

INSTANTIATE_TEST_SUITE_P(
    Pages, TheoryPagesTrace,
    testing::Values(
        PageCase{"Алгоритм ДейкстрыТ.html", TraceAlgorithm::Dijkstra, WeightRule::EuclideanEdges},
        PageCase{"Поиск в ширинуТ.html", TraceAlgorithm::BreadthFirst, WeightRule::UnitEdges},
        PageCase{"Поиск в глубинуТ.html", TraceAlgorithm::DepthFirst, WeightRule::UnitEdges},
        PageCase{"Алгоритм КраскалаТ.html", TraceAlgorithm::SpanningTree,
                 WeightRule::CompleteEuclidean}),
    [](const auto& info) { return std::string(TraceAlgorithmName(info.param.algorithm)); });

} // namespace
