// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/MatrixGrid.h"

#include "graph/MatrixCellText.h"
#include "ui/DecimalSeparator.h"
#include "text/NumberText.h"
#include "ui/TStringGrid.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
constexpr int CellSize = 35;
constexpr int GridMargin = 10;
constexpr int MaxGridWidth = 360;
constexpr int MaxGridHeight = 220;
constexpr int InitialVertexCount = 5;

void WriteHeaders(TStringGrid& grid, int n) {
    for (int i = 1; i <= n; ++i) {
        grid.SetCell(0, i, IntToStr(i));
        grid.SetCell(i, 0, IntToStr(i));
    }
}
} // namespace

void InitMatrixGrid(TStringGrid& grid, TGraphData& graph) {
    graph.n = InitialVertexCount;
    grid.SetColCount(graph.n + 1);
    grid.SetRowCount(graph.n + 1);
    WriteHeaders(grid, graph.n);
    SizeMatrixGrid(grid, graph.n);
}

void SizeMatrixGrid(TStringGrid& grid, int n) {
    for (int i = 0; i <= n; ++i) {
        grid.SetRowHeight(i, CellSize);
        grid.SetColWidth(i, CellSize);
    }
    const int width = std::min((n + 1) * CellSize + GridMargin, MaxGridWidth);
    grid.SetWidth(width);
    grid.SetHeight(std::min(width, MaxGridHeight));
}

void FillMatrixGrid(TStringGrid& grid, const TGraphData& graph) {
    const int n = std::clamp(graph.n, 0, MaxVertices);
    const char separator = DecimalSeparator();
    // Up to 10 000 cells change at once: the grid repaints when they all have.
    grid.BeginUpdate();
    grid.SetColCount(n + 1);
    grid.SetRowCount(n + 1);
    WriteHeaders(grid, n);
    SizeMatrixGrid(grid, n);
    // The matrix of an undirected graph is symmetric: below the diagonal, an equal value has its
    // text already, from above it.
    const auto at = [n](int i, int j) { return static_cast<std::size_t>(i) * (n + 1) + j; };
    std::vector<std::string> texts(at(n, n) + 1);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            std::string& text = texts[at(i, j)];
            text = j < i && graph.a[j][i] == graph.a[i][j]
                       ? texts[at(j, i)]
                       : MatrixCellText(graph.a[i][j], separator);
            grid.SetCell(i, j, text);
        }
    grid.EndUpdate();
}
