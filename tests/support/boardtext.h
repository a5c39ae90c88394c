// SPDX-License-Identifier: MIT
// The board in the notation the window shows: a square is its row letter and column
// number ("a1"), and the marked squares of the grid are listed row by row.
#pragma once

#include "stringgrid.h"

#include <QString>
#include <QStringList>

inline QString squareName(int row, int col)
{
    return QChar(u'a' + row - 1) + QString::number(col);
}

// The squares marked with a queen, row by row; any other text is shown after a '='.
inline QString marks(const TStringGrid* grid)
{
    QStringList names;
    for (int row = 1; row <= 8; ++row) {
        for (int col = 1; col <= 8; ++col) {
            const QString text = grid->cell(col, row);
            if (!text.isEmpty()) {
                names << (text == u"O" ? squareName(row, col) : squareName(row, col) + u'=' + text);
            }
        }
    }
    return names.join(u' ');
}
