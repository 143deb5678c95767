// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/TheoryPage.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>
#include <utility>

namespace {

// An element of the page: what its start tag holds after the name, and what lies inside it.
struct Element {
    // The raw text between the tag name and the closing bracket, with its leading blank. Attribute
    // relies on that blank to tell where a name begins.
    std::string attributes;
    // Raw HTML with inner tags still in place, so it can be searched again for nested elements of
    // another kind.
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
        // The name must end right here, at a bracket or a space. Looking for li would otherwise
        // stop at a link tag as well, whose next character is n.
        if (after >= html.size() || (html[after] != '>' && html[after] != ' ')) {
            at = after;
            continue;
        }
        const std::size_t gt = html.find('>', after);
        const std::size_t end = gt == std::string_view::npos ? gt : html.find(close, gt);
        // An element that is never closed ends the search, and the ones found before it are still
        // returned.
        if (end == std::string_view::npos)
            break;
        found.push_back({std::string(html.substr(after, gt - after)),
                         std::string(html.substr(gt + 1, end - gt - 1))});
        // Continues behind the closing tag, so nothing inside a found element is matched a second
        // time.
        at = end + close.size();
    }
    return found;
}

// Returns the quoted value of an attribute. A missing attribute and an empty value both give an
// empty string, so callers cannot tell them apart.
std::string Attribute(const std::string& attributes, const std::string& name) {
    const std::string key = name + "=\"";
    std::size_t at = attributes.find(key);
    // A match counts only at the very start or after a space; otherwise a search for step would be
    // satisfied by data-step.
    while (at != std::string::npos && at > 0 && attributes[at - 1] != ' ')
        at = attributes.find(key, at + 1);
    if (at == std::string::npos)
        return {};
    const std::size_t from = at + key.size();
    // With no closing quote find returns npos, the count becomes very large and substr stops at
    // the end of the text.
    return attributes.substr(from, attributes.find('"', from) - from);
}

// Splits on whitespace of any kind and never yields an empty word, which suits both class lists
// and the collapsing of blanks.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::stringstream stream(text);
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

// The search resumes behind the inserted text, so a replacement is never replaced again. The text
// to find must not be empty, or the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Pseudo-code keeps its blanks because they carry the indentation; cell texts and explanations are
// collapsed to single spaces.
enum class Blanks { Kept, Collapsed };

// The text of an HTML fragment: tags dropped, the entities the pages use decoded, the pages'
// no-break spaces read as blanks, and blanks collapsed where asked.
std::string PlainText(const std::string& html, Blanks blanks) {
    std::string text;
    bool inTag = false;
    // Tags are removed before entities are decoded, so a decoded less-than sign is not mistaken
    // for the start of a tag.
    for (const char c : html) {
        if (c == '<')
            inTag = true;
        else if (c == '>' && inTag)
            inTag = false;
        else if (!inTag)
            text += c;
    }
    // The ampersand comes last: a doubly escaped &amp;lt; must become &lt; and stay so, but
    // decoding the ampersand first would turn it into a bare less-than sign. The pair with two
    // escaped bytes is the UTF-8 form of the no-break space.
    const std::pair<const char*, const char*> entities[] = {{"&lt;", "<"},    {"&gt;", ">"},
                                                            {"&nbsp;", " "},  {"\xC2\xA0", " "},
                                                            {"&quot;", "\""}, {"&amp;", "&"}};
    for (const auto& [entity, plain] : entities)
        ReplaceAll(text, entity, plain);
    if (blanks == Blanks::Kept)
        return text;
    std::string collapsed;
    for (const std::string& word : Words(text))
        collapsed += (collapsed.empty() ? "" : " ") + word;
    return collapsed;
}

// Reads a comma-separated list and skips empty items: 3,4,,7 gives 3, 4 and 7, and an empty
// attribute gives no lines.
std::vector<int> Lines(const std::string& list) {
    std::vector<int> lines;
    std::stringstream stream(list);
    for (std::string item; std::getline(stream, item, ',');)
        if (!item.empty())
            lines.push_back(std::atoi(item.c_str()));
    return lines;
}

// The braces fill the fields in their declared order. A missing vertex becomes 0 because atoi
// reads an empty string as 0, and boldness is taken from the raw inner HTML, since the plain text
// has lost its tags.
TheoryCell Cell(const Element& td) {
    TheoryCell cell{Attribute(td.attributes, "data-array"),
                    std::atoi(Attribute(td.attributes, "data-vertex").c_str()),
                    PlainText(td.inner, Blanks::Collapsed),
                    {},
                    td.inner.find("<b>") != std::string::npos};
    // A cell may have several classes; sq-red gives red, and the last class with the prefix wins.
    for (const std::string& name : Words(Attribute(td.attributes, "class")))
        if (name.starts_with("sq-"))
            cell.colour = name.substr(3);
    return cell;
}

} // namespace

std::string ReadTheoryPageSource(const std::string& name) {
    std::string folder = DSTUTOR_PAGES;
    // A variable that is set but empty is ignored, so the folder built into the program stays in
    // force.
    if (const char* other = std::getenv("DSTUTOR_PAGES_OVERRIDE"); other && *other)
        folder = other;
    std::ifstream file(folder + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

TheoryPage ParseTheoryPage(const std::string& html) {
    TheoryPage page;
    for (const Element& list : Elements(html, "ol")) {
        if (Attribute(list.attributes, "class") != "pseudocode")
            continue;
        // Each matching list is counted but only the first is read: the first sees 0 and goes on,
        // a second sees 1, is skipped and leaves the count at 2.
        if (page.pseudocodeLists++ > 0)
            continue;
        page.algorithm = Attribute(list.attributes, "data-algorithm");
        for (const Element& line : Elements(list.inner, "li"))
            page.pseudocode.push_back(PlainText(line.inner, Blanks::Kept));
    }
    for (const Element& table : Elements(html, "table")) {
        if (Attribute(table.attributes, "class") != "grid")
            continue;
        if (page.grids++ > 0)
            continue;
        page.window = Attribute(table.attributes, "data-window");
        page.file = Attribute(table.attributes, "data-file");
        page.start = Attribute(table.attributes, "data-start");
        for (const Element& group : Elements(table.inner, "tbody")) {
            TheoryStep step;
            const std::string number = Attribute(group.attributes, "data-step");
            // Without this check a group with no number would be read as step 0 instead of keeping
            // -1.
            if (!number.empty())
                step.number = std::atoi(number.c_str());
            step.lines = Lines(Attribute(group.attributes, "data-lines"));
            step.message = Attribute(group.attributes, "data-message");
            for (const Element& td : Elements(group.inner, "td")) {
                if (Attribute(td.attributes, "class") == "explain")
                    step.explanation = PlainText(td.inner, Blanks::Collapsed);
                TheoryCell cell = Cell(td);
                // Cells that name no array, such as headings, are not part of the algorithm's
                // state and are left out.
                if (!cell.array.empty())
                    step.cells.push_back(std::move(cell));
            }
            page.steps.push_back(std::move(step));
        }
    }
    return page;
}
