// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/TGraphData.h"

#include <array>

// Whether an algorithm has reached a vertex; the state labels show Yes as 1 and No as 0.
enum class Visited { No, Yes };

// One mark per vertex, indexed 1..MaxVertices.
using VertexMarks = std::array<Visited, MaxVertices + 1>;
