// Benchmarks of the program: each prints its figures with the median of repeated runs
// and the ratio to a baseline measured in the same run. Nothing here asserts a time.
//
//   achtdamen_bench            start-up and the search figures, on the current platform
//   achtdamen_bench startup    start-up only
//   achtdamen_bench search     the search figures only
#include "search.h"
#include "startup.h"
#include "table.h"

#include <QApplication>
#include <cstring>

int main(int argc, char* argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--startup-child") == 0) {
        return startupChild(argc, argv, argv[2]);
    }
    const bool startupOnly = argc == 2 && std::strcmp(argv[1], "startup") == 0;
    const bool startup = !(argc == 2 && std::strcmp(argv[1], "search") == 0);
    const QByteArray platform =
        qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("xcb") : qgetenv("QT_QPA_PLATFORM");

    if (startup) {
        printHeader("Start-up (baseline: a bare Qt window with the same controls)");
        benchStartup(argv[0], platform.constData(), 11);
    }
    if (startupOnly) {
        return 0;
    }

    QApplication app(argc, argv);
    printHeader("Watching the search at pause 0 (baseline: the naive step with stock widgets)");
    benchWatching(5);
    printHeader("Growth: ten displayed runs in one process, the list growing to 20,560 lines");
    benchGrowth(10);
    printHeader("The search without display (baseline: the bare search, no window)");
    benchWithoutDisplay(5);
    printHeader("The pause (baseline: the pause requested)");
    benchPause();
    return 0;
}
