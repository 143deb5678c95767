// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

struct GraphAlgorithm;
class TGraphWindow;

// A graph window with its row of the table of algorithms, as start-up hands the graph windows to
// the lab and the editor.
struct GraphWindowEntry {
    TGraphWindow* window = nullptr;
    const GraphAlgorithm* algorithm = nullptr;
};
using GraphWindowList = std::vector<GraphWindowEntry>;
