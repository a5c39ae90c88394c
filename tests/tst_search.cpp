// SPDX-License-Identifier: MIT
// The course of both searches and what the window shows of it, with the user acting
// in the window while it runs.
#include "Unit1.h"
#include "boardtext.h"
#include "dialoganswerer.h"
#include "formtest.h"
#include "memo.h"
#include "messagebox.h"
#include "programend.h"
#include "radiogroup.h"
#include "recordingform.h"
#include "stringgrid.h"
#include "trackbar.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <array>
#include <optional>

namespace {

// The letter is the row and the digit the column. The two differ in rows b, d, e, f and h.
const QString firstSolution = QStringLiteral("a1 b5 c8 d6 e3 f7 g2 h4");
const QString secondSolution = QStringLiteral("a1 b6 c8 d3 e7 f4 g2 h5");
// The text of the dialog shown at a solution; the handlers below use it to tell that dialog from
// the one reporting a conversion error.
const QString weitersuchen = QStringLiteral("Weitersuchen?");

} // namespace

// Runs whole searches in a RecordingForm and checks the steps, solutions, marks, list lines and
// counter they leave. The click on Start is synchronous, so a test first installs its
// beforePlacement hook and DialogAnswerer, then calls start(), which returns when the search has
// ended. To act in the middle, a test uses the hook, posts a queued call that waits for the search
// to handle messages, or acts while a dialog stands. Typing "stop" into the counter at a dialog
// ends the search at the next solution, where the conversion fails.
class SearchTest : public FormTest<RecordingForm>
{
    Q_OBJECT

private slots:
    void course_data();
    void course();
    void bothStrategiesAndARepeatReportTheSameCourse();
    void displayedSearch();
    void counterConversion_data();
    void counterConversion();
    void startClearsMarksLeftByAnError_data();
    void startClearsMarksLeftByAnError();
    void untickingDuringASearch();
    void startDuringASearchIsIgnored();
    void cancelEndsTheProgramAtOnce();
    void messagesAreHandledOnlyWithTheDisplay_data();
    void messagesAreHandledOnlyWithTheDisplay();
    void pauseIsReadAfterTheMessages();

private:
    // Index 0 selects the recursive strategy, 1 the iterative one. The click runs the whole
    // search, dialogs included, before it returns.
    void start(int strategy = 0)
    {
        find<TRadioGroup>("RadioGroup1")->setItemIndex(strategy);
        find<QPushButton>("StartButton")->click();
    }
    QString marks() { return ::marks(find<TStringGrid>("Spielfeld")); }
    QString counter() { return find<QLineEdit>("LoesungsnummerEdit")->text(); }
    void setCounter(const QString& text) { find<QLineEdit>("LoesungsnummerEdit")->setText(text); }
    int listLines() { return find<TMemo>("Positionsliste")->lineCount(); }
    QStringList listFirstLines(int count)
    {
        return find<TMemo>("Positionsliste")->toPlainText().split(u'\n').mid(0, count);
    }
};

void SearchTest::course_data()
{
    QTest::addColumn<int>("strategy");
    QTest::newRow("rekursiv") << 0;
    QTest::newRow("iterativ") << 1;
}

