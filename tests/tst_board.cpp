// SPDX-License-Identifier: MIT
// The board, the attack test, and the board's guard against a row out of range.
#include "Unit1.h"

#include <QTest>
#include <csignal>
#include <limits>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Damen is global and keeps what the last test left, so tests set the whole board before asking
// about it. Rows past the list become 0: {1, 3} puts queens at row 1 column 1 and row 2 column 3
// and clears rows 3 to 8.
void setBoard(const QList<int>& columns)
{
    for (int row = 1; row <= 8; ++row) {
        Damen[row] = row <= columns.size() ? columns[row - 1] : 0;
    }
}

} // namespace

class BoardTest : public QObject
{
    Q_OBJECT

private slots:
    void platzFrei_data();
    void platzFrei();
    void firstRowIsAlwaysFree();
    void bedrohtIsSymmetricAndTrueForTheSameRow();
    void solutionIsAcceptedRowByRow();
    void indexOutOfRangeEndsTheProgram_data();
    void indexOutOfRangeEndsTheProgram();
};

void BoardTest::platzFrei_data()
{
    QTest::addColumn<QList<int>>("above");
    QTest::addColumn<int>("zeile");
    QTest::addColumn<int>("spalte");
    QTest::addColumn<bool>("free");

    QTest::newRow("same column") << QList<int>{1} << 2 << 1 << false;
    QTest::newRow("falling diagonal") << QList<int>{1} << 2 << 2 << false;
    QTest::newRow("rising diagonal") << QList<int>{3} << 2 << 2 << false;
    QTest::newRow("knight's move") << QList<int>{1} << 2 << 3 << true;
    // Four columns over two rows from row 1, two over one from row 2: neither is a diagonal.
    QTest::newRow("free square") << QList<int>{1, 3} << 3 << 5 << true;
    QTest::newRow("column of row 1") << QList<int>{1, 3} << 3 << 1 << false;
    QTest::newRow("diagonal with row 2") << QList<int>{1, 3} << 3 << 2 << false;
    QTest::newRow("column and diagonal") << QList<int>{1, 3} << 3 << 3 << false;
    QTest::newRow("diagonal over two rows") << QList<int>{1, 5} << 3 << 3 << false;
    // Row 1 is seven columns and seven rows away; the six rows between do not attack, so a check
    // that stops short of row 1 fails here.
    QTest::newRow("attacked only from row 1 of 7")
        << QList<int>{1, 3, 5, 7, 2, 4, 6} << 8 << 8 << false;
    // Rows 3 to 8 still hold 8, and row 4 would attack column 6 (two columns over two rows), so
    // only rows above the candidate may count.
    QTest::newRow("after a complete search")
        << QList<int>{8, 8, 8, 8, 8, 8, 8, 8} << 2 << 6 << true;
}

// The candidate is written first and stays, whatever the answer; later rows are untouched.
void BoardTest::platzFrei()
{
    QFETCH(QList<int>, above);
    QFETCH(int, zeile);
    QFETCH(int, spalte);
    QFETCH(bool, free);

    setBoard(above);
    const BoundedArray<std::int32_t, 1, 8> before = Damen;

    // The :: picks the program's function over this test slot of the same name.
    QCOMPARE(::platzFrei(zeile, spalte), free);
    for (int row = 1; row <= 8; ++row) {
        QCOMPARE(Damen[row], row == zeile ? spalte : before[row]);
    }
}

void BoardTest::firstRowIsAlwaysFree()
{
    // Full rows below must not matter: row 1 has none above it to attack it.
    setBoard({8, 8, 8, 8, 8, 8, 8, 8});
    for (int column = 1; column <= 8; ++column) {
        QVERIFY(::platzFrei(1, column));
        QCOMPARE(Damen[1], column);
    }
}

void BoardTest::bedrohtIsSymmetricAndTrueForTheSameRow()
{
    setBoard({1, 5, 8, 6, 3, 7, 2, 4});
    for (int i = 1; i <= 8; ++i) {
        // A row counts as attacking itself, so a caller looking for conflicts must leave i == j
        // out.
        QVERIFY(bedroht(i, i));
        for (int j = 1; j <= 8; ++j) {
            QCOMPARE(bedroht(i, j), bedroht(j, i));
            if (i != j) {
                QVERIFY2(!bedroht(i, j), "a solution has no attacks");
            }
        }
    }
    setBoard({4, 4, 2, 7});
    QVERIFY(bedroht(1, 2));  // column
    QVERIFY(bedroht(1, 4));  // diagonal over three rows
    QVERIFY(bedroht(3, 1));  // the other diagonal, rows given upwards
    QVERIFY(!bedroht(2, 4)); // three columns over two rows
}

void BoardTest::solutionIsAcceptedRowByRow()
{
    setBoard({});
    const QList<int> solution{1, 5, 8, 6, 3, 7, 2, 4};
    for (int row = 1; row <= 8; ++row) {
        // Each call leaves its queen in Damen, so the next row is tested against all those before
        // it.
        QVERIFY2(::platzFrei(row, solution[row - 1]), qPrintable(QString::number(row)));
    }
}

void BoardTest::indexOutOfRangeEndsTheProgram_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow("0") << 0;
    QTest::newRow("9") << 9;
    // Subtracting the lower bound 1 from this index would overflow an int.
    QTest::newRow("-2147483648") << std::numeric_limits<int>::min();
}

// In a child process, which the access must end by abort with a message on stderr.
void BoardTest::indexOutOfRangeEndsTheProgram()
{
    QFETCH(int, row);
    int err[2];
    QVERIFY(pipe(err) == 0);
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        dup2(err[1], STDERR_FILENO);
        std::signal(SIGABRT, SIG_DFL); // not Qt Test's crash report
        Damen[row] = 1;
        // Reached only if the guard let the access through; the normal exit then fails the signal
        // check below.
        _exit(0);
    }
    // While the parent held a write end open, read would never return 0 and the loop would hang.
    close(err[1]);
    QByteArray message;
    char buffer[256];
    for (ssize_t n; (n = read(err[0], buffer, sizeof buffer)) > 0;) {
        message.append(buffer, n);
    }
    close(err[0]);
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT,
             qPrintable(QStringLiteral("status %1").arg(status)));
    QCOMPARE(message, "BoundedArray: index " + QByteArray::number(row) + " out of bounds 1..8\n");
}

QTEST_APPLESS_MAIN(BoardTest)
#include "tst_board.moc"
