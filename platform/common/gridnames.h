// SPDX-License-Identifier: MIT
// The names a grid with label rows and columns (the board) gives its cells for assistive
// technology, and for its form's dialog description.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// How a cell's text is spoken, by entries "text=spoken" ("=spoken" for an empty cell).
class SpokenTexts
{
public:
    // An entry without "=" says nothing of any text: it is left out, with false.
    bool add(std::u16string_view entry);
    void clear() { entries_.clear(); }

    // The first entry's spoken text for text; text itself if no entry is for it.
    std::u16string say(std::u16string_view text) const;

private:
    std::vector<std::pair<std::u16string, std::u16string>> entries_;
};

// A grid's size, its label columns and rows counted in, and a cell's text.
struct GridCells
{
    int columns = 0;
    int rows = 0;
    int fixedCols = 0;
    int fixedRows = 0;
    std::function<std::u16string(int col, int row)> text;
};

// A board cell by its row's label (column 0) and its column's (row 0): "a1".
std::u16string cellName(const GridCells& grid, int col, int row);

// A board cell's name with what it holds, as spoken says it: "a1: Dame".
std::u16string spokenCellName(const GridCells& grid, int col, int row, const SpokenTexts& spoken);

// The names of the board cells that hold a text, row by row.
std::vector<std::u16string> markedCells(const GridCells& grid);

// The texts with separator between them: "a1, b5".
std::u16string joined(const std::vector<std::u16string>& texts, std::u16string_view separator);
