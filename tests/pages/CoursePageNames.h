// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The nineteen course pages as the build packs them into the data folder.
inline constexpr const char* CoursePageNames[] = {
    "структуры данных.mht",
    "простые.mht",
    "массив.mht",
    "Стек.mht",
    "Очередь.mht",
    "Дек.mht",
    "графы.mht",
    "Алгоритм Дейкстры.mht",
    "Алгоритм ДейкстрыТ.mht",
    "Поиск в ширину.mht",
    "Поиск в ширинуТ.mht",
    "Поиск в глубину.mht",
    "Поиск в глубинуТ.mht",
    "Алгоритм Краскала.mht",
    "Алгоритм КраскалаТ.mht",
    "help.mht",
    "help1.mht",
    "help2.mht",
    "help3.mht",
};
