// SPDX-License-Identifier: MIT
#include "append.h"

#include "Unit1.h"
#include "boardtext.h"
#include "findcontrol.h"
#include "memo.h"
#include "table.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <vector>

namespace {

// Appends the search's square names until the list holds the given count of lines.
void fillTo(TMemo* list, int lines)
{
    for (int i = list->lineCount(); i < lines; ++i) {
        list->appendLine(squareName(1 + i % 8, 1 + (i / 8) % 8));
        QApplication::processEvents();
    }
}

// Microseconds of each of count lines appended from the given length of the list on,
// each with the events it posted handled, as a displayed placement handles them.
std::vector<double> appendTimes(TMemo* list, int from, int count)
{
    fillTo(list, from);
    QApplication::processEvents();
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
    TForm1 form;
    form.show();
    findControl<QCheckBox>(&form, "SuchCheckbox")->click();
    auto* list = findControl<TMemo>(&form, "Positionsliste");
    QApplication::processEvents();
    const std::vector<double> shortList = appendTimes(list, 1'000, 1'000);
    const std::vector<double> longList = appendTimes(list, 100'000, 1'000);
    printRow("a line appended at 1,000 lines, us", shortList, 0, "");
    printRow("a line appended at 100,000 lines, us (1,000)", longList, median(shortList), "<= 1.2");
}
