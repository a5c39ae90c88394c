// SPDX-License-Identifier: MIT
#include "search.h"

#include "Unit1.h"
#include "boardtext.h"
#include "dialoganswerer.h"
#include "findcontrol.h"
#include "table.h"
#include "trackbar.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <memory>
#include <utility>

namespace {

using Clock = QElapsedTimer;

// The window, with the time spent in its placements added up.
class TimedForm : public TForm1
{
public:
    qint64 placementNanoseconds = 0;
    int placements = 0;
    // The squares in the order they were placed in the last run, which naiveMicrosecondsPerStep
    // replays so that both sides do the same steps.
    std::vector<std::pair<int, int>> course;

    // The search reaches this override through the virtual call. The elapsed time is read before
    // the square is recorded, so the growth of course counts in the whole run's time but not in
    // the placements'.
    void setzeDame(int zeile, int spalte) override
    {
        Clock clock;
        clock.start();
        TForm1::setzeDame(zeile, spalte);
        placementNanoseconds += clock.nsecsElapsed();
        ++placements;
        course.emplace_back(zeile, spalte);
    }

    template <class Control> Control* control(const char* name)
    {
        return findControl<Control>(this, name);
    }
    void setDisplay(bool on)
    {
        // A click toggles the box and runs its handlers as a user's click would, so it is made
        // only when the state differs.
        if (control<QCheckBox>("SuchCheckbox")->isChecked() != on) {
            control<QCheckBox>("SuchCheckbox")->click();
        }
    }
    // A complete run with every dialog answered at once; its time in milliseconds. Never
    // inlined: a count of instructions is taken per call (instructions.h).
    [[gnu::noinline]] double run()
    {
        // The same window can run several times, as in benchGrowth; without the reset the figures
        // would add up over the runs.
        placementNanoseconds = 0;
        placements = 0;
        course.clear();
        // The whole search, dialogs included, runs inside click(), so the answerer must exist
        // before it and outlive it.
        DialogAnswerer answerer(QStringLiteral("OK"));
        Clock clock;
        clock.start();
        control<QPushButton>("StartButton")->click();
        return double(clock.nsecsElapsed()) / 1e6;
    }
};

std::unique_ptr<TimedForm> shownForm()
{
    auto form = std::make_unique<TimedForm>();
    form->show();
    // Handles the events of showing the window now, so that they do not fall into the first
    // measurement.
    QApplication::processEvents();
    return form;
}

// What one displayed placement must do, with stock widgets and nothing more: set a
// cell, repaint the grid, handle pending messages, append a line to a visible list.
double naiveMicrosecondsPerStep(const std::vector<std::pair<int, int>>& course)
{
    QWidget window;
    window.setGeometry(202, 230, 490, 554);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(24);
    window.setFont(font);
    // Squares are numbered from 1 to 8, so 9 rows and columns let them serve as indices directly.
    // Declared after their parent, the grid and the list are destroyed before it, and the window
    // does not delete them a second time.
    QTableWidget grid(9, 9, &window);
    grid.setGeometry(40, 88, 289, 289);
    QPlainTextEdit list(&window);
    list.setGeometry(376, 80, 57, 433);
    window.show();
    QApplication::processEvents();

    Clock clock;
    clock.start();
    for (const auto& [zeile, spalte] : course) {
        auto* item = new QTableWidgetItem(QStringLiteral("O"));
        // The grid takes ownership of the item and deletes the one it replaces in that cell.
        grid.setItem(zeile, spalte, item);
        // repaint() paints at once, where update() would only schedule a paint that could be
        // merged with others.
        grid.repaint();
        QApplication::processEvents();
        list.appendPlainText(squareName(zeile, spalte));
    }
    return double(clock.nsecsElapsed()) / 1e3 / double(course.size());
}

// The search alone: the board and the attack test, without any window.
int bareSearch(int zeile)
{
    int solutions = 0;
    for (int spalte = 1; spalte <= 8; ++spalte) {
        if (platzFrei(zeile, spalte)) {
            solutions += zeile == 8 ? 1 : bareSearch(zeile + 1);
        }
    }
    return solutions;
}

} // namespace

