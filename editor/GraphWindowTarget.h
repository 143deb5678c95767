// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/WeightRule.h"

#include <functional>
#include <string>
#include <vector>

class TGraphWindow;

// A graph window the editor can open its graph in, in the graph topic menu's order.
struct GraphWindowTarget {
    // "Поиск в ширину", "Поиск в глубину", "Алгоритм Дейкстры", "Алгоритм Краскала".
    std::string caption;
    // How that window reads the file: the editor's preview and matrix follow it.
    WeightRule rule = WeightRule::EuclideanEdges;
    // Brings the window up and loads the file.
    std::function<void(const std::string& fileName)> open;
};

// The windows that the editor's chooser offers. The editor sits below the windows that know them
// (the graph topic menu opens them): start-up sets them.
void SetGraphWindowTargets(std::vector<GraphWindowTarget> targets);
const std::vector<GraphWindowTarget>& GraphWindowTargets();

// The item of the graph windows' right-button menu that opens the editor on the file named in the
// window's file box.
inline constexpr const char* EditGraphMenuItem = "редактировать граф…";

// Adds EditGraphMenuItem (Ctrl+E) to these windows' right-button menus.
void AddGraphEditorMenuItems(const std::vector<TGraphWindow*>& windows);
