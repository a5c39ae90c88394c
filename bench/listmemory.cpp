// SPDX-License-Identifier: MIT
#include "listmemory.h"

#include "Unit1.h"
#include "boardtext.h"
#include "child.h"
#include "dialoganswerer.h"
#include "findcontrol.h"
#include "table.h"

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace {

constexpr int runs = 10;
// The lines one run adds to the list; ten runs give the divisor 10 * 2056 = 20,560.
constexpr int linesPerRun = 2056;

double residentBytes()
{
    // Pending events are handled and freed heap pages handed back to the kernel first, so that the
    // difference of two readings shows what is still held.
    QApplication::processEvents();
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    double size = 0;
    double resident = 0;
    // The first two fields are total and resident size in pages: 5000 resident pages of 4096 bytes
    // give 20,480,000.
    statm >> size >> resident;
    return resident * double(sysconf(_SC_PAGESIZE));
}

// The list's lines of one run, from the search alone.
void placements(int zeile, QStringList& lines)
{
    for (int spalte = 1; spalte <= 8; ++spalte) {
        if (platzFrei(zeile, spalte)) {
            lines << squareName(zeile, spalte);
            // Row 8 ends the recursion; a free square there is listed like the others.
            if (zeile < 8) {
                placements(zeile + 1, lines);
            }
        }
    }
}

double oursPerLine()
{
    TForm1 form;
    form.show();
    findControl<QCheckBox>(&form, "SuchCheckbox")->click();
    auto* start = findControl<QPushButton>(&form, "StartButton");
    DialogAnswerer answerer(QStringLiteral("OK"));
    // Read with the window shown and the display on, so that only what the runs add is counted.
    const double before = residentBytes();
    for (int i = 0; i < runs; ++i) {
        start->click();
    }
    return (residentBytes() - before) / (runs * linesPerRun);
}

// The same list as a stock widget: size, font and wrapping as the layout gives them.
double stockPerLine()
{
    QStringList lines;
    // Built before the first reading, so the strings themselves do not count.
    placements(1, lines);
    QPlainTextEdit list;
    list.setGeometry(376, 80, 57, 433);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(24);
    list.setFont(font);
    list.show();
    const double before = residentBytes();
    for (int i = 0; i < runs; ++i) {
        for (const QString& line : lines) {
            list.appendPlainText(line);
            // Lets the list lay out and paint after each line, as it grows.
            QApplication::processEvents();
        }
    }
    return (residentBytes() - before) / (runs * linesPerRun);
}

} // namespace

int listMemoryChild(int argc, char* argv[], const char* which)
{
    QApplication app(argc, argv);
    const double perLine = std::strcmp(which, "ours") == 0 ? oursPerLine() : stockPerLine();
    // The one line that runChild reads; the flush sends it off at once.
    std::printf("%.1f\n", perLine);
    std::fflush(stdout);
    return 0;
}

void benchListMemory(const char* self, int count)
{
    std::vector<double> ours, stock;
    for (int i = 0; i < count; ++i) {
        // strtod stops at the newline that the answer still carries.
        ours.push_back(std::strtod(runChild(self, "--list-child", "ours").line.c_str(), nullptr));
        stock.push_back(std::strtod(runChild(self, "--list-child", "stock").line.c_str(), nullptr));
    }
    printRow("list, resident bytes per line (stock list)", ours, median(stock), "<= 200 B");
}
