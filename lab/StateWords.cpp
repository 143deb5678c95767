// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/StateWords.h"

#include <cstddef>
#include <sstream>

namespace {

// Turns label texts into speech. Each label is split into a name and blank-separated entries, then
// either joined in full or compared entry by entry with the same position in an earlier list.
// Labels are paired by index, not by name, so both lists must keep one order.
struct LabelWords {
    std::string name;
    std::vector<std::string> items;
};

// A label's text is its name, "=", then its entries separated by blanks.
LabelWords Split(const std::string& label) {
    LabelWords words;
    // Without "=" the name stays empty and the whole text is read as entries.
    const std::size_t equals = label.find('=');
    words.name = equals == std::string::npos ? std::string() : label.substr(0, equals);
    std::istringstream items(equals == std::string::npos ? label : label.substr(equals + 1));
    for (std::string item; items >> item;)
        words.items.push_back(item);
    return words;
}

std::string Joined(const std::vector<std::string>& parts, const std::string& between) {
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : between) + part;
    return text;
}

std::string Whole(const LabelWords& label) {
    return label.name + ": " + (label.items.empty() ? "пусто" : Joined(label.items, ", "));
}

} // namespace

std::string WholeStateWords(const std::vector<std::string>& labels) {
    std::vector<std::string> parts;
    for (const std::string& label : labels)
        parts.push_back(Whole(Split(label)));
    return Joined(parts, "; ");
}

std::string StateChangeWords(const std::vector<std::string>& before,
                             const std::vector<std::string>& after) {
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < after.size(); ++i) {
        const LabelWords now = Split(after[i]);
        // A label with no earlier counterpart is compared with an empty one, so its entries count
        // as changed.
        const LabelWords was = i < before.size() ? Split(before[i]) : LabelWords{};
        // "l=3" becoming "l=5" gives "l = 5".
        if (now.items.size() == 1) {
            if (was.items != now.items)
                parts.push_back(now.name + " = " + now.items.front());
            continue;
        }
        if (was.items.size() != now.items.size()) {
            parts.push_back(Whole(now));
            continue;
        }
        // Spoken indices count from 1: "f=1 0 0 " becoming "f=1 1 0 " differs at k = 1 and gives
        // "f[2] = 1".
        for (std::size_t k = 0; k < now.items.size(); ++k)
            if (now.items[k] != was.items[k])
                parts.push_back(now.name + "[" + std::to_string(k + 1) + "] = " + now.items[k]);
    }
    return Joined(parts, "; ");
}
