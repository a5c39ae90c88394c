// SPDX-License-Identifier: MIT
// A main window that records the course of a search: every call of the display
// operations, before it runs, and the board at each solution.
#pragma once

#include "Unit1.h"
#include "boardtext.h"

#include <QElapsedTimer>
#include <QString>
#include <algorithm>
#include <array>
#include <functional>
#include <vector>

using Board = std::array<int, 8>;

struct Step
{
    enum Kind { Placed, Removed, Solution } kind;
    int zeile;
    int spalte;
    bool operator==(const Step&) const = default;
};

// Records the display operations before they run; beforePlacement is called with the
// number of each placement, counted from 1, before it runs.
class RecordingForm : public TForm1
{
public:
    std::vector<Step> steps;
    std::vector<Board> solutions;
    std::vector<qint64> placementMilliseconds;
    std::function<void(int)> beforePlacement;

    void setzeDame(int zeile, int spalte) override
    {
        steps.push_back({Step::Placed, zeile, spalte});
        ++placements_;
        if (beforePlacement) {
            beforePlacement(placements_);
        }
        QElapsedTimer timer;
        timer.start();
        TForm1::setzeDame(zeile, spalte);
        placementMilliseconds.push_back(timer.elapsed());
    }
    void entferneDame(int zeile, int spalte) override
    {
        steps.push_back({Step::Removed, zeile, spalte});
        TForm1::entferneDame(zeile, spalte);
    }
    void zeigeLoesung() override
    {
        solutions.push_back(board());
        steps.push_back({Step::Solution, 0, 0});
        TForm1::zeigeLoesung();
    }

    int placements() const { return placements_; }
    static Board board()
    {
        Board columns{};
        for (int row = 1; row <= 8; ++row) {
            columns[row - 1] = Damen[row];
        }
        return columns;
    }

private:
    int placements_ = 0;
};

inline QString positions(const Board& board)
{
    QStringList names;
    for (int row = 1; row <= 8; ++row) {
        names << squareName(row, board[row - 1]);
    }
    return names.join(u' ');
}
