// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TStringGrid.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

namespace {
constexpr int DefaultColWidth = 64;
constexpr int DefaultRowHeight = 24;

// A cell of the grid. A screen reader says where a cell stands; its text alone ("1", "inf") says
// too little. The description is made when asked for: a graph fills 10 000 cells at once, and
// writing each one's description then took as long as the rest of the fill.
class GridItem : public QTableWidgetItem {
  public:
    using QTableWidgetItem::QTableWidgetItem;
    QVariant data(int role) const override {
        if (role == Qt::AccessibleDescriptionRole && tableWidget() != nullptr)
            return QStringLiteral("строка %1, столбец %2").arg(row()).arg(column());
        return QTableWidgetItem::data(role);
    }
};
// The table behind the grid. A screen reader takes the current cell for the focused one even in a
// window that is hidden, beside the control that really has the focus; so a hidden grid keeps no
// current cell, and gets its own back when shown (it paints nothing while the grid is unfocused).
class GridTable : public QTableWidget {
  protected:
    void hideEvent(QHideEvent* event) override {
        QTableWidget::hideEvent(event);
        parked_ = currentIndex();
        if (parked_.isValid())
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    void showEvent(QShowEvent* event) override {
        if (parked_.isValid() && !currentIndex().isValid())
            selectionModel()->setCurrentIndex(parked_, QItemSelectionModel::NoUpdate);
        parked_ = QPersistentModelIndex();
        QTableWidget::showEvent(event);
    }

  private:
    QPersistentModelIndex parked_;
};

template <class Install>
void SetHeaderText(QTableWidgetItem* header, const QString& text, Install install) {
    if (header)
        header->setText(text);
    else
        install(new QTableWidgetItem(text));
}
} // namespace

TStringGrid::TStringGrid(TForm* owner, const std::string& name)
    : TControl(owner, name, new GridTable), table_(static_cast<QTableWidget*>(Widget())) {
    table_->horizontalHeader()->hide();
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setMinimumSectionSize(1);
    table_->verticalHeader()->setMinimumSectionSize(1);
    table_->horizontalHeader()->setDefaultSectionSize(DefaultColWidth);
    table_->verticalHeader()->setDefaultSectionSize(DefaultRowHeight);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid for the next control; the arrow keys move between its cells.
    table_->setTabKeyNavigation(false);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    table_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    table_->setWordWrap(false);
    table_->setTextElideMode(Qt::ElideNone);
    table_->setColumnCount(5);
    table_->setRowCount(5);
}

int TStringGrid::ColCount() const {
    return table_->columnCount();
}
int TStringGrid::RowCount() const {
    return table_->rowCount();
}
void TStringGrid::SetColCount(int count) {
    table_->setColumnCount(qMax(1, count));
}
void TStringGrid::SetRowCount(int count) {
    table_->setRowCount(qMax(1, count));
}

std::string TStringGrid::Cell(int col, int row) const {
    const QTableWidgetItem* item = table_->item(row, col);
    return item ? item->text().toStdString() : std::string();
}

void TStringGrid::SetCell(int col, int row, const std::string& text) {
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount())
        return;
    QTableWidgetItem* item = table_->item(row, col);
    const QString value = QString::fromStdString(text);
    if (!item) {
        item = new GridItem(value);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        if (col == 0 || row == 0) {
            item->setBackground(table_->palette().button());
            item->setFlags(Qt::ItemIsEnabled);
        }
        table_->setItem(row, col, item);
    } else {
        item->setText(value);
    }
    // The fixed row and column are the headers a screen reader announces with a cell: the hidden
    // header views carry their texts, so that the column showing vertex 1 is announced "1".
    if (row == 0)
        SetHeaderText(table_->horizontalHeaderItem(col), value, [&](QTableWidgetItem* header) {
            table_->setHorizontalHeaderItem(col, header);
        });
    if (col == 0)
        SetHeaderText(table_->verticalHeaderItem(row), value, [&](QTableWidgetItem* header) {
            table_->setVerticalHeaderItem(row, header);
        });
}

int TStringGrid::ColWidth(int col) const {
    return table_->columnWidth(col);
}
int TStringGrid::RowHeight(int row) const {
    return table_->rowHeight(row);
}
void TStringGrid::SetColWidth(int col, int width) {
    table_->setColumnWidth(col, width);
}
void TStringGrid::SetRowHeight(int row, int height) {
    table_->setRowHeight(row, height);
}

bool TStringGrid::HorizontalScrollBarShown() const {
    return table_->horizontalScrollBar()->maximum() > 0;
}
bool TStringGrid::VerticalScrollBarShown() const {
    return table_->verticalScrollBar()->maximum() > 0;
}

void TStringGrid::BeginUpdate() {
    table_->setUpdatesEnabled(false);
}
void TStringGrid::EndUpdate() {
    table_->setUpdatesEnabled(true);
}
