// SPDX-License-Identifier: MIT
// A user who does everything at once: while a displayed search runs at pause 0, a seeded
// stream of user actions arrives whenever the window handles messages. Whatever happens,
// the program must not crash or hang; where the counter only ever held numbers, the 92
// solutions are shown in their order; where a non-number was typed before a solution,
// the conversion error is shown once and the search stops there.
//
// The seeds come from USER_CHAOS_SEEDS ("first-last", default 0-29); one seed replays
// with USER_CHAOS_SEEDS=17-17, or as the test row: tst_userchaos randomUser:seed_17.
#include "boardtext.h"
#include "dialoganswerer.h"
#include "findcontrol.h"
#include "memo.h"
#include "messagebox.h"
#include "radiogroup.h"
#include "recordingform.h"
#include "stringgrid.h"
#include "trackbar.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <random>

namespace {

const QString weitersuchen = QStringLiteral("Weitersuchen?");

// The 92 solutions as a search without any user action shows them.
QStringList referenceSolutions()
{
    RecordingForm form;
    DialogAnswerer answerer(QStringLiteral("OK"));
    findControl<QPushButton>(&form, "StartButton")->click();
    QStringList solutions;
    for (const Board& board : form.solutions) {
        solutions << positions(board);
    }
    return solutions;
}

} // namespace

class UserChaosTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void randomUser_data();
    void randomUser();
    void cleanupTestCase();

private:
    QStringList reference_;
    int totalActions_ = 0;
    int seeds_ = 0;
};

void UserChaosTest::initTestCase()
{
    reference_ = referenceSolutions();
    QCOMPARE(reference_.size(), 92);
}

void UserChaosTest::randomUser_data()
{
    QTest::addColumn<unsigned>("seed");
    const QString range = qEnvironmentVariable("USER_CHAOS_SEEDS", QStringLiteral("0-29"));
    const QStringList bounds = range.split(u'-');
    QVERIFY2(bounds.size() == 2, "USER_CHAOS_SEEDS must read first-last");
    for (unsigned seed = bounds[0].toUInt(); seed <= bounds[1].toUInt(); ++seed) {
        QTest::addRow("seed_%u", seed) << seed;
    }
}

void UserChaosTest::randomUser()
{
    QFETCH(unsigned, seed);
    std::mt19937 random(seed);
    const auto chance = [&](unsigned percent) { return random() % 100 < percent; };
    const bool mayTypeNonNumbers = seed % 4 == 3;

    RecordingForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* box = findControl<QCheckBox>(&form, "SuchCheckbox");
    auto* bar = findControl<TTrackBar>(&form, "TempoBar");
    auto* start = findControl<QPushButton>(&form, "StartButton");
    auto* counter = findControl<QLineEdit>(&form, "LoesungsnummerEdit");
    auto* list = findControl<TMemo>(&form, "Positionsliste");
    auto* grid = findControl<TStringGrid>(&form, "Spielfeld");
    const QList<QRadioButton*> strategies = form.findChildren<QRadioButton*>();
    box->click();

    int actions = 0;
    int shownBeforeNonNumber = -1;
    QStringList shown;
    QStringList errors;

    const auto act = [&] {
        if (QApplication::activeModalWidget() != nullptr) {
            return; // the dialog lets nothing reach the main window
        }
        ++actions;
        switch (random() % 9) {
        case 0:
            if (chance(20)) {
                box->click(); // rare: from the next placement on, nothing more arrives
            }
            break;
        case 1:
            bar->setValue(int(random() % 3));
            break;
        case 2:
            strategies[int(random() % 2)]->click();
            break;
        case 3:
            start->click();
            break;
        case 4:
            if (chance(25)) {
                QTest::keyClick(list, Qt::Key_Return);
            } else {
                QTest::keyClicks(list, QStringList{"x", "7", " ", "a1"}[int(random() % 4)]);
            }
            break;
        case 5:
            if (shownBeforeNonNumber < 0) {
                counter->selectAll();
                QTest::keyClicks(counter, QString::number(random() % 10000));
            }
            break;
        case 6:
            if (mayTypeNonNumbers && shownBeforeNonNumber < 0 && chance(60)) {
                // After the number, wherever the cursor stood: a sign before it is a number.
                QTest::keyClick(counter, Qt::Key_End);
                QTest::keyClicks(counter, QStringList{"q", "#", ".", " ", "-"}[int(random() % 5)]);
                shownBeforeNonNumber = int(shown.size());
            }
            break;
        case 7:
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              QPoint(int(random() % 280), int(random() % 280)));
            break;
        case 8: {
            // The window has the keyboard back after each dialog. Space in the counter
            // would type a non-number, which is action 6's.
            QWidget* target =
                QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &form;
            const bool space = !chance(90) && target != counter;
            QTest::keyClick(target, space ? Qt::Key_Space : Qt::Key_Tab);
            break;
        }
        }
    };
    form.beforePlacement = [&](int) {
        if (box->isChecked() && chance(10)) {
            QMetaObject::invokeMethod(&form, act, Qt::QueuedConnection);
        }
    };
    DialogAnswerer answerer({}, [&](MessageBox* dialog) {
        if (dialog->text() == weitersuchen) {
            shown << marks(grid);
        } else {
            errors << dialog->text();
        }
        return QStringLiteral("OK");
    });
    start->click();
    QCoreApplication::processEvents(); // actions still queued arrive now, after the search

    totalActions_ += actions;
    ++seeds_;
    qInfo("seed %u: %d actions, %d solutions shown, %d errors", seed, actions, int(shown.size()),
          int(errors.size()));

    if (shownBeforeNonNumber >= 0 && shownBeforeNonNumber < 92) {
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors[0],
                 QStringLiteral("'%1' ist kein gültiger Integerwert.").arg(counter->text()));
        QCOMPARE(int(shown.size()), shownBeforeNonNumber);
        QCOMPARE(shown, reference_.mid(0, shownBeforeNonNumber));
        QCOMPARE(marks(grid), reference_[shownBeforeNonNumber]);
        QCOMPARE(form.steps.back().kind, Step::Solution);
    } else {
        QCOMPARE(errors, QStringList());
        QCOMPARE(shown, reference_);
        QCOMPARE(marks(grid), QString());
        QCOMPARE(RecordingForm::board(), (Board{8, 8, 8, 8, 8, 8, 8, 8}));
        QCOMPARE(form.placements(), 2056);
    }
}

void UserChaosTest::cleanupTestCase()
{
    qInfo("%d seeds, %d user actions in all", seeds_, totalActions_);
}

QTEST_MAIN(UserChaosTest)
#include "tst_userchaos.moc"
