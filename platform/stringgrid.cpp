/*
 * Shows a table of text cells of one fixed size, with label rows and columns at the top and left,
 * drawn by its own delegate instead of the style. Every change of a measure, and every inserted
 * row or column, runs layoutCells, which sets the section sizes and gives each cell an item.
 * setCell relies on those items and only notes where the text changed; Repaint then draws the
 * noted region at once.
 */
#include "stringgrid.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

class CellPainter : public QStyledItemDelegate
{
public:
    // The grid is also the delegate's parent and deletes it, so grid_ stays valid as long as the
    // delegate is in use.
    explicit CellPainter(TStringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        // Painted alike whether the grid is enabled or not.
        const QPalette& palette = grid_->palette();
        const auto colour = [&](QPalette::ColorRole role) {
            return palette.color(QPalette::Active, role);
        };
        const int col = index.column();
        const int row = index.row();
        // The section may be wider and higher than the cell by a line. The cell is drawn at its
        // top left, and the Mid colour laid under it stays visible as the line on the right and
        // below.
        const QRect cell(option.rect.topLeft(),
                         QSize(grid_->defaultColWidth(), grid_->defaultRowHeight()));
        QColor background = colour(QPalette::Base);
        QColor text = colour(QPalette::Text);
        if (col < grid_->fixedCols() || row < grid_->fixedRows()) {
            // Label cells have no lines between them: their colour fills the whole section.
            painter->fillRect(option.rect, colour(QPalette::Button));
            background = colour(QPalette::Button);
            text = colour(QPalette::ButtonText);
        } else {
            painter->fillRect(option.rect, colour(QPalette::Mid));
            // The first cell after the labels is always highlighted; selection plays no part, as
            // the constructor turns it off.
            if (col == grid_->fixedCols() && row == grid_->fixedRows()) {
                background = colour(QPalette::Highlight);
                text = colour(QPalette::HighlightedText);
            }
        }
        painter->fillRect(cell, background);
        painter->setFont(option.font);
        painter->setPen(text);
        painter->drawText(cell.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                          index.data().toString());
    }

private:
    TStringGrid* grid_;
};

} // namespace

TStringGrid::TStringGrid(QWidget* parent) : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        // Styles set a minimum section size that could make small cells larger than asked.
        header->setMinimumSectionSize(0);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The delegate draws the lines, so the table's own would come on top of them.
    setShowGrid(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setItemDelegate(new CellPainter(this));
    // New rows and columns arrive without items and with default sizes. layoutCells inserts
    // neither, so it does not set itself off again.
    connect(model(), &QAbstractItemModel::rowsInserted, this, &TStringGrid::layoutCells);
    connect(model(), &QAbstractItemModel::columnsInserted, this, &TStringGrid::layoutCells);
}

QString TStringGrid::cell(int col, int row) const
{
    // Here the column comes first, in QTableWidget the row.
    const QTableWidgetItem* it = item(row, col);
    return it != nullptr ? it->text() : QString();
}

void TStringGrid::setCell(int col, int row, const QString& text)
{
    // Used without a null test, because layoutCells has filled every cell; col and row must lie
    // inside the table.
    QTableWidgetItem* cellItem = item(row, col);
    // An unchanged text adds nothing to the region, so writing the whole grid again costs no
    // drawing.
    if (cellItem->text() != text) {
        cellItem->setText(text);
        changed_ += visualItemRect(cellItem);
    }
}

void TStringGrid::Repaint()
{
    if (!changed_.isEmpty()) {
        // repaint draws before it returns, unlike update, so the change shows even if the caller
        // does not go back to the event loop soon.
        viewport()->repaint(changed_);
        changed_ = QRegion();
    }
}

void TStringGrid::setFixedCols(int count)
{
    fixedCols_ = count;
    layoutCells();
}

void TStringGrid::setFixedRows(int count)
{
    fixedRows_ = count;
    layoutCells();
}

void TStringGrid::setDefaultColWidth(int width)
{
    defaultColWidth_ = width;
    layoutCells();
}

void TStringGrid::setDefaultRowHeight(int height)
{
    defaultRowHeight_ = height;
    layoutCells();
}

void TStringGrid::setGridLineWidth(int width)
{
    gridLineWidth_ = width;
    layoutCells();
}

// Every cell holds an item, so that each one is there for assistive technology. A line
// follows each cell that has a board cell after it, inside that cell's section.
void TStringGrid::layoutCells()
{
    for (int col = 0; col < columnCount(); ++col) {
        // With 9 columns, 1 of them fixed, a width of 20 and a line of 1, column 0 is 20 wide,
        // columns 1 to 7 are 21, and column 8 is 20 again, as nothing follows it.
        const bool line = col >= fixedCols_ && col + 1 < columnCount();
        setColumnWidth(col, defaultColWidth_ + (line ? gridLineWidth_ : 0));
    }
    for (int row = 0; row < rowCount(); ++row) {
        const bool line = row >= fixedRows_ && row + 1 < rowCount();
        setRowHeight(row, defaultRowHeight_ + (line ? gridLineWidth_ : 0));
        for (int col = 0; col < columnCount(); ++col) {
            // Only gaps are filled, so texts already set survive a new layout. The table takes
            // ownership of the item.
            if (item(row, col) == nullptr) {
                setItem(row, col, new QTableWidgetItem);
            }
        }
    }
}
