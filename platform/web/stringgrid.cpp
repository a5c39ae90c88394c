// SPDX-License-Identifier: MIT
#include "stringgrid.h"

#include <algorithm>
#include <string>

namespace {

std::string px(int value)
{
    return std::to_string(value) + "px";
}

} // namespace

TStringGrid::TStringGrid(TForm* form, const String& name) : TControl(form, name, "table")
{
    element()["classList"].call<void>("add", val("grid"));
    build();
}

void TStringGrid::setColumnCount(int count)
{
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
    element()["style"].call<void>("setProperty", val("--cell-width"), px(width));
}

void TStringGrid::setDefaultRowHeight(int height)
{
    element()["style"].call<void>("setProperty", val("--cell-height"), px(height));
}

void TStringGrid::setGridLineWidth(int width)
{
    element()["style"].call<void>("setProperty", val("--grid-line"), px(width));
}

void TStringGrid::setSpokenTexts(const std::vector<String>& texts)
{
    spokenTexts_.clear();
    for (const String& entry : texts) {
        spokenTexts_.add(entry.view());
    }
    for (int row = 0; row < rows_; ++row) {
        for (int col = 0; col < columns_; ++col) {
            name(col, row);
        }
    }
}

std::size_t TStringGrid::at(int col, int row) const
{
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
           static_cast<std::size_t>(col);
}

// The label cells are header cells of their row or column; the corner is an empty cell.
void TStringGrid::build()
{
    element().set("textContent", val(""));
    texts_.assign(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_), String());
    cells_.clear();
    val body = createElement("tbody");
    for (int row = 0; row < rows_; ++row) {
        val tr = createElement("tr");
        for (int col = 0; col < columns_; ++col) {
            const bool fixedRow = row < fixedRows_;
            const bool fixedCol = col < fixedCols_;
            const bool header = fixedRow != fixedCol;
            val cell = createElement(header ? "th" : "td");
            if (header) {
                cell.set("scope", fixedRow ? "col" : "row");
            }
            if (fixedRow || fixedCol) {
                cell["classList"].call<void>("add", val("fixed"));
            } else if (row == fixedRows_ && col == fixedCols_) {
                cell["classList"].call<void>("add", val("current"));
            }
            tr.call<void>("append", cell);
            cells_.push_back(cell);
        }
        body.call<void>("append", tr);
    }
    element().call<void>("append", body);
}

GridCells TStringGrid::cells() const
{
    return {columns_, rows_, fixedCols_, fixedRows_,
            [this](int col, int row) { return texts_[at(col, row)].utf16(); }};
}

void TStringGrid::name(int col, int row)
{
    const bool fixedRow = row < fixedRows_;
    const bool fixedCol = col < fixedCols_;
    val cell = cells_[at(col, row)];
    if (fixedRow && fixedCol) {
        return;
    }
    if (fixedRow || fixedCol) {
        const String& prefix = fixedRow ? columnLabelName_ : rowLabelName_;
        if (!prefix.isEmpty() && !texts_[at(col, row)].isEmpty()) {
            cell.call<void>("setAttribute", val("aria-label"), toJs(prefix + texts_[at(col, row)]));
        }
        return;
    }
    const String label(spokenCellName(cells(), col, row, spokenTexts_));
    cell.call<void>("setAttribute", val("aria-label"), toJs(label));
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
    if (texts_[at(col, row)] == text) {
        return;
    }
    texts_[at(col, row)] = text;
    cells_[at(col, row)].set("textContent", toJs(text));
    if (row < fixedRows_ || col < fixedCols_) {
        // A label names the cells of its row or column.
        for (int r = 0; r < rows_; ++r) {
            for (int c = 0; c < columns_; ++c) {
                if ((row < fixedRows_ && c == col) || (col < fixedCols_ && r == row)) {
                    name(c, r);
                }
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
