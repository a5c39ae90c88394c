// SPDX-License-Identifier: MIT
#include "gridnames.h"

// Splits at the first "=", so the spoken text may hold more of them: "a=b=c" has "a" spoken as
// "b=c".
bool SpokenTexts::add(std::u16string_view entry)
{
    const std::size_t equals = entry.find(u'=');
    if (equals == std::u16string_view::npos) {
        return false;
    }
    entries_.emplace_back(entry.substr(0, equals), entry.substr(equals + 1));
    return true;
}

std::u16string SpokenTexts::say(std::u16string_view text) const
{
    // Searched in the order of adding, so a later entry for the same text is kept but not reached.
    for (const auto& [shown, spoken] : entries_) {
        if (shown == text) {
            return spoken;
        }
    }
    return std::u16string(text);
}

std::u16string cellName(const GridCells& grid, int col, int row)
{
    // The row's label comes first. grid.text must be set, as calling an empty std::function
    // throws.
    return grid.text(0, row) + grid.text(col, 0);
}

std::u16string spokenCellName(const GridCells& grid, int col, int row, const SpokenTexts& spoken)
{
    return cellName(grid, col, row) + u": " + spoken.say(grid.text(col, row));
}

std::vector<std::u16string> markedCells(const GridCells& grid)
{
    std::vector<std::u16string> names;
    // Starting behind the fixed rows and columns keeps the labels themselves out of the list.
    for (int row = grid.fixedRows; row < grid.rows; ++row) {
        for (int col = grid.fixedCols; col < grid.columns; ++col) {
            if (!grid.text(col, row).empty()) {
                names.push_back(cellName(grid, col, row));
            }
        }
    }
    return names;
}

std::u16string joined(const std::vector<std::u16string>& texts, std::u16string_view separator)
{
    std::u16string text;
    for (const std::u16string& part : texts) {
        // Compares addresses, not contents, so a text equal to the first still gets its separator.
        if (&part != &texts.front()) {
            text += separator;
        }
        text += part;
    }
    return text;
}
