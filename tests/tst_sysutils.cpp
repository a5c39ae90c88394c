// SPDX-License-Identifier: MIT
// Integer texts: the forms accepted, the error for all others, and wrapping addition.
#include "integer.h"
#include "sysutils.h"

#include <QTest>
#include <limits>

// Checks text-to-integer conversion in both directions, and 32-bit addition that wraps. Each _data
// method fills a table that Qt Test feeds row by row to the method of the same name: one table
// pairs accepted texts with their values, the other lists texts that must raise EConvertError. The
// remaining tests have no table and keep no state between them.
class SysUtilsTest : public QObject
{
    Q_OBJECT

private slots:
    void validTexts_data();
    void validTexts();
    void invalidTexts_data();
    void invalidTexts();
    void intToStrRoundTrips();
    void additionWraps();
};

void SysUtilsTest::validTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    constexpr int min = std::numeric_limits<std::int32_t>::min();
    constexpr int max = std::numeric_limits<std::int32_t>::max();
    // Hexadecimal texts give a 32-bit pattern read as signed, and a minus sign then negates it
    // with wrapping: $FFFFFFFF is -1, so -$FFFFFFFF is 1, and -$80000000 stays at the minimum.
    // Leading zeros do not count towards the eight digits. Decimal texts must fit the signed
    // range.
    const QList<std::pair<const char*, int>> rows{
        {"0", 0},
        {"42", 42},
        {"   42", 42},
        {"+7", 7},
        {"-7", -7},
        {" -0", 0},
        {"007", 7},
        {"00000000000000000000042", 42},
        {"2147483647", max},
        {"-2147483648", min},
        {"$A", 10},
        {"$a", 10},
        {"xff", 255},
        {"Xff", 255},
        {"0x1F", 31},
        {"0X1f", 31},
        {"+0x0", 0},
        {"-$10", -16},
        {"$7FFFFFFF", max},
        {"$80000000", min},
        {"$FFFFFFFF", -1},
        {"-$80000000", min},
        {"-$FFFFFFFF", 1},
        {"$000000000001", 1},
        {"  -x00000000FFFFFFFE", 2},
    };
    for (const auto& [text, value] : rows) {
        QTest::newRow(text) << QString::fromLatin1(text) << value;
    }
}

void SysUtilsTest::validTexts()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    // An error raised here fails this row alone; the rows after it still run.
    std::int32_t converted = 0;
    QVERIFY_THROWS_NO_EXCEPTION(converted = StrToInt(text));
    QCOMPARE(converted, value);
}

void SysUtilsTest::invalidTexts_data()
{
    QTest::addColumn<QString>("text");

    // Blanks are accepted only in front of the sign or number, so "12 " and "- 1" fail although "
    // 42" converts. 2147483648 is one above the decimal maximum; $100000000 needs a 33rd bit.
    for (const char* text : {"",
                             " ",
                             "abc",
                             "12 ",
                             "1 2",
                             "\t1",
                             "1.0",
                             "1e3",
                             "-",
                             "+",
                             "--1",
                             "+-1",
                             "- 1",
                             "$",
                             "x",
                             "X",
                             "0x",
                             "-$",
                             "$ A",
                             "0x-1",
                             "$G",
                             "0b1",
                             "$FFFFFFFFF",
                             "$100000000",
                             "$1000000000",
                             "2147483648",
                             "-2147483649",
                             "4294967296",
                             "99999999999999999999"}) {
        QTest::newRow(text[0] == 0 ? "empty" : text) << QString::fromLatin1(text);
    }
    // Digits and spaces outside ASCII must be refused too, even where Unicode classes them as
    // such.
    QTest::newRow("Arabic-Indic digit") << QStringLiteral("\u0663");
    QTest::newRow("full-width digit") << QStringLiteral("\uFF11");
    QTest::newRow("no-break space") << QStringLiteral("\u00A01");
}

void SysUtilsTest::invalidTexts()
{
    QFETCH(QString, text);
    QString message;
    QString what;
    // If nothing is raised, message stays empty and the comparison below fails, as the expected
    // text never is.
    try {
        StrToInt(text);
    } catch (const EConvertError& error) {
        message = QString::fromStdU16String(error.Message());
        // Decoded as UTF-8, so the umlaut in the message must survive in what() as well.
        what = QString::fromUtf8(error.what());
    } catch (...) {
        QFAIL("raised something other than EConvertError");
    }
    QCOMPARE(message, QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text));
    QCOMPARE(what, message);
}

void SysUtilsTest::intToStrRoundTrips()
{
    for (const std::int32_t value : {0, 1, -1, 92, std::numeric_limits<std::int32_t>::max(),
                                     std::numeric_limits<std::int32_t>::min()}) {
        QCOMPARE(StrToInt(IntToStr(value)), value);
    }
    // Written as a difference because 2147483648 does not fit an int, so the negated literal would
    // have a wider type.
    QCOMPARE(IntToStr(-2147483647 - 1), QStringLiteral("-2147483648"));
}

void SysUtilsTest::additionWraps()
{
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    // Evaluated while compiling: signed overflow is not allowed in a constant expression, so a
    // plain max + 1 inside addWrapping would not build.
    static_assert(addWrapping(max, 1) == min);
    static_assert(addWrapping(-1, 1) == 0);
    static_assert(addWrapping(min, -1) == max);
    static_assert(addWrapping(41, 1) == 42);
}

// No application object is created; these tests need no event loop.
QTEST_APPLESS_MAIN(SysUtilsTest)
#include "tst_sysutils.moc"
