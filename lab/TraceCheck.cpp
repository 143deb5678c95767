// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/TraceCheck.h"

#include "text/NumberText.h"

#include <sstream>

namespace {

// Finds the first place where a student's written trace departs from the computed one and words it
// for the student. The comparison walks the steps in order and, within a step, the labels in the
// program's order, and returns at the first mismatch. Labels are compared as lists of words split
// at white space, while the texts quoted in the report are only trimmed. The final message is
// looked at only after all the steps agree.
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream stream{std::string(text)};
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

// The items after "name=", as words.
std::vector<std::string> Items(std::string_view label, std::size_t nameLength) {
    return Words(label.substr(nameLength + 1));
}

// The text before the first "=" must be exactly the one word name, so blanks around it do not
// matter. The first matching line wins, and the pointer is valid only as long as lines.
const std::string* FindLabel(const std::vector<std::string>& lines, const std::string& name) {
    for (const std::string& line : lines) {
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos &&
            Words(line.substr(0, equals)) == std::vector<std::string>{name})
            return &line;
    }
    return nullptr;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

std::string TraceDifference::Report() const {
    // An empty label marks a difference in the number of steps; written then holds the whole
    // explanation rather than a quotation.
    if (label.empty())
        return "Шаг " + IntToStr(step) + ": " + written;
    if (written.empty())
        return "Шаг " + IntToStr(step) + ", " + label + ": в ответе нет этой строки, программа " +
               "показывает «" + expected + "».";
    return "Шаг " + IntToStr(step) + ", " + label + ": программа показывает «" + expected +
           "», в ответе «" + written + "».";
}

std::optional<TraceDifference> CompareTraces(const RunTrace& program, const WrittenTrace& written) {
    // The last entry is the final message, not a state. With 4 entries, steps is 3: k runs over 0,
    // 1 and 2, and two presses follow the start.
    const int steps = static_cast<int>(program.steps.size()) - 1;
    for (int k = 0; k < steps; ++k) {
        if (k >= static_cast<int>(written.steps.size()))
            return TraceDifference{k,
                                   {},
                                   {},
                                   "в ответе нет этого шага, а программа делает " +
                                       IntToStr(steps - 1) + " шагов после начала."};
        const TraceStep& step = program.steps[static_cast<std::size_t>(k)];
        const std::vector<std::string>& lines = written.steps[static_cast<std::size_t>(k)];
        for (std::size_t i = 0; i < step.labels.size(); ++i) {
            const std::string& name = program.labelNames[i];
            const std::string& expected = step.labels[i];
            const std::string* mine = FindLabel(lines, name);
            if (mine == nullptr)
                return TraceDifference{k, name + "=", Trimmed(expected), {}};
            // Each side is cut at its own "=", since the student may have put blanks before it
            // while the program's label starts with the bare name.
            if (Items(expected, name.size()) != Items(*mine, mine->find('=')))
                return TraceDifference{k, name + "=", Trimmed(expected), Trimmed(*mine)};
        }
    }
    // Checked after the loop, so an error in an earlier step is reported before any surplus ones.
    if (static_cast<int>(written.steps.size()) > steps)
        return TraceDifference{steps,
                               {},
                               {},
                               "у программы этого шага нет: после шага " + IntToStr(steps - 1) +
                                   " она сообщает «" + program.steps.back().message + "»."};
    if (Trimmed(written.message) != program.steps.back().message)
        return TraceDifference{steps, "сообщение", program.steps.back().message,
                               Trimmed(written.message)};
    return std::nullopt;
}
