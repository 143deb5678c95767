// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/TraceCheck.h"

#include "text/NumberText.h"
#include "text/RefusedText.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace {

// A written label longer than this is quoted cut: a label of a hundred vertices takes a few
// hundred bytes, and a runaway line of megabytes must not fill the teacher's screen.
constexpr std::size_t WholeLabelBytes = 1024;

// Extraction skips runs of whitespace, so "0  4 inf " and "0 4 inf" give the same three words.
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

// Strips blanks only, not tabs; a text of nothing but blanks becomes empty.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The first line with a matching name wins. Blanks around the name are ignored, so "d = 0 4" is
// found as "d"; lines without "=" are passed over. The pointer refers into lines and lives no
// longer than they do.
const std::string* FindLabel(const std::vector<std::string>& lines, const std::string& name) {
    for (const std::string& line : lines) {
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos && Trimmed(line.substr(0, equals)) == name)
            return &line;
    }
    return nullptr;
}

std::string QuotedLabel(const std::string& text) {
    if (text.size() <= WholeLabelBytes)
        return "«" + text + "»";
    return QuoteRefusedText(text, QuoteMarks::Guillemets) + " (строка длиной " +
           IntToStr(static_cast<long long>(text.size())) + " байт)";
}

// Leaves label empty, which is how Report knows that written already holds the whole sentence.
TraceDifference StepSentence(int step, std::string sentence) {
    return TraceDifference{step, {}, {}, std::move(sentence)};
}

// Whether the steps are numbered 1, 2, 3, … in order: counted from 1 instead of 0.
bool CountedFromOne(const std::vector<int>& numbers) {
    for (std::size_t k = 0; k < numbers.size(); ++k)
        if (numbers[k] != static_cast<int>(k) + 1)
            return false;
    // An empty trace has no numbering to reinterpret, so it does not count.
    return !numbers.empty();
}

void CompareLabels(int k, const TraceStep& step, const std::vector<std::string>& names,
                   const std::vector<std::string>& lines,
                   std::vector<TraceDifference>& differences) {
    for (std::size_t i = 0; i < step.labels.size(); ++i) {
        // Names and labels are parallel: names must have an entry for each label of the step.
        const std::string& name = names[i];
        const std::string& expected = step.labels[i];
        const std::string* mine = FindLabel(lines, name);
        // An empty written text makes Report say that the line is missing. In the other branch the
        // name length is taken from each text separately, since the written line may have blanks
        // before its "=".
        if (mine == nullptr)
            differences.push_back({k, name + "=", Trimmed(expected), {}});
        else if (Items(expected, name.size()) != Items(*mine, mine->find('=')))
            differences.push_back({k, name + "=", Trimmed(expected), Trimmed(*mine)});
    }
}

} // namespace

std::string TraceDifference::Report() const {
    // The two special shapes come first: no label means a ready sentence, and a label without
    // written text means a missing line. Only then are both texts quoted.
    if (label.empty())
        return "Шаг " + IntToStr(step) + ": " + written;
    if (written.empty())
        return "Шаг " + IntToStr(step) + ", " + label + ": в ответе нет этой строки, программа " +
               "показывает «" + expected + "».";
    return "Шаг " + IntToStr(step) + ", " + label + ": программа показывает «" + expected +
           "», в ответе " + QuotedLabel(written) + ".";
}

namespace {

// The differences when the written step numbered K + shift stands for the program's step K.
std::vector<TraceDifference> CompareShifted(const RunTrace& program, const WrittenTrace& written,
                                            int shift) {
    std::vector<TraceDifference> differences;
    // The program's last step only shows the final message; a trace may leave it out, since the
    // "конец:" line says the same.
    const int last = program.StepCount();
    // The program's trace must hold at least one step, since back() is read without a test.
    const std::string& finalMessage = program.steps.back().message;
    // This notice counts as a difference itself, so a trace numbered from 1 never compares as
    // equal, even when all its labels agree.
    if (shift != 0)
        differences.push_back(StepSentence(
            0, "шаги нумеруются с 0, а в ответе первый шаг — «шаг 1»; дальше шаги ответа "
               "сравниваются по порядку."));
    // Maps the program's step number to the index of the written step that stands for it.
    std::map<int, std::size_t> byNumber;
    for (std::size_t i = 0; i < written.stepNumbers.size(); ++i) {
        // With shift 1 the written step 3 is compared with the program's step 2.
        const int k = written.stepNumbers[i] - shift;
        // emplace keeps the entry already there, so the first writing of a step is the one
        // compared, and first->second still gives its line for the message.
        const auto [first, added] = byNumber.emplace(k, i);
        if (!added)
            differences.push_back(StepSentence(
                k, "в ответе этот шаг записан ещё раз, в строке " + IntToStr(written.stepLines[i]) +
                       " (впервые в строке " + IntToStr(written.stepLines[first->second]) +
                       "); сравнивается первая запись."));
        else if (k < 0 || k > last)
            differences.push_back(StepSentence(k, k < 0 ? std::string("шаги нумеруются с 0.")
                                                        : "у программы этого шага нет: на шаге " +
                                                              IntToStr(last) + " она сообщает «" +
                                                              finalMessage + "» и заканчивает."));
    }
    // Walks the program's steps, not the written ones, so gaps show up; written steps outside
    // 0..last were reported above and are not compared.
    for (int k = 0; k <= last; ++k) {
        const auto found = byNumber.find(k);
        if (found == byNumber.end()) {
            // A last step that is left out costs nothing, but one that is written is compared like
            // the others.
            if (k < last)
                differences.push_back(StepSentence(k, "в ответе нет этого шага, а у программы "
                                                      "шагов после начала: " +
                                                          IntToStr(last) + "."));
            continue;
        }
        CompareLabels(k, program.steps[static_cast<std::size_t>(k)], program.labelNames,
                      written.steps[found->second], differences);
    }
    // endLine is 0 when the trace has no closing line; the message is then reported as missing,
    // under the last step's number.
    if (written.endLine == 0)
        differences.push_back({last, "сообщение", finalMessage, {}});
    else if (Trimmed(written.message) != finalMessage)
        differences.push_back({last, "сообщение", finalMessage, Trimmed(written.message)});
    // Stability keeps the order of discovery within a step, so the numbering notice stays ahead of
    // other differences at step 0, and label differences stay in label order.
    std::stable_sort(
        differences.begin(), differences.end(),
        [](const TraceDifference& a, const TraceDifference& b) { return a.step < b.step; });
    return differences;
}

} // namespace

// Suppose the program's steps run 0 to 4. A correct trace written as 1 to 5 costs one notice when
// shifted, but a missing step 0, an unknown step 5 and any label mismatches when not. A trace
// written as 1 to 4 with the right labels costs only the missing step 0 as numbered, so that
// reading wins unless the shifted one is no worse.
std::vector<TraceDifference> CompareTraces(const RunTrace& program, const WrittenTrace& written) {
    std::vector<TraceDifference> asNumbered = CompareShifted(program, written, 0);
    if (!CountedFromOne(written.stepNumbers))
        return asNumbered;
    // Steps 1, 2, 3, … are either counted from 1 or lack step 0: whichever differs less.
    std::vector<TraceDifference> renumbered = CompareShifted(program, written, 1);
    // A tie goes to counting from 1.
    return renumbered.size() <= asNumbered.size() ? renumbered : asNumbered;
}
