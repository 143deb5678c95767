#include "ui/TStringGrid.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QWheelEvent>

#include <vector>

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
// The fixed first column, the fixed first row, and the corner where they meet: views of the
// grid's own cells laid over its scrolling area, as Qt's frozen column example does it. Each
// scrolls only along its own direction, with the grid; the wheel over it scrolls the grid.
class FixedCells : public QTableView {
  public:
    enum class Part { Column, Row, Corner };

    FixedCells(QTableWidget* grid, Part part) : QTableView(grid), grid_(grid), part_(part) {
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
        for (int col = 0; col < model()->columnCount(); ++col)
            setColumnWidth(col, grid_->columnWidth(col));
        for (int row = 0; row < model()->rowCount(); ++row)
            setRowHeight(row, grid_->rowHeight(row));
    }

    void scrollTo(const QModelIndex&, ScrollHint) override {}

  protected:
    void wheelEvent(QWheelEvent* event) override {
        QApplication::sendEvent(grid_->viewport(), event);
    }

  private:
    // This view's bar keeps the grid's value; along the fixed direction it stays at 0.
    void Follow(QScrollBar* gridBar, QScrollBar* own) {
        QObject::connect(gridBar, &QScrollBar::valueChanged, own, &QScrollBar::setValue);
        QObject::connect(own, &QScrollBar::rangeChanged, own,
                         [own, gridBar] { own->setValue(gridBar->value()); });
    }

    QTableWidget* grid_;
    Part part_;
};

// Places the fixed cells whenever the grid's area or a section's size changes.
class FixedCellsKeeper : public QObject {
  public:
    FixedCellsKeeper(QTableWidget* grid) : QObject(grid), grid_(grid) {
        for (auto part :
             {FixedCells::Part::Column, FixedCells::Part::Row, FixedCells::Part::Corner})
            parts_.push_back(new FixedCells(grid, part));
        for (FixedCells* part : parts_) {
            part->raise();
            part->show();
        }
        grid->viewport()->installEventFilter(this);
        grid->installEventFilter(this);
        const auto place = [this] { Place(); };
        QObject::connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, place);
        QObject::connect(grid->verticalHeader(), &QHeaderView::sectionResized, this, place);
        QObject::connect(grid->model(), &QAbstractItemModel::rowsInserted, this, place);
        QObject::connect(grid->model(), &QAbstractItemModel::columnsInserted, this, place);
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
    QTableWidget* grid_;
    std::vector<FixedCells*> parts_;
};
} // namespace

TStringGrid::TStringGrid(TForm* owner, const std::string& name)
    : TControl(owner, name, new QTableWidget), table_(static_cast<QTableWidget*>(Widget())) {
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
    new FixedCellsKeeper(table_);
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