void SearchTest::course()
{
    QFETCH(int, strategy);
    DialogAnswerer answerer(QStringLiteral("OK"));
    start(strategy);

    const auto& steps = form()->steps;
    std::array<int, 8> placedPerRow{};
    // The placements not yet taken back, used as a stack. It proves that the search goes depth
    // first: a placement goes into the row after the last standing one, and a removal takes back
    // exactly the newest.
    std::vector<Step> standing;
    int placements = 0;
    int removals = 0;
    int firstSolutionAt = 0;
    for (const Step& step : steps) {
        switch (step.kind) {
        case Step::Placed:
            ++placements;
            ++placedPerRow[step.zeile - 1];
            QCOMPARE(step.zeile, int(standing.size()) + 1);
            standing.push_back(step);
            break;
        case Step::Removed:
            ++removals;
            QVERIFY(!standing.empty());
            QCOMPARE(step.zeile, standing.back().zeile);
            QCOMPARE(step.spalte, standing.back().spalte);
            standing.pop_back();
            break;
        case Step::Solution:
            QCOMPARE(int(standing.size()), 8);
            if (firstSolutionAt == 0) {
                firstSolutionAt = placements;
            }
            break;
        }
    }
    // The entries add up to the 2056 placements, and the last one equals the 92 solutions, since a
    // placement in row 8 completes one.
    QCOMPARE(placedPerRow, (std::array<int, 8>{8, 42, 140, 344, 568, 550, 312, 92}));
    QCOMPARE(placements, 2056);
    QCOMPARE(removals, 2056);
    QCOMPARE(firstSolutionAt, 113);

    QStringList opening;
    for (const Step& step : steps) {
        if (step.kind == Step::Placed && opening.size() < 12) {
            opening << squareName(step.zeile, step.spalte);
        }
    }
    // With e4 standing no square in row f is free, so e4 gives way to e8; that blocks row f as
    // well, so d2 moves on to d7.
    QCOMPARE(opening.join(u' '), QStringLiteral("a1 b3 c5 d2 e4 e8 d7 e2 f4 g6 e4 d8"));

    const auto& solutions = form()->solutions;
    QCOMPARE(int(solutions.size()), 92);
    QCOMPARE(answerer.answered(), 92);
    QCOMPARE(positions(solutions[0]), firstSolution);
    QCOMPARE(positions(solutions[1]), secondSolution);
    QCOMPARE(positions(solutions[2]), QStringLiteral("a1 b7 c4 d6 e8 f2 g5 h3"));
    QCOMPARE(positions(solutions[91]), QStringLiteral("a8 b4 c1 d3 e6 f2 g7 h5"));
    // Sorted without equal neighbours means strictly ascending, so no solution occurs twice.
    QVERIFY(std::is_sorted(solutions.begin(), solutions.end()));
    QVERIFY(std::adjacent_find(solutions.begin(), solutions.end()) == solutions.end());

    QCOMPARE(RecordingForm::board(), (Board{8, 8, 8, 8, 8, 8, 8, 8}));
    QCOMPARE(marks(), QString());
    QCOMPARE(counter(), QStringLiteral("92"));
    QVERIFY(find("LoesungsnummerEdit")->isVisible());
    QVERIFY(find("LoesungsLabel")->isVisible());
}

// The repeat starts where a complete search leaves the board: every entry at 8.
void SearchTest::bothStrategiesAndARepeatReportTheSameCourse()
{
    DialogAnswerer answerer(QStringLiteral("OK"));
    std::vector<std::vector<Step>> courses;
    for (const int strategy : {0, 1, 0}) {
        // Leaves just the coming search's steps in the vector, so that the three copies can be
        // compared whole.
        form()->steps.clear();
        start(strategy);
        courses.push_back(form()->steps);
    }
    QCOMPARE(courses[0].size(), size_t(2056 + 2056 + 92));
    QVERIFY(courses[1] == courses[0]);
    QVERIFY(courses[2] == courses[0]);
}

namespace {

// Whether the list shows its last line: scrolled to its end, the line inside its viewport.
bool newestLineShows(const TMemo* list)
{
    const QScrollBar* bar = list->verticalScrollBar();
    QTextCursor end(list->document());
    end.movePosition(QTextCursor::End);
    const QRect line = list->cursorRect(end);
    // A maximum of 0 means that all lines fit and nothing had to scroll, which would prove nothing
    // here. cursorRect() is in viewport coordinates, so it compares directly with the viewport's
    // rect.
    if (bar->maximum() == 0 || bar->value() != bar->maximum() ||
        !list->viewport()->rect().contains(line)) {
        qWarning("list scrolled to %d of %d; its last line at %d..%d of %d", bar->value(),
                 bar->maximum(), line.top(), line.bottom(), list->viewport()->height());
        return false;
    }
    return true;
}

} // namespace

