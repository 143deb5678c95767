// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/TControl.h"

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
