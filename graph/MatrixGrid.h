// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/TGraphData.h"

class TStringGrid;

// The adjacency matrix grid of a graph window: vertex numbers in the fixed first row and column,
// cell (column i, row j) showing a[i][j], 35-pixel cells, and bounds that grow with n up to
// 360 by 220 pixels, beyond which the grid scrolls.

// The window's state before any file: a graph of five vertices and its empty 6 by 6 grid.
void InitMatrixGrid(TStringGrid& grid, TGraphData& graph);

// Cell sizes for vertices 0..n and the grid's bounds for n vertices.
void SizeMatrixGrid(TStringGrid& grid, int n);

// Rebuilds the grid from the graph: headers, sizes, then every cell of the n by n block.
void FillMatrixGrid(TStringGrid& grid, const TGraphData& graph);
