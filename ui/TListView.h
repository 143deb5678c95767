// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/TControl.h"

#include <functional>
#include <string>
#include <vector>

class QTableWidget;

// A read-only table of rows under column headings, one row selected at a time. Screen readers
// read it as a table: the headings name the columns, and each row is numbered from 1.
class TListView : public TControl {
  public:
    TListView(TForm* owner, const std::string& name);

    void SetColumns(const std::vector<std::string>& headings);
    // Replaces every row; the selection stays on the same row number while there is one.
    void SetRows(const std::vector<std::vector<std::string>>& rows);
    int RowCount() const;
    std::string Cell(int row, int column) const;

    // The selected row, from 0, or -1 when none is.
    int Selected() const;
    // Selects the row (-1 for none) without running OnSelect.
    void SetSelected(int row);
    // Runs when the user selects another row, with the mouse or the keyboard.
    std::function<void()> OnSelect;

    // What a user does, for tests and scripted sessions: the same path as real input.
    void UserSelect(int row);

  private:
    QTableWidget* table_;
    bool settingUp_ = false;
};
