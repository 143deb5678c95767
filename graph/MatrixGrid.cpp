// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/MatrixGrid.h"

#include "graph/MatrixCellText.h"
#include "text/NumberText.h"
#include "ui/DecimalSeparator.h"
#include "ui/TStringGrid.h"

#include <algorithm>
#include <memory>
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
    // The cell in column i and row j shows a[i][j]; its text is made when the grid shows or reads
    // the cell, from the values of this load.
    auto values = std::make_shared<std::vector<double>>();
    values->reserve(static_cast<std::size_t>(n) * n);
    for (int i = 1; i <= n; ++i)
        values->insert(values->end(), graph.a[i].begin() + 1, graph.a[i].begin() + n + 1);
    grid.SetCellTexts(1, 1, n, n, [values, n, separator](int col, int row) {
        return MatrixCellText((*values)[static_cast<std::size_t>(col - 1) * n + (row - 1)],
                              separator);
    });
    grid.EndUpdate();
}
