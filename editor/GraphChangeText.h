// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/EditorGraph.h"

#include <string>

// What an edit did to the graph, in one Russian phrase a screen reader says: «вершина 7
// добавлена: (3, 4)», «вершина 2 удалена», «вершина 2 перемещена в (5, 1)», «ребро 1–6
// добавлено», «ребро 1–6 убрано»; several changes are joined, the counts last («граф: 6 вершин,
// 9 рёбер»). Empty when the graphs are the same.
std::string GraphChangeText(const EditorGraph& before, const EditorGraph& after);