void benchWatching(int runs)
{
    std::vector<double> ours, wholeRun, naive;
    for (int i = 0; i < runs; ++i) {
        // A new window for each run starts with a fresh list, so earlier runs do not weigh on
        // later ones.
        auto form = shownForm();
        form->setDisplay(true);
        const double milliseconds = form->run();
        ours.push_back(double(form->placementNanoseconds) / 1e3 / form->placements);
        wholeRun.push_back(milliseconds * 1e3 / form->placements);
        // Must follow run(), which fills the course replayed here.
        naive.push_back(naiveMicrosecondsPerStep(form->course));
    }
    const double baseline = median(naive);
    printRow("displayed placement, us (naive step)", ours, baseline, "<= 0.5, <= 70 us");
    printRow("whole displayed run per placement, us", wholeRun, baseline, "(dialogs included)");
}

void benchGrowth(int runs)
{
    // One window serves all runs, unlike in benchWatching: the list is meant to keep growing, so
    // that a cost rising with its length shows in the last run.
    auto form = shownForm();
    form->setDisplay(true);
    std::vector<double> times;
    std::vector<double> placements;
    for (int i = 0; i < runs; ++i) {
        times.push_back(form->run());
        placements.push_back(double(form->placementNanoseconds) / 1e6);
    }
    printSeries("displayed runs in one process, ms:", times, 0);
    printSeries("  of which placements, ms:", placements, 0);
    printRow("last run, ms (first run)", {times.back()}, times.front(), "<= 1.05");
}

void benchWithoutDisplay(int runs)
{
    std::vector<double> window, bare;
    for (int i = 0; i < runs; ++i) {
        auto form = shownForm();
        // The eight queens problem has 92 solutions, so this is the time per solution, the same
        // unit as the bare search below. The display is left as a new window has it.
        window.push_back(form->run() * 1e3 / 92);
        Clock clock;
        clock.start();
        const int solutions = bareSearch(1);
        bare.push_back(double(clock.nsecsElapsed()) / 1e3 / solutions);
    }
    printRow("run without display, us per solution (bare)", window, median(bare), "floor");
    printRow("bare search, us per solution", bare, 0, "");
}

void benchPause()
{
    auto form = shownForm();
    form->setDisplay(true);
    auto* bar = form->control<TTrackBar>("TempoBar");
    // Places queens directly, without a search, walking the squares in turn: i = 0 gives (1, 1), i
    // = 8 gives (1, 2), and after 64 it starts over. The median keeps single slow placements out
    // of the result.
    const auto perPlacement = [&](int pause, int count) {
        bar->setValue(pause);
        std::vector<double> times;
        for (int i = 0; i < count; ++i) {
            Clock clock;
            clock.start();
            form->setzeDame(1 + i % 8, 1 + (i / 8) % 8);
            times.push_back(double(clock.nsecsElapsed()) / 1e6);
        }
        return median(times);
    };
    // The cost of a placement without pause is taken off each figure below, leaving the pause
    // alone: 10.3 ms measured less 0.3 ms gives 10 ms.
    const double none = perPlacement(0, 200);
    // Longer pauses get fewer repeats to bound the waiting: 200 times 1 ms, 50 times 10 ms, 11
    // times 100 ms. The first pair names its type because the list's element type is deduced from
    // it.
    for (const auto& [pause, count] : {std::pair{1, 200}, {10, 50}, {100, 11}}) {
        const double measured = perPlacement(pause, count) - none;
        printRow("pause " + std::to_string(pause) + " ms: measured pause, ms (requested)",
                 {measured}, pause, "within 1 ms");
    }
}
