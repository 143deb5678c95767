// The companion window's pseudo-code, highlighted lines and sentences against the theory pages:
// each page prints its algorithm's numbered pseudo-code and a worked example on a shipped sample,
// one group of rows per step with the lines that step ran and its sentence. The lab's trace of the
// same sample must give the same lines, the same sentences and the same final message.
#include "graph/GraphFile.h"
#include "lab/Pseudocode.h"
#include "lab/RunTrace.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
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

std::string PagesFolder() {
    // A folder of other page sources can be named for a run against pages not yet committed.
    if (const char* folder = std::getenv("DSTUTOR_PAGES_OVERRIDE"); folder && *folder)
        return folder;
    return DSTUTOR_PAGES;
}

std::string ReadPage(const std::string& name) {
    std::ifstream file(PagesFolder() + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string Attribute(const std::string& attributes, const std::string& name) {
    std::smatch match;
    const std::regex re("(?:^|\\s)" + name + "=\"([^\"]*)\"");
    return std::regex_search(attributes, match, re) ? match[1].str() : std::string();
}

// The text of an HTML fragment: tags dropped, the entities the pages use decoded, the pages'
// no-break spaces read as blanks, blanks collapsed.
std::string PlainText(std::string html, bool collapse) {
    html = std::regex_replace(html, std::regex("<[^>]*>"), "");
    const std::pair<const char*, const char*> entities[] = {{"&lt;", "<"},    {"&gt;", ">"},
                                                            {"&nbsp;", " "},  {"\xC2\xA0", " "},
                                                            {"&quot;", "\""}, {"&amp;", "&"}};
    for (const auto& [entity, text] : entities)
        html = std::regex_replace(html, std::regex(entity), text);
    if (collapse) {
        html = std::regex_replace(html, std::regex("\\s+"), " ");
        html = std::regex_replace(html, std::regex("^ | $"), "");
    }
    return html;
}

std::vector<int> Lines(const std::string& list) {
    std::vector<int> lines;
    std::stringstream stream(list);
    for (std::string item; std::getline(stream, item, ',');)
        lines.push_back(std::stoi(item));
    return lines;
}

class TheoryPagesTrace : public testing::TestWithParam<PageCase> {};

TEST_P(TheoryPagesTrace, PseudocodeLinesAndSentencesAreThePages) {
    const PageCase& c = GetParam();
    const std::string html = ReadPage(c.page);
    ASSERT_FALSE(html.empty()) << c.page;

    std::smatch code;
    ASSERT_TRUE(std::regex_search(
        html, code,
        std::regex("<ol class=\"pseudocode\" data-algorithm=\"([a-z]+)\">([^]*?)</ol>")));
    EXPECT_EQ(code[1].str(), TraceAlgorithmName(c.algorithm));
    std::vector<std::string> pageLines;
    const std::string items = code[2].str();
    const std::regex li("<li>([^]*?)</li>");
    for (auto it = std::sregex_iterator(items.begin(), items.end(), li);
         it != std::sregex_iterator(); ++it)
        pageLines.push_back(PlainText((*it)[1].str(), false));
    EXPECT_EQ(pageLines, Pseudocode(c.algorithm));

    std::smatch table;
    ASSERT_TRUE(
        std::regex_search(html, table, std::regex("<table class=\"grid\"([^>]*)>([^]*?)</table>")));
    const std::string file = Attribute(table[1].str(), "data-file");
    const std::string start = Attribute(table[1].str(), "data-start");
    GraphReadResult read = LoadGraphFile(std::string(DSTUTOR_SAMPLES) + "/" + file, c.rule);
    ASSERT_TRUE(std::holds_alternative<TGraphData>(read)) << file;
    const RunTrace trace = BuildRunTrace(c.algorithm, std::get<TGraphData>(read),
                                         {start.empty() ? 0 : std::stoi(start), '.', 0, 0});

    const std::string body = table[2].str();
    const std::regex group("<tbody([^>]*)>([^]*?)</tbody>");
    const std::regex explain("<td[^>]*class=\"explain\"[^>]*>([^]*?)</td>");
    std::size_t steps = 0;
    for (auto it = std::sregex_iterator(body.begin(), body.end(), group);
         it != std::sregex_iterator(); ++it, ++steps) {
        const std::string attributes = (*it)[1].str();
        const std::size_t k =
            static_cast<std::size_t>(std::stoi(Attribute(attributes, "data-step")));
        ASSERT_LT(k, trace.steps.size()) << c.page;
        const TraceStep& step = trace.steps[k];
        EXPECT_EQ(step.lines, Lines(Attribute(attributes, "data-lines")))
            << c.page << " step " << k;
        EXPECT_EQ(step.message, Attribute(attributes, "data-message")) << c.page << " step " << k;
        const std::string rows = (*it)[2].str();
        std::smatch sentence;
        ASSERT_TRUE(std::regex_search(rows, sentence, explain)) << c.page << " step " << k;
        EXPECT_EQ(step.sentence, PlainText(sentence[1].str(), true)) << c.page << " step " << k;
    }
    EXPECT_EQ(steps, trace.steps.size()) << c.page;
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
