// SPDX-License-Identifier: MIT
#include "stringgrid.h"

#include <algorithm>

// Holds the cell texts in one vector, row after row, and mirrors them to the page's table. Setting
// the number of columns, rows or fixed cells goes through build, which empties every cell, so the
// shape has to be set before the texts. After that, setCell sends each changed text, and name
// gives the cells outside the labels their spoken names.
TStringGrid::TStringGrid(TForm* form, const String& name) : TControl(form, name, "grid")
{
    build();
}

void TStringGrid::setColumnCount(int count)
{
    // A negative count becomes 0; converted to size_t in build, it would ask for an enormous
    // vector.
    columns_ = std::max(count, 0);
    build();
}

void TStringGrid::setRowCount(int count)
{
    rows_ = std::max(count, 0);
    build();
}

void TStringGrid::setFixedCols(int count)
{
    fixedCols_ = count;
    build();
}

void TStringGrid::setFixedRows(int count)
{
    fixedRows_ = count;
    build();
}

void TStringGrid::setDefaultColWidth(int width)
{
    call("gridMetric", val("cellWidth"), width);
}

void TStringGrid::setDefaultRowHeight(int height)
{
    call("gridMetric", val("cellHeight"), height);
}

void TStringGrid::setGridLineWidth(int width)
{
    call("gridMetric", val("lineWidth"), width);
}

void TStringGrid::setSpokenTexts(const std::vector<String>& texts)
{
    spokenTexts_.clear();
    for (const String& entry : texts) {
        spokenTexts_.add(entry.view());
    }
    // The names sent earlier used the old spoken texts, so each cell is named again.
    for (int row = 0; row < rows_; ++row) {
        for (int col = 0; col < columns_; ++col) {
            name(col, row);
        }
    }
}

std::size_t TStringGrid::at(int col, int row) const
{
    // With 5 columns, column 2 of row 3 is at 3 * 5 + 2 = 17. Nothing is checked here: callers
    // pass a column and row inside the grid.
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
           static_cast<std::size_t>(col);
}

void TStringGrid::build()
{
    texts_.assign(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_), String());
    call("buildGrid", columns_, rows_, fixedCols_, fixedRows_);
}

GridCells TStringGrid::cells() const
{
    // The function reads texts_ through this, so it must not be called once the grid is gone.
    return {columns_, rows_, fixedCols_, fixedRows_,
            [this](int col, int row) { return texts_[at(col, row)].utf16(); }};
}

void TStringGrid::name(int col, int row)
{
    if (row < fixedRows_ || col < fixedCols_) {
        return;
    }
    const String& text = texts_[at(col, row)];
    call("gridSquare", static_cast<int>(at(col, row)), toJs(text),
         toJs(String(spokenTexts_.say(text.view()))),
         toJs(String(spokenCellName(cells(), col, row, spokenTexts_))));
}

String TStringGrid::cell(int col, int row) const
{
    if (col < 0 || row < 0 || col >= columns_ || row >= rows_) {
        return String();
    }
    return texts_[at(col, row)];
}

void TStringGrid::setCell(int col, int row, const String& text)
{
    if (col < 0 || row < 0 || col >= columns_ || row >= rows_) {
        return;
    }
    // An unchanged text stops here, which spares the page a call and, for a label, the renaming of
    // its column or row.
    if (texts_[at(col, row)] == text) {
        return;
    }
    texts_[at(col, row)] = text;
    if (row < fixedRows_ || col < fixedCols_) {
        call("gridCellText", static_cast<int>(at(col, row)), toJs(text));
        // A label names the cells of its column or row (name passes over the labels).
        if (row < fixedRows_) {
            for (int r = 0; r < rows_; ++r) {
                name(col, r);
            }
        }
        // Not an else: a corner cell is a label both ways and enters both loops, where name skips
        // every cell.
        if (col < fixedCols_) {
            for (int c = 0; c < columns_; ++c) {
                name(c, row);
            }
        }
    } else {
        name(col, row);
    }
}

String TStringGrid::property(std::u16string_view name) const
{
    if (name != u"markedCells") {
        return String();
    }
    return String(joined(markedCells(cells()), u", "));
}
