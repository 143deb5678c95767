// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TStringGrid.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>
#include <climits>
#include <vector>

namespace {
constexpr int DefaultColWidth = 64;
constexpr int DefaultRowHeight = 24;

// The view behind the grid. A screen reader takes the current cell for the focused one even in a
// window that is hidden, beside the control that really has the focus; so a hidden grid keeps no
// current cell, and gets its own back when shown (it paints nothing while the grid is unfocused).
class GridTable : public QTableView {
  protected:
    void hideEvent(QHideEvent* event) override {
        QTableView::hideEvent(event);
        parked_ = currentIndex();
        if (parked_.isValid())
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    void showEvent(QShowEvent* event) override {
        if (parked_.isValid() && !currentIndex().isValid())
            selectionModel()->setCurrentIndex(parked_, QItemSelectionModel::NoUpdate);
        parked_ = QPersistentModelIndex();
        QTableView::showEvent(event);
    }

  private:
    QPersistentModelIndex parked_;
};
} // namespace

// The grid's texts. A plain table of strings: a graph fills 10 000 cells at once, which through
// an item per cell (QTableWidget) took longer than a frame. The roles, flags and header
// background are those of the item table it replaces, so the view paints the same pixels. A
// screen reader says where a cell stands; its text alone ("1", "inf") says too little.
class GridModel : public QAbstractTableModel {
  public:
    explicit GridModel(QObject* parent) : QAbstractTableModel(parent) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(cells_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : columns_;
    }

    QVariant data(const QModelIndex& index, int role) const override {
        const Cell* cell = At(index.row(), index.column());
        if (!cell || !cell->set)
            return {};
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return cell->text;
        case Qt::BackgroundRole:
            return cell->header ? QVariant(cell->background) : QVariant();
        case Qt::AccessibleDescriptionRole:
            return QStringLiteral("строка %1, столбец %2").arg(index.row()).arg(index.column());
        default:
            return {};
        }
    }

    // The fixed row and column are the headers a screen reader announces with a cell: the hidden
    // header views read their texts, so that the column showing vertex 1 is announced "1".
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole)
            return QAbstractTableModel::headerData(section, orientation, role);
        const Cell* cell = orientation == Qt::Horizontal ? At(0, section) : At(section, 0);
        return cell && cell->set ? cell->text : QString();
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        const Cell* cell = At(index.row(), index.column());
        if (!cell)
            return Qt::ItemIsDropEnabled;
        if (!cell->set)
            return Qt::ItemIsEditable | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable |
                   Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
        return cell->header ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

    void SetRowCount(int count) {
        const int rows = rowCount();
        if (count > rows) {
            beginInsertRows({}, rows, count - 1);
            cells_.resize(count, std::vector<Cell>(columns_));
            endInsertRows();
        } else if (count < rows) {
            beginRemoveRows({}, count, rows - 1);
            cells_.resize(count);
            endRemoveRows();
        }
    }

    void SetColumnCount(int count) {
        if (count > columns_) {
            beginInsertColumns({}, columns_, count - 1);
            columns_ = count;
            for (std::vector<Cell>& row : cells_)
                row.resize(count);
            endInsertColumns();
        } else if (count < columns_) {
            beginRemoveColumns({}, count, columns_ - 1);
            columns_ = count;
            for (std::vector<Cell>& row : cells_)
                row.resize(count);
            endRemoveColumns();
        }
    }

    QString Text(int row, int col) const {
        const Cell* cell = At(row, col);
        return cell ? cell->text : QString();
    }

    void SetText(int row, int col, const QString& text, const QBrush& headerBackground) {
        Cell& cell = cells_[row][col];
        if (cell.set && cell.text == text)
            return;
        if (!cell.set) {
            cell.set = true;
            cell.header = row == 0 || col == 0;
            if (cell.header)
                cell.background = headerBackground;
        }
        cell.text = text;
        if (batching_) {
            changedTop_ = std::min(changedTop_, row);
            changedLeft_ = std::min(changedLeft_, col);
            changedBottom_ = std::max(changedBottom_, row);
            changedRight_ = std::max(changedRight_, col);
        } else {
            emit dataChanged(index(row, col), index(row, col));
        }
    }

    void BeginBatch() { batching_ = true; }
    void EndBatch() {
        batching_ = false;
        if (changedBottom_ >= 0 && changedBottom_ < rowCount() && changedRight_ < columns_)
            emit dataChanged(index(changedTop_, changedLeft_),
                             index(changedBottom_, changedRight_));
        changedTop_ = changedLeft_ = INT_MAX;
        changedBottom_ = changedRight_ = -1;
    }

  private:
    struct Cell {
        QString text;
        QBrush background;
        bool set = false;
        bool header = false;
    };

    const Cell* At(int row, int col) const {
        if (row < 0 || col < 0 || row >= rowCount() || col >= columns_)
            return nullptr;
        return &cells_[row][col];
    }

    std::vector<std::vector<Cell>> cells_;
    int columns_ = 0;
    bool batching_ = false;
    int changedTop_ = INT_MAX, changedLeft_ = INT_MAX, changedBottom_ = -1, changedRight_ = -1;
};

TStringGrid::TStringGrid(TForm* owner, const std::string& name)
    : TControl(owner, name, new GridTable), table_(static_cast<QTableView*>(Widget())),
      model_(new GridModel(table_)) {
    table_->setModel(model_);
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
    model_->SetColumnCount(5);
    model_->SetRowCount(5);
}

int TStringGrid::ColCount() const {
    return model_->columnCount();
}
int TStringGrid::RowCount() const {
    return model_->rowCount();
}
void TStringGrid::SetColCount(int count) {
    model_->SetColumnCount(qMax(1, count));
}
void TStringGrid::SetRowCount(int count) {
    model_->SetRowCount(qMax(1, count));
}

std::string TStringGrid::Cell(int col, int row) const {
    return model_->Text(row, col).toStdString();
}

void TStringGrid::SetCell(int col, int row, const std::string& text) {
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount())
        return;
    model_->SetText(row, col, QString::fromStdString(text), table_->palette().button());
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
    model_->BeginBatch();
}
void TStringGrid::EndUpdate() {
    model_->EndBatch();
    table_->setUpdatesEnabled(true);
}
