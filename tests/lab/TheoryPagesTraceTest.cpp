// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <sstream>
#include <string>
#include <string_view>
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

// An element of the page: what its start tag holds after the name, and what lies inside it.
struct Element {
    std::string attributes;
    std::string inner;
};

// The elements with the given tag, in order (the pages do not nest them). Plain searching: the
// standard library's regular expressions recurse per character and overflow the stack on a page.
std::vector<Element> Elements(std::string_view html, const std::string& tag) {
    std::vector<Element> found;
    const std::string open = "<" + tag;
    const std::string close = "</" + tag + ">";
    std::size_t at = 0;
    while ((at = html.find(open, at)) != std::string_view::npos) {
        const std::size_t after = at + open.size();
        if (after >= html.size() || (html[after] != '>' && html[after] != ' ')) {
            at = after;
            continue;
        }
        const std::size_t gt = html.find('>', after);
        const std::size_t end = gt == std::string_view::npos ? gt : html.find(close, gt);
        if (end == std::string_view::npos)
            break;
        found.push_back({std::string(html.substr(after, gt - after)),
                         std::string(html.substr(gt + 1, end - gt - 1))});
        at = end + close.size();
    }
    return found;
}

std::string Attribute(const std::string& attributes, const std::string& name) {
    const std::string key = name + "=\"";
    std::size_t at = attributes.find(key);
    while (at != std::string::npos && at > 0 && attributes[at - 1] != ' ')
        at = attributes.find(key, at + 1);
    if (at == std::string::npos)
        return {};
    const std::size_t from = at + key.size();
    return attributes.substr(from, attributes.find('"', from) - from);
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The text of an HTML fragment: tags dropped, the entities the pages use decoded, the pages'
// no-break spaces read as blanks, blanks collapsed.
std::string PlainText(const std::string& html, bool collapse) {
    std::string text;
    bool inTag = false;
    for (const char c : html) {
        if (c == '<')
            inTag = true;
        else if (c == '>' && inTag)
            inTag = false;
        else if (!inTag)
            text += c;
    }
    const std::pair<const char*, const char*> entities[] = {{"&lt;", "<"},    {"&gt;", ">"},
                                                            {"&nbsp;", " "},  {"\xC2\xA0", " "},
                                                            {"&quot;", "\""}, {"&amp;", "&"}};
    for (const auto& [entity, plain] : entities)
        ReplaceAll(text, entity, plain);
    if (!collapse)
        return text;
    std::string collapsed;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\t';
        if (!blank)
            collapsed += c;
        else if (!collapsed.empty() && collapsed.back() != ' ')
            collapsed += ' ';
    }
    if (!collapsed.empty() && collapsed.back() == ' ')
        collapsed.pop_back();
    return collapsed;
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

    std::vector<Element> codes;
    for (const Element& list : Elements(html, "ol"))
        if (Attribute(list.attributes, "class") == "pseudocode")
            codes.push_back(list);
    ASSERT_EQ(codes.size(), 1u) << c.page;
    EXPECT_EQ(Attribute(codes[0].attributes, "data-algorithm"), TraceAlgorithmName(c.algorithm));
    std::vector<std::string> pageLines;
    for (const Element& line : Elements(codes[0].inner, "li"))
        pageLines.push_back(PlainText(line.inner, false));
    EXPECT_EQ(pageLines, Pseudocode(c.algorithm));

    std::vector<Element> grids;
    for (const Element& table : Elements(html, "table"))
        if (Attribute(table.attributes, "class") == "grid")
            grids.push_back(table);
    ASSERT_EQ(grids.size(), 1u) << c.page;
    const std::string file = Attribute(grids[0].attributes, "data-file");
    const std::string start = Attribute(grids[0].attributes, "data-start");
    GraphReadResult read = LoadGraphFile(std::string(DSTUTOR_SAMPLES) + "/" + file, c.rule);
    ASSERT_TRUE(std::holds_alternative<TGraphData>(read)) << file;
    const RunTrace trace = BuildRunTrace(c.algorithm, std::get<TGraphData>(read),
                                         {start.empty() ? 0 : std::stoi(start), '.', 0, 0});

    std::size_t steps = 0;
    for (const Element& group : Elements(grids[0].inner, "tbody")) {
        ++steps;
        const std::size_t k = std::stoul(Attribute(group.attributes, "data-step"));
        ASSERT_LT(k, trace.steps.size()) << c.page;
        const TraceStep& step = trace.steps[k];
        EXPECT_EQ(step.lines, Lines(Attribute(group.attributes, "data-lines")))
            << c.page << " step " << k;
        EXPECT_EQ(step.message, Attribute(group.attributes, "data-message"))
            << c.page << " step " << k;
        std::string sentence;
        for (const Element& cell : Elements(group.inner, "td"))
            if (Attribute(cell.attributes, "class") == "explain")
                sentence = PlainText(cell.inner, true);
        EXPECT_EQ(step.sentence, sentence) << c.page << " step " << k;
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
