// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TStringGrid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QBrush>
#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>
#include <QWheelEvent>

#include <algorithm>
#include <climits>
#include <functional>
#include <vector>

namespace {
constexpr int DefaultColWidth = 64;
constexpr int DefaultRowHeight = 24;

// The view behind the grid. A screen reader takes the current cell for the focused one even in a
// window that is hidden, beside the control that really has the focus; so a hidden grid keeps no
// current cell, and gets its own back when shown (it paints nothing while the grid is unfocused).
class GridTable : public QTableView {
  public:
    // At the end of a batch of updates: the view and its fixed cells lay themselves out now for
    // the new numbers and sizes of sections (the sizes given while the header's signals were held
    // back), as Qt would on timers of its own after the batch's repaint, repainting again.
    void CatchUp() {
        executeDelayedItemsLayout();
        updateGeometries();
        if (OnCatchUp)
            OnCatchUp();
    }
    std::function<void()> OnCatchUp;
    // Lays the views of the fixed first row and column over the grid, once.
    void KeepFixedCells();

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
    bool fixedKept_ = false;
};

// The fixed first column, the fixed first row, and the corner where they meet: views of the
// grid's own cells laid over its scrolling area, as Qt's frozen column example does it. Each
// scrolls only along its own direction, with the grid; the wheel over it scrolls the grid.
class FixedCells : public QTableView {
  public:
    enum class Part { Column, Row, Corner };

    FixedCells(QTableView* grid, Part part) : QTableView(grid), grid_(grid), part_(part) {
        setModel(grid->model());
        setSelectionModel(grid->selectionModel());
        setFocusPolicy(Qt::NoFocus);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setSelectionMode(grid->selectionMode());
        setAutoScroll(false);
        setWordWrap(false);
        setTextElideMode(Qt::ElideNone);
        for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
            header->hide();
            header->setMinimumSectionSize(1);
        }
        horizontalHeader()->setDefaultSectionSize(DefaultColWidth);
        verticalHeader()->setDefaultSectionSize(DefaultRowHeight);
        if (part == Part::Column)
            Follow(grid->verticalScrollBar(), verticalScrollBar());
        if (part == Part::Row)
            Follow(grid->horizontalScrollBar(), horizontalScrollBar());
    }

    void Place() {
        const int frame = grid_->frameWidth();
        const QSize area = grid_->viewport()->size();
        const int width =
            part_ == Part::Row ? area.width() : qMin(grid_->columnWidth(0), area.width());
        const int height =
            part_ == Part::Column ? area.height() : qMin(grid_->rowHeight(0), area.height());
        setGeometry(frame, frame, width, height);
    }

    // Sections keep the grid's sizes; a graph of 100 vertices sizes 202 of them at each load.
    void SyncColumns(int first, int last) {
        for (int col = first; col <= last; ++col)
            setColumnWidth(col, grid_->columnWidth(col));
    }
    void SyncRows(int first, int last) {
        for (int row = first; row <= last; ++row)
            setRowHeight(row, grid_->rowHeight(row));
    }

    // Every section at once, laid out at once (see GridTable::CatchUp).
    void SyncAll() {
        {
            const QSignalBlocker columns(horizontalHeader()), rows(verticalHeader());
            SyncColumns(0, grid_->model()->columnCount() - 1);
            SyncRows(0, grid_->model()->rowCount() - 1);
        }
        executeDelayedItemsLayout();
        updateGeometries();
    }

    void scrollTo(const QModelIndex&, ScrollHint) override {}

  protected:
    void wheelEvent(QWheelEvent* event) override {
        QApplication::sendEvent(grid_->viewport(), event);
    }

  private:
    // This view's bar keeps the grid's value; along the fixed direction it stays at 0.
    void Follow(QScrollBar* gridBar, QScrollBar* own) {
        own->setValue(gridBar->value());
        QObject::connect(gridBar, &QScrollBar::valueChanged, own, &QScrollBar::setValue);
        QObject::connect(own, &QScrollBar::rangeChanged, own,
                         [own, gridBar] { own->setValue(gridBar->value()); });
    }

    QTableView* grid_;
    Part part_;
};

