// SPDX-License-Identifier: MIT
// The string grid: a table whose label cells are its headers.
#pragma once

#include "form.h"
#include "gridnames.h"

#include <vector>

// Addressed (column, row) like the desktop's grid. A cell is named for assistive
// technology by the labels of its row and its column and what it holds, as spokenTexts
// says it ("O=Dame", "=leer"): "a1: Dame".
class TStringGrid : public TControl
{
public:
    TStringGrid(TForm* form, const String& name);
    void setColumnCount(int count);
    void setRowCount(int count);
    void setFixedCols(int count);
    void setFixedRows(int count);
    void setDefaultColWidth(int width);
    void setDefaultRowHeight(int height);
    void setGridLineWidth(int width);
    void setSpokenTexts(const std::vector<String>& texts);
    // A label cell is named by its text, which a screen reader says with its role.
    void setRowLabelName(const String& /*name*/) {}
    void setColumnLabelName(const String& /*name*/) {}

    String cell(int col, int row) const;
    void setCell(int col, int row, const String& text);
    // The page paints by itself; kept for the program's calls.
    void Repaint() {}

    // The board cells that hold a text, row by row, each named by its row's and its
    // column's label: "a1, b5".
    String property(std::u16string_view name) const override;

private:
    void build();
    GridCells cells() const;
    void name(int col, int row);
    std::size_t at(int col, int row) const;

    int columns_ = 5;
    int rows_ = 5;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    std::vector<String> texts_;
    SpokenTexts spokenTexts_;
};
