// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/TControl.h"

#include <functional>
#include <string>

class GridModel;
class QTableView;

// A read-only grid of texts whose first row and first column are fixed headers. Scroll bars
// appear only when the cells are larger than the grid's bounds.
class TStringGrid : public TControl {
  public:
    TStringGrid(TForm* owner, const std::string& name);

    int ColCount() const;
    int RowCount() const;
    void SetColCount(int count);
    void SetRowCount(int count);
    std::string Cell(int col, int row) const;
    void SetCell(int col, int row, const std::string& text);
    // Fills a block of cells outside the fixed row and column from a function, which is asked for
    // a cell's text only when the cell is first shown or read: a graph of 100 vertices fills
    // 10 000 cells at each load, of which the grid shows some dozens. A cell set afterwards keeps
    // its own text; one the grid loses by shrinking comes back empty.
    void SetCellTexts(int firstCol, int firstRow, int lastCol, int lastRow,
                      std::function<std::string(int col, int row)> text);
    int ColWidth(int col) const;
    int RowHeight(int row) const;
    void SetColWidth(int col, int width);
    void SetRowHeight(int row, int height);

    // Whether the grid shows a scroll bar of each kind for its present content and bounds.
    bool HorizontalScrollBarShown() const;
    bool VerticalScrollBarShown() const;

    // Many cell changes in a row reach the view, and repaint, once.
    void BeginUpdate();
    void EndUpdate();

  private:
    QTableView* table_;
    GridModel* model_;
    bool batching_ = false;
};