void SearchTest::displayedSearch()
{
    auto* box = find<QCheckBox>("SuchCheckbox");
    box->click();
    QVERIFY(box->isChecked());
    for (const char* name : {"Positionsliste", "PositionenLabel", "TempoBar", "PauseLabel"}) {
        QVERIFY2(find(name)->isVisible(), name);
    }
    QCOMPARE(form()->focusWidget(), find("StartButton"));

    int dialogs = 0;
    int linesBefore = 0;
    DialogAnswerer answerer({}, [&](MessageBox* dialog) {
        if (dialogs++ == 0) {
            // On failure QCOMPARE leaves the function with a plain return, which a handler
            // returning a QString cannot contain. The inner lambda takes that return, and the
            // dialog is still answered, so the search goes on.
            [&] {
                QCOMPARE(dialog->text(), weitersuchen);
                // Counts from linesBefore because the second run adds to the list: its first
                // dialog comes at 2056 + 113 lines in all.
                QCOMPARE(listLines() - linesBefore, 113);
                QCOMPARE(marks(), firstSolution);
                QCOMPARE(counter(), QStringLiteral("1"));
                QVERIFY(find("LoesungsnummerEdit")->isVisible());
                QVERIFY(find("LoesungsLabel")->isVisible());
                QCOMPARE(form()->focusWidget(), find("SuchCheckbox"));
            }();
        }
        return QStringLiteral("OK");
    });
    start();
    QCOMPARE(listFirstLines(6), QStringList({"a1", "b3", "c5", "d2", "e4", "e8"}));
    QCOMPARE(listLines(), 2056);
    auto* list = find<TMemo>("Positionsliste");
    QVERIFY(newestLineShows(list));
    list->setFocus();
    // Undo typed by the user must not take back lines that the search wrote.
    for (int i = 0; i < 3; ++i) {
        QTest::keySequence(list, QKeySequence::Undo);
    }
    QCOMPARE(listLines(), 2056);
    QCOMPARE(marks(), QString());
    QCOMPARE(counter(), QStringLiteral("92"));

    // A second run counts from 0 again and lists below the first run's lines.
    dialogs = 0;
    linesBefore = listLines();
    start(1);
    QCOMPARE(answerer.answered(), 2 * 92);
    QCOMPARE(listLines(), 2 * 2056);
    QVERIFY(newestLineShows(list));
    QCOMPARE(counter(), QStringLiteral("92"));
}

void SearchTest::counterConversion_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("error");

    // A null text stands for what a row does not have: shown if the conversion fails, since the
    // solution dialog is then not reached, and error if it succeeds.
    const QString none;
    QTest::newRow("hexadecimal") << "$A"
                                 << "11" << none;
    QTest::newRow("wraps at the limit") << "2147483647"
                                        << "-2147483648" << none;
    QTest::newRow("blanks and sign") << "  +41"
                                     << "42" << none;
    // The dialog ends the message with a full stop that the text of EConvertError itself does not
    // have.
    QTest::newRow("word") << "abc" << none << "'abc' ist kein gültiger Integerwert.";
    QTest::newRow("empty") << "" << none << "'' ist kein gültiger Integerwert.";
    QTest::newRow("trailing blank") << "7 " << none << "'7 ' ist kein gültiger Integerwert.";
    // Shown as rich text, the message would lose its tags and have its entity replaced by a single
    // character.
    QTest::newRow("markup") << "<b>fett</b>&amp;" << none
                            << "'<b>fett</b>&amp;' ist kein gültiger Integerwert.";
    // Longer than Qt's default limit of an edit box, which would cut it.
    QTest::newRow("40,000 digits") << QString(40'000, u'0') + QStringLiteral("41") << "42" << none;
}

// The text is typed during the search, before its first solution. A valid one counts on;
// an invalid one ends the search at that solution, with its marks left on the board.
void SearchTest::counterConversion()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, error);

    form()->beforePlacement = [&](int placement) {
        // Placement 50 lies after Start has reset the counter and before the first solution at
        // placement 113, so it is this text that gets converted there.
        if (placement == 50) {
            setCounter(typed);
        }
    };
    QString counterAtDialog;
    QStringList errors;
    DialogAnswerer answerer({}, [&](MessageBox* dialog) {
        if (dialog->text() == weitersuchen) {
            counterAtDialog = counter();
            // A valid text lets the search go on, so this ends it at solution 2, with the one
            // error that such a row expects.
            setCounter(QStringLiteral("stop"));
        } else {
            // What the box shows, character for character.
            errors << dialog->textView()->document()->toRawText();
        }
        return QStringLiteral("OK");
    });
    start();

    QCOMPARE(counterAtDialog, shown);
    if (error.isEmpty()) {
        QCOMPARE(errors, QStringList{"'stop' ist kein gültiger Integerwert."});
        QCOMPARE(int(form()->solutions.size()), 2);
        return;
    }
    QCOMPARE(errors, QStringList{error});
    QCOMPARE(int(form()->solutions.size()), 1);
    QCOMPARE(form()->steps.back().kind, Step::Solution);
    QCOMPARE(marks(), firstSolution);
    QCOMPARE(positions(RecordingForm::board()), firstSolution);
    QCOMPARE(counter(), typed);
}

