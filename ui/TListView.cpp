// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TListView.h"

#include <QHeaderView>
#include <QTableWidget>

// Fills a QTableWidget from rows of strings and tells the owner about selections through OnSelect.
// SetRows and SetSelected raise settingUp_ while they change the table, which silences OnSelect;
// UserSelect leaves it down, so its changes are reported like real input.
TListView::TListView(TForm* owner, const std::string& name)
    : TControl(owner, name, new QTableWidget), table_(static_cast<QTableWidget*>(Widget())) {
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table for the next control; the arrow keys move between its rows.
    table_->setTabKeyNavigation(false);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->verticalHeader()->setDefaultSectionSize(22);
    QObject::connect(table_, &QTableWidget::itemSelectionChanged, [this] {
        if (!settingUp_ && OnSelect)
            OnSelect();
    });
}

void TListView::SetColumns(const std::vector<std::string>& headings) {
    QStringList labels;
    for (const std::string& heading : headings)
        labels << QString::fromStdString(heading);
    table_->setColumnCount(int(headings.size()));
    table_->setHorizontalHeaderLabels(labels);
}

void TListView::SetRows(const std::vector<std::vector<std::string>>& rows) {
    // Read before the row count changes, because removing the selected row also removes its
    // selection.
    const int selected = Selected();
    settingUp_ = true;
    table_->setRowCount(int(rows.size()));
    // Cells beyond the column count are ignored: with three columns, a row of five strings shows
    // its first three.
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < table_->columnCount() && c < int(rows[r].size()); ++c) {
            const QString text = QString::fromStdString(rows[r][c]);
            QTableWidgetItem* item = table_->item(r, c);
            // Items are made once and then reused, and text is written only where it differs, so a
            // refresh with equal rows changes no cell.
            if (!item) {
                item = new QTableWidgetItem(text);
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                table_->setItem(r, c, item);
            } else if (item->text() != text) {
                item->setText(text);
            }
        }
    settingUp_ = false;
    // With row 4 selected, a new list of three rows ends with no selection, while row 1 would stay
    // selected. SetSelected raises settingUp_ again itself, so OnSelect stays silent here too.
    SetSelected(selected < int(rows.size()) ? selected : -1);
}

int TListView::RowCount() const {
    return table_->rowCount();
}

std::string TListView::Cell(int row, int column) const {
    const QTableWidgetItem* item = table_->item(row, column);
    return item ? item->text().toStdString() : std::string();
}

int TListView::Selected() const {
    const QList<QTableWidgetItem*> items = table_->selectedItems();
    // Only cells that hold an item are listed here; one row at most is selected, so the first
    // item's row stands for them all.
    return items.isEmpty() ? -1 : items.front()->row();
}

void TListView::SetSelected(int row) {
    settingUp_ = true;
    if (row < 0 || row >= table_->rowCount()) {
        // No current row either, so that the next arrow key selects a row again.
        table_->setCurrentIndex(QModelIndex());
        table_->clearSelection();
    } else {
        table_->setCurrentCell(row, 0);
        table_->selectRow(row);
        table_->scrollToItem(table_->item(row, 0));
    }
    settingUp_ = false;
}

// A row out of range is ignored here, where SetSelected would clear the selection. Choosing the
// row that is already selected changes nothing, so OnSelect does not run.
void TListView::UserSelect(int row) {
    if (row < 0 || row >= table_->rowCount())
        return;
    table_->setCurrentCell(row, 0);
    table_->selectRow(row);
}