// Places the fixed cells whenever the grid's area or a section's size changes.
class FixedCellsKeeper : public QObject {
  public:
    FixedCellsKeeper(GridTable* grid) : QObject(grid), grid_(grid) {
        for (auto part :
             {FixedCells::Part::Column, FixedCells::Part::Row, FixedCells::Part::Corner})
            parts_.push_back(new FixedCells(grid, part));
        // The grid may have been filled and sized before its fixed cells were made.
        for (FixedCells* part : parts_) {
            part->SyncAll();
            part->setPalette(grid->palette());
            part->setFont(grid->font());
            part->raise();
            part->show();
        }
        grid->viewport()->installEventFilter(this);
        grid->installEventFilter(this);
        grid->OnCatchUp = [this] {
            for (FixedCells* part : parts_)
                part->SyncAll();
            Place();
        };
        QObject::connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this,
                         [this](int col) {
                             for (FixedCells* part : parts_)
                                 part->SyncColumns(col, col);
                             Place();
                         });
        QObject::connect(grid->verticalHeader(), &QHeaderView::sectionResized, this,
                         [this](int row) {
                             for (FixedCells* part : parts_)
                                 part->SyncRows(row, row);
                             Place();
                         });
        QObject::connect(grid->model(), &QAbstractItemModel::columnsInserted, this,
                         [this](const QModelIndex&, int first, int last) {
                             for (FixedCells* part : parts_)
                                 part->SyncColumns(first, last);
                         });
        QObject::connect(grid->model(), &QAbstractItemModel::rowsInserted, this,
                         [this](const QModelIndex&, int first, int last) {
                             for (FixedCells* part : parts_)
                                 part->SyncRows(first, last);
                         });
        Place();
    }

    void Place() {
        for (FixedCells* part : parts_)
            part->Place();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::PaletteChange ||
            event->type() == QEvent::FontChange) {
            if (event->type() != QEvent::Resize)
                for (FixedCells* part : parts_) {
                    part->setPalette(grid_->palette());
                    part->setFont(grid_->font());
                }
            Place();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QTableView* grid_;
    std::vector<FixedCells*> parts_;
};

void GridTable::KeepFixedCells() {
    if (fixedKept_)
        return;
    fixedKept_ = true;
    new FixedCellsKeeper(this);
}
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
        source_.bottom = std::min(source_.bottom, count - 1);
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
        source_.right = std::min(source_.right, count - 1);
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
        Cell& cell = *At(row, col);
        if (cell.set && cell.text == text)
            return;
        if (!cell.set) {
            cell.set = true;
            cell.header = row == 0 || col == 0;
            if (cell.header)
                cell.background = headerBackground;
        }
        cell.text = text;
        Changed(row, col, row, col);
    }

    // A block of cells, none of them fixed, whose texts come from a function the first time each
    // is read.
    void SetSource(int top, int left, int bottom, int right,
                   std::function<QString(int row, int col)> text) {
        top = std::max(top, 1);
        left = std::max(left, 1);
        bottom = std::min(bottom, rowCount() - 1);
        right = std::min(right, columns_ - 1);
        source_ = {top, left, bottom, right, std::move(text)};
        if (top > bottom || left > right)
            return;
        for (int row = top; row <= bottom; ++row)
            for (int col = left; col <= right; ++col)
                cells_[row][col].set = false;
        Changed(top, left, bottom, right);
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
    struct Source {
        int top = 0, left = 0, bottom = -1, right = -1;
        std::function<QString(int row, int col)> text;
        bool Holds(int row, int col) const {
            return row >= top && row <= bottom && col >= left && col <= right;
        }
    };

    // The cell, with its text from the source if it has none yet.
    Cell* At(int row, int col) const {
        if (row < 0 || col < 0 || row >= rowCount() || col >= columns_)
            return nullptr;
        Cell& cell = cells_[row][col];
        if (!cell.set && source_.Holds(row, col)) {
            cell.set = true;
            cell.text = source_.text(row, col);
        }
        return &cell;
    }

    void Changed(int top, int left, int bottom, int right) {
        if (batching_) {
            changedTop_ = std::min(changedTop_, top);
            changedLeft_ = std::min(changedLeft_, left);
            changedBottom_ = std::max(changedBottom_, bottom);
            changedRight_ = std::max(changedRight_, right);
        } else {
            emit dataChanged(index(top, left), index(bottom, right));
        }
    }

    // Read from const accessors, which give cells their texts from the source.
    mutable std::vector<std::vector<Cell>> cells_;
    Source source_;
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
    // The fixed cells are three more views over the grid, which only the screen shows, and only
    // once the grid is scrolled: until then its own first row and column are where they would be,
    // and making the views took a window's first opening 2-4 ms.
    auto* table = static_cast<GridTable*>(table_);
    for (QScrollBar* bar : {table->horizontalScrollBar(), table->verticalScrollBar()})
        QObject::connect(bar, &QScrollBar::valueChanged, table, [table](int value) {
            if (value != 0)
                table->KeepFixedCells();
        });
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

void TStringGrid::SetCellTexts(int firstCol, int firstRow, int lastCol, int lastRow,
                               std::function<std::string(int col, int row)> text) {
    model_->SetSource(firstRow, firstCol, lastRow, lastCol,
                      [text = std::move(text)](int row, int col) {
                          return QString::fromStdString(text(col, row));
                      });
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
// Qt's views answer each section's new size on a timer of their own, after the repaint that ends a
// batch, and then repaint again; within a batch they are told once, at its end.
void TStringGrid::SetColWidth(int col, int width) {
    const QSignalBlocker hold(batching_ ? table_->horizontalHeader() : nullptr);
    table_->setColumnWidth(col, width);
}
void TStringGrid::SetRowHeight(int row, int height) {
    const QSignalBlocker hold(batching_ ? table_->verticalHeader() : nullptr);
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
    batching_ = true;
}
void TStringGrid::EndUpdate() {
    model_->EndBatch();
    batching_ = false;
    static_cast<GridTable*>(table_)->CatchUp();
    table_->setUpdatesEnabled(true);
}