// Without the display, an error at the second solution leaves marks that the next
// search's first solution would otherwise show beside its own.
// The error comes at solution `stopAt`, whose marks it leaves; a Start that cleared only
// part of the board would show one of them beside the first solution's.
void SearchTest::startClearsMarksLeftByAnError_data()
{
    QTest::addColumn<int>("stopAt");
    QTest::addColumn<QString>("left");
    // Row h differs from the first solution (h5, not h4), but a1 and c8 are the same in both, so
    // marks left in columns 1 and 8 would go unseen.
    QTest::newRow("solution 2, another h") << 2 << secondSolution;
    // Here d1 and b8 lie in the outer columns, where the first solution has a1 and c8. Row h is
    // the same in both, which is why the other case is needed too.
    QTest::newRow("solution 12, column 1 and 8 elsewhere")
        << 12 << QStringLiteral("a2 b8 c6 d1 e3 f5 g7 h4");
}

void SearchTest::startClearsMarksLeftByAnError()
{
    QFETCH(int, stopAt);
    QFETCH(QString, left);
    QString marksAtFirstDialog;
    DialogAnswerer answerer({}, [&](MessageBox* dialog) {
        if (dialog->text() == weitersuchen) {
            if (counter() == QStringLiteral("1")) {
                marksAtFirstDialog = marks();
            }
            // The text must be typed one dialog earlier: for stopAt 12 it is entered while the
            // counter reads 11 and fails when solution 12 converts it.
            if (counter() == QString::number(stopAt - 1)) {
                setCounter(QStringLiteral("stop"));
            }
        }
        return QStringLiteral("OK");
    });
    start();
    QCOMPARE(marks(), left);

    marksAtFirstDialog.clear();
    start();
    QCOMPARE(marksAtFirstDialog, firstSolution);
    QCOMPARE(marks(), left);
    // Index 0 holds the labels, which clearing the marks must leave alone. The first index is the
    // column, with 3 at the top; the second is the row, with c at the left.
    QCOMPARE(find<TStringGrid>("Spielfeld")->cell(3, 0), QStringLiteral("3"));
    QCOMPARE(find<TStringGrid>("Spielfeld")->cell(0, 3), QStringLiteral("c"));
}

// Unticking takes effect at once on the list; the placement during which it happened
// still lists its line, and no later placement is shown.
void SearchTest::untickingDuringASearch()
{
    auto* box = find<QCheckBox>("SuchCheckbox");
    box->click();
    int marksWritten = 0;
    connect(find<TStringGrid>("Spielfeld")->model(), &QAbstractItemModel::dataChanged, this,
            [&](const QModelIndex& index) {
                // Counts marks as they are written, since one that is removed again would not show
                // in a later look at the board.
                marksWritten += index.data().toString() == QLatin1String("O") ? 1 : 0;
            });
    QString line20;
    form()->beforePlacement = [&](int placement) {
        if (placement == 20) {
            // steps already holds placement 20 here, so this is the square whose line that
            // placement still lists.
            const Step& step = form()->steps.back();
            line20 = squareName(step.zeile, step.spalte);
            // Queued, so that the click arrives when placement 20 handles its messages, between
            // this hook and its list line.
            QMetaObject::invokeMethod(
                box, [box] { box->click(); }, Qt::QueuedConnection);
        } else if (placement == 21) {
            // With the inner lambda a failed check skips just the checks, not the reset of
            // marksWritten after it.
            [&] {
                QVERIFY(!box->isChecked());
                for (const char* name :
                     {"Positionsliste", "PositionenLabel", "TempoBar", "PauseLabel"}) {
                    QVERIFY2(!find(name)->isVisible(), name);
                }
                // Unticking emptied the list of its 19 lines before placement 20 added its own.
                QCOMPARE(listFirstLines(2), QStringList{line20});
                QCOMPARE(form()->focusWidget(), find("StartButton"));
            }();
            marksWritten = 0;
        } else if (placement == 113) {
            QCOMPARE(marksWritten, 0);
        }
    };
    DialogAnswerer answerer({}, [&](MessageBox* dialog) {
        if (dialog->text() == weitersuchen) {
            setCounter(QStringLiteral("stop"));
        }
        return QStringLiteral("OK");
    });
    start();
    QCOMPARE(int(form()->solutions.size()), 2);
    QCOMPARE(listLines(), 1);

    box->click();
    QVERIFY(find("Positionsliste")->isVisible());
    QCOMPARE(listFirstLines(2), QStringList{line20});
}

