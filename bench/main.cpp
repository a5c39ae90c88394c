// SPDX-License-Identifier: MIT
// Benchmarks of the program: each prints its figures with the median of repeated runs
// and the ratio to a baseline measured in the same run. Nothing here asserts a time.
//
//   achtdamen_bench            start-up and the search figures, on the current platform
//   achtdamen_bench startup    start-up only
//   achtdamen_bench search     the search figures only
//   achtdamen_bench watching [N]  the displayed search only, N runs (5)
//   achtdamen_bench list       the list's memory only
//   achtdamen_bench append     a line appended to a short and to a long list only
//   achtdamen_bench paste      long pastes into the list, typing after them and the error
//                              box for a huge text
//   achtdamen_bench typing     typing after a long paste only
//   achtdamen_bench growth N   N displayed runs in one process only
//   achtdamen_bench instructions [N]  the same, N runs (10), and a line appended, counted
//                              in instructions under valgrind
#include "append.h"
#include "instructions.h"
#include "listmemory.h"
#include "paste.h"
#include "search.h"
#include "startup.h"
#include "table.h"

#include <QApplication>
#include <algorithm>
#include <cstdlib>
#include <cstring>

int main(int argc, char* argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--startup-child") == 0) {
        return startupChild(argc, argv, argv[2]);
    }
    if (argc == 3 && std::strcmp(argv[1], "--list-child") == 0) {
        return listMemoryChild(argc, argv, argv[2]);
    }
    if (argc == 3 && std::strcmp(argv[1], "--append-child") == 0) {
        return appendChild(argc, argv, argv[2]);
    }
    const char* mode = argc >= 2 ? argv[1] : "";
    if (argc == 1 || std::strcmp(mode, "startup") == 0) {
        const QByteArray platform =
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("xcb") : qgetenv("QT_QPA_PLATFORM");
        printHeader("Start-up (baseline: a bare Qt window with the same controls)");
        benchStartup(argv[0], platform.constData(), 11);
        if (argc > 1) {
            return 0;
        }
    }

    const char* const counted = "Counted in instructions under valgrind's callgrind: displayed runs"
                                " in one process, a line appended (baseline: in brackets)";
    if (std::strcmp(mode, "instructions") == 0) {
        printHeader(counted);
        benchInstructions(argv[0], argc == 3 ? std::max(2, std::atoi(argv[2])) : 10);
        benchAppendInstructions(argv[0]);
        return 0;
    }
    if (std::strcmp(mode, "list") == 0) {
        printHeader("The list's memory: ten displayed runs, 20,560 lines (baseline: stock list)");
        benchListMemory(argv[0], 3);
        return 0;
    }

    QApplication app(argc, argv);
    if (std::strcmp(mode, "growth") == 0 && argc == 3) {
        benchGrowth(std::atoi(argv[2]));
        return 0;
    }
    if (std::strcmp(mode, "append") == 0) {
        printHeader("Appending a line to the displayed list (baseline: at 1,000 lines)");
        benchAppend();
        return 0;
    }
    if (std::strcmp(mode, "typing") == 0) {
        printHeader(
            "Typing after a long paste (baseline: stock list, same size, font and wrapping)");
        benchTyping();
        return 0;
    }
    if (std::strcmp(mode, "watching") == 0) {
        printHeader("Watching the search at pause 0 (baseline: the naive step with stock widgets)");
        benchWatching(argc == 3 ? std::max(1, std::atoi(argv[2])) : 5);
        return 0;
    }
    const bool pasteOnly = std::strcmp(mode, "paste") == 0;
    if (pasteOnly || argc == 1) {
        printHeader("Long texts: pastes into the list (baseline: stock list, same size and font),"
                    " the error box (baseline: a short text)");
        benchPaste(3);
        benchTyping();
        benchErrorBox(3);
        if (pasteOnly) {
            return 0;
        }
    }
    printHeader("Watching the search at pause 0 (baseline: the naive step with stock widgets)");
    benchWatching(5);
    printHeader("Growth: ten displayed runs in one process, the list growing to 20,560 lines");
    benchGrowth(10);
    printHeader("Appending a line to the displayed list (baseline: at 1,000 lines)");
    benchAppend();
    printHeader(counted);
    benchInstructions(argv[0], 10);
    benchAppendInstructions(argv[0]);
    printHeader("The list's memory: ten displayed runs, 20,560 lines (baseline: stock list)");
    benchListMemory(argv[0], 3);
    printHeader("The search without display (baseline: the bare search, no window)");
    benchWithoutDisplay(5);
    printHeader("The pause (baseline: the pause requested)");
    benchPause();
    return 0;
}
