// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SpokenWindowName.h"

#include <array>
#include <string_view>
#include <utility>

// Looks the caption up in a small fixed table by exact, case-sensitive comparison and returns the
// Russian name beside it; a caption that is not there, "Main" for instance, comes back unchanged.
std::string SpokenWindowName(const std::string& caption) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> Names{{
        {"main", "Главное меню"},
        {"graph", "Графы: темы"},
        {"help", "Помощь"},
        {"structure", "Структуры данных"},
        {"simple", "Простые структуры данных"},
        {"static", "Статические структуры данных"},
        {"stack", "Стек"},
        {"deque", "Дек"},
        {"queue", "Очередь"},
    }};
    for (const auto& [shown, spoken] : Names)
        if (caption == shown)
            return std::string(spoken);
    return caption;
}
