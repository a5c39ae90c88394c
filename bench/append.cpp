// SPDX-License-Identifier: MIT
#include "append.h"

#include "Unit1.h"
#include "boardtext.h"
#include "findcontrol.h"
#include "instructions.h"
#include "memo.h"
#include "table.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int measuredLines = 1'000;

// The window with the display on, and its list.
struct ShownList
{
    ShownList()
    {
        form.show();
        findControl<QCheckBox>(&form, "SuchCheckbox")->click();
        list = findControl<TMemo>(&form, "Positionsliste");
        QApplication::processEvents();
    }
    TForm1 form;
    TMemo* list;
};

// Appends the search's square names until the list holds the given count of lines, each
// with the events it posted handled, as a displayed placement handles them.
void fillTo(TMemo* list, int lines)
{
    for (int i = list->lineCount(); i < lines; ++i) {
        list->appendLine(squareName(1 + i % 8, 1 + (i / 8) % 8));
        QApplication::processEvents();
    }
}

// Microseconds of each of count lines appended, as fillTo appends them. Never inlined:
// callgrind counts the instructions inside it alone.
[[gnu::noinline]] std::vector<double> appendTimes(TMemo* list, int count)
{
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        QElapsedTimer timer;
        timer.start();
        list->appendLine(squareName(1 + i % 8, 1 + (i / 8) % 8));
        QApplication::processEvents();
        times.push_back(double(timer.nsecsElapsed()) / 1e3);
    }
    return times;
}

} // namespace

void benchAppend()
{
    ShownList shown;
    fillTo(shown.list, 1'000);
    const std::vector<double> shortList = appendTimes(shown.list, measuredLines);
    fillTo(shown.list, 100'000);
    const std::vector<double> longList = appendTimes(shown.list, measuredLines);
    printRow("a line appended at 1,000 lines, us", shortList, 0, "");
    printRow("a line appended at 100,000 lines, us (1,000)", longList, median(shortList), "<= 1.2");
}

int appendChild(int argc, char* argv[], const char* lines)
{
    QApplication app(argc, argv);
    ShownList shown;
    fillTo(shown.list, std::atoi(lines));
    appendTimes(shown.list, measuredLines);
    return 0;
}

void benchAppendInstructions(const char* self)
{
    std::vector<double> perLine;
    for (const char* lines : {"1000", "100000"}) {
        const std::vector<double> totals =
            countInstructions({"--toggle-collect=*appendTimes*"}, {self, "--append-child", lines});
        if (totals.size() != 1 || totals.front() <= 0) {
            printRow("not measured: valgrind missing or failed", {}, 0, "");
            return;
        }
        perLine.push_back(totals.front() / 1e3 / measuredLines);
    }
    printRow("a line appended at 1,000 lines, k instructions", {perLine[0]}, 0, "");
    printRow("the same at 100,000 lines (1,000)", {perLine[1]}, perLine[0], "<= 1.2");
}
