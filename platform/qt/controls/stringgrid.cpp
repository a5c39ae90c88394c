// SPDX-License-Identifier: MIT
#include "stringgrid.h"

#include "stdtext.h"
#include "theme.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// The lines between the board cells stand out from them at least as a light theme's grey
// lines on white do; a dark theme's mid colour may be as dark as its cells.
constexpr double lineContrast = 1.9;

class CellPainter : public QStyledItemDelegate
{
public:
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
            painter->fillRect(option.rect,
                              distinctFrom(colour(QPalette::Base), colour(QPalette::Mid),
                                           colour(QPalette::Text), lineContrast));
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

// Named on demand, so that a change of text needs no second write.
class Cell : public QTableWidgetItem
{
public:
    QVariant data(int role) const override
    {
        if (role == Qt::AccessibleTextRole) {
            return static_cast<const TStringGrid*>(tableWidget())
                ->accessibleCellText(column(), row());
        }
        return QTableWidgetItem::data(role);
    }
};

} // namespace

TStringGrid::TStringGrid(QWidget* parent) : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setMinimumSectionSize(0);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setShowGrid(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setItemDelegate(new CellPainter(this));
    connect(model(), &QAbstractItemModel::rowsInserted, this, &TStringGrid::layoutCells);
    connect(model(), &QAbstractItemModel::columnsInserted, this, &TStringGrid::layoutCells);
}

QString TStringGrid::cell(int col, int row) const
{
    const QTableWidgetItem* it = item(row, col);
    return it != nullptr ? it->text() : QString();
}

void TStringGrid::setCell(int col, int row, const QString& text)
{
    // A cell outside the grid takes no text, as it reads as empty.
    QTableWidgetItem* cellItem = item(row, col);
    if (cellItem == nullptr || cellItem->text() == text) {
        return;
    }
    cellItem->setText(text);
    changed_ += visualItemRect(cellItem);
    // The hidden headers name the rows and columns to assistive technology as the label
    // cells do on the screen.
    if (row < fixedRows_ && col >= fixedCols_) {
        horizontalHeaderItem(col)->setText(text);
    } else if (col < fixedCols_ && row >= fixedRows_) {
        verticalHeaderItem(row)->setText(text);
    }
}

void TStringGrid::Repaint()
{
    if (!changed_.isEmpty()) {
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

// Every cell and header holds an item, so that each one is there for assistive
// technology. A line follows each cell that has a board cell after it, inside that
// cell's section.
void TStringGrid::layoutCells()
{
    for (int col = 0; col < columnCount(); ++col) {
        const bool line = col >= fixedCols_ && col + 1 < columnCount();
        setColumnWidth(col, defaultColWidth_ + (line ? gridLineWidth_ : 0));
        if (horizontalHeaderItem(col) == nullptr) {
            setHorizontalHeaderItem(col, new QTableWidgetItem(cell(col, 0)));
        }
    }
    for (int row = 0; row < rowCount(); ++row) {
        const bool line = row >= fixedRows_ && row + 1 < rowCount();
        setRowHeight(row, defaultRowHeight_ + (line ? gridLineWidth_ : 0));
        if (verticalHeaderItem(row) == nullptr) {
            setVerticalHeaderItem(row, new QTableWidgetItem(cell(0, row)));
        }
        for (int col = 0; col < columnCount(); ++col) {
            if (item(row, col) == nullptr) {
                setItem(row, col, new Cell);
            }
        }
    }
}

QString TStringGrid::accessibleCellText(int col, int row) const
{
    const QString text = cell(col, row);
    const bool labelColumn = col < fixedCols_;
    const bool labelRow = row < fixedRows_;
    if (labelColumn && labelRow) {
        return text;
    }
    if (labelRow) {
        return columnLabelName_ + text;
    }
    if (labelColumn) {
        return rowLabelName_ + text;
    }
    return toQString(spokenCellName(cells(), col, row, spoken_));
}

void TStringGrid::setSpokenTexts(const QStringList& texts)
{
    spokenTexts_ = texts;
    spoken_.clear();
    for (const QString& entry : texts) {
        if (!spoken_.add(stdText(entry))) {
            qWarning("spokenTexts of %s: %s has no \"=\"", qUtf8Printable(objectName()),
                     qUtf8Printable(entry));
        }
    }
}

GridCells TStringGrid::cells() const
{
    return {columnCount(), rowCount(), fixedCols_, fixedRows_,
            [this](int col, int row) { return cell(col, row).toStdU16String(); }};
}

QStringList TStringGrid::markedCells() const
{
    return toQStringList(::markedCells(cells()));
}