// A nested search would reset the counter and disturb the course.
void SearchTest::startDuringASearchIsIgnored()
{
    find<QCheckBox>("SuchCheckbox")->click();
    form()->beforePlacement = [&](int placement) {
        // Holds at placements 30, 530, 1030, 1530 and 2030: five clicks, from before the first
        // solution until shortly before the end.
        if (placement % 500 == 30) {
            QMetaObject::invokeMethod(
                find<QPushButton>("StartButton"),
                [this] { find<QPushButton>("StartButton")->click(); }, Qt::QueuedConnection);
        }
    };
    DialogAnswerer answerer(QStringLiteral("OK"));
    start();
    QCOMPARE(form()->placements(), 2056);
    QCOMPARE(int(form()->solutions.size()), 92);
    QCOMPARE(counter(), QStringLiteral("92"));
    QCOMPARE(listLines(), 2056);
}

void SearchTest::cancelEndsTheProgramAtOnce()
{
    DialogAnswerer answerer(QStringLiteral("Abbrechen"));
    const std::optional<int> exitCode = endOf([this] { form()->StartButtonClick(form()); });
    // An empty optional is unequal to one that holds 0, so an exit code must really have been
    // returned.
    QCOMPARE(exitCode, std::optional<int>(0));
    QCOMPARE(answerer.answered(), 1);
    // Nothing of the search ran after the dialog: no removal, and the solution stands.
    QCOMPARE(form()->steps.back().kind, Step::Solution);
    QCOMPARE(marks(), firstSolution);
    QCOMPARE(counter(), QStringLiteral("1"));
}

void SearchTest::messagesAreHandledOnlyWithTheDisplay_data()
{
    QTest::addColumn<bool>("display");
    QTest::newRow("display on") << true;
    QTest::newRow("display off") << false;
}

// An event posted before Start reaches its receiver during the first 113 placements only
// when the display is on; without it the search handles no messages up to its dialog.
void SearchTest::messagesAreHandledOnlyWithTheDisplay()
{
    QFETCH(bool, display);
    if (display) {
        find<QCheckBox>("SuchCheckbox")->click();
    }
    bool delivered = false;
    QMetaObject::invokeMethod(
        this, [&delivered] { delivered = true; }, Qt::QueuedConnection);
    // A copy taken at placement 113, because the dialog that follows handles messages too and may
    // set delivered even without the display.
    bool deliveredBeforeTheSolution = false;
    form()->beforePlacement = [&](int placement) {
        if (placement == 113) {
            deliveredBeforeTheSolution = delivered;
        }
    };
    DialogAnswerer answerer({}, [&](MessageBox*) {
        setCounter(QStringLiteral("stop"));
        return QStringLiteral("OK");
    });
    start();
    QCOMPARE(deliveredBeforeTheSolution, display);
}

// A pause set while a placement handles its messages holds for that same placement.
void SearchTest::pauseIsReadAfterTheMessages()
{
    find<QCheckBox>("SuchCheckbox")->click();
    auto* bar = find<TTrackBar>("TempoBar");
    form()->beforePlacement = [&](int placement) {
        // Placement 5 sets 40 and placement 6 sets 0 again, so that one placement is slow. If the
        // bar were read before the messages, placement 5 would still use the old value, and its
        // time, at index 4 below, would not have to reach 40 ms.
        if (placement == 5 || placement == 6) {
            const int pause = placement == 5 ? 40 : 0;
            QMetaObject::invokeMethod(
                bar, [bar, pause] { bar->setValue(pause); }, Qt::QueuedConnection);
        }
    };
    DialogAnswerer answerer({}, [&](MessageBox*) {
        setCounter(QStringLiteral("stop"));
        return QStringLiteral("OK");
    });
    start();
    QVERIFY2(form()->placementMilliseconds[4] >= 40,
             qPrintable(QString::number(form()->placementMilliseconds[4])));
    QCOMPARE(bar->value(), 0);
}

QTEST_MAIN(SearchTest)
#include "tst_search.moc"
