// SPDX-License-Identifier: MIT
// What both layers share without a toolkit (platform/common): the UTF-8 conversions, the
// dialog description's template, the board cells' names and spoken texts, the errors and
// their display text, the dialogs' captions and the handler wrapper.
#include "description.h"
#include "errors.h"
#include "gridnames.h"
#include "msgdlg.h"
#include "runhandler.h"
#include "utf8.h"

#include <QTest>
#include <map>
#include <stdexcept>

namespace {

// Brings the library's UTF-16 text into a QString, so that QCOMPARE can print both sides when they
// differ.
QString q(std::u16string_view text)
{
    // The length goes along because a view need not end in a NUL, and because text with a NUL
    // inside, as in the handler test, must not be cut there.
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

std::u16string u(const QString& text)
{
    return text.toStdU16String();
}

} // namespace

// Each _data slot fills the table for the slot of the same name, which Qt Test then runs once for
// each row.
class CommonTest : public QObject
{
    Q_OBJECT

private slots:
    void utf8AsQtConverts_data();
    void utf8AsQtConverts();
    void malformedUtf8_data();
    void malformedUtf8();
    void loneSurrogateToUtf8();
    void description_data();
    void description();
    void spokenTexts();
    void cellNames();
    void errors();
    void captions();
    void handlerWrapper();
};

// Well-formed text both ways, as Qt converts it.
void CommonTest::utf8AsQtConverts_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("ASCII") << QStringLiteral("Weitersuchen?");
    QTest::newRow("two bytes") << QStringLiteral("Lösung Nr.: ÄÖÜß");
    // U+FFFD here is ordinary input and must come through unchanged, although the same character
    // also stands for malformed bytes. U+FFFF is the last code point that fits in three bytes.
    QTest::newRow("three bytes") << QStringLiteral("€ \u2003 \uFFFD \uFFFF");
    QTest::newRow("four bytes") << QStringLiteral("Dame \U0001F451 \U0010FFFF");
    // Three characters with a NUL in the middle: a conversion that stopped at the NUL would return
    // only "a".
    QTest::newRow("NUL inside") << QString(QStringLiteral("a")) + QChar(0) + QStringLiteral("b");
}

void CommonTest::utf8AsQtConverts()
{
    QFETCH(QString, text);
    const QByteArray bytes = text.toUtf8();
    // Each direction is compared with Qt's own result, not just the round trip, so that two
    // mistakes that cancel each other out cannot pass.
    QCOMPARE(QByteArray::fromStdString(toUtf8(u(text))), bytes);
    QCOMPARE(
        q(fromUtf8(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))),
        text);
}

void CommonTest::malformedUtf8_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    const QString bad(QChar(0xFFFD));
    // The z ends the hexadecimal escape, which takes in as many hexadecimal digits as follow it.
    QTest::newRow("continuation alone") << QByteArray("a\x80z") << QStringLiteral("a") + bad + u'z';
    QTest::newRow("lead byte F8") << QByteArray("\xF8") << bad;
    QTest::newRow("cut short at the end") << QByteArray("a\xC3") << QStringLiteral("a") + bad;
    // E2 announces three bytes, but z is no continuation byte. The two bytes of the broken
    // sequence become one U+FFFD each, and the z survives. The rows below have their full length
    // and only a forbidden value, and give a single U+FFFD for the whole sequence.
    QTest::newRow("cut short by ASCII") << QByteArray("\xE2\x82z") << bad + bad + u'z';
    // These two bytes would decode to 0x2F, the slash, which has to be written in one byte.
    QTest::newRow("overlong") << QByteArray("\xC0\xAF") << bad;
    // Decodes to 0xD800, the first surrogate, which is no character of its own.
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << bad;
    // Decodes to 0x110000, one past the last code point.
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << bad;
}

void CommonTest::malformedUtf8()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(
        q(fromUtf8(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))),
        text);
}

void CommonTest::loneSurrogateToUtf8()
{
    // The expected literal is in two pieces because a b directly after \xBD would be read as
    // another digit of the escape. EF BF BD is U+FFFD in UTF-8.
    QCOMPARE(toUtf8(std::u16string{u'a', char16_t(0xD800), u'b'}), std::string("a\xEF\xBF\xBD"
                                                                               "b"));
    QCOMPARE(toUtf8(std::u16string{char16_t(0xDC00)}), std::string("\xEF\xBF\xBD"));
}

void CommonTest::description_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::newRow("no placeholder") << QStringLiteral("Lösung") << QStringLiteral("Lösung");
    QTest::newRow("two placeholders") << QStringLiteral("Lösung {Edit.text}: {Grid.markedCells}.")
                                      << QStringLiteral("Lösung 7: a1, b5.");
    QTest::newRow("side by side") << QStringLiteral("{Edit.text}{Edit.text}")
                                  << QStringLiteral("77");
    // A well-formed placeholder that the lookup does not know expands to nothing; the square
    // brackets make the empty result visible.
    QTest::newRow("no such control") << QStringLiteral("[{Nummer.text}]") << QStringLiteral("[]");
    QTest::newRow("no such property") << QStringLiteral("[{Edit.txet}]") << QStringLiteral("[]");
    // Without the form name, dot, name, the braces are plain text and stay as written. The rows
    // below hold to the same rule.
    QTest::newRow("no dot") << QStringLiteral("{Edit} {x}") << QStringLiteral("{Edit} {x}");
    QTest::newRow("not closed") << QStringLiteral("a {Edit.text") << QStringLiteral("a {Edit.text");
    QTest::newRow("blank inside") << QStringLiteral("{Edit. text}")
                                  << QStringLiteral("{Edit. text}");
    // Only the inner pair forms a placeholder, so the outer braces remain around its value 7.
    QTest::newRow("braces around") << QStringLiteral("{{Edit.text}}") << QStringLiteral("{7}");
    QTest::newRow("lone braces") << QStringLiteral("} { {.} {") << QStringLiteral("} { {.} {");
}

void CommonTest::description()
{
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    const std::map<std::pair<std::u16string, std::u16string>, std::u16string> values{
        {{u"Edit", u"text"}, u"7"}, {{u"Grid", u"markedCells"}, u"a1, b5"}};
    // Returns nullopt for an unknown pair, which lets the caller tell it from a property whose
    // text is empty.
    const auto lookup = [&](std::u16string_view control,
                            std::u16string_view property) -> std::optional<std::u16string> {
        const auto found = values.find({std::u16string(control), std::u16string(property)});
        return found == values.end() ? std::nullopt : std::optional(found->second);
    };
    QCOMPARE(q(expandDescription(u(pattern), lookup)), text);
}

// The first entry for a text says it; an entry without "=" is left out.
void CommonTest::spokenTexts()
{
    SpokenTexts spoken;
    QVERIFY(spoken.add(u"O=Dame"));
    // Nothing before the "=" gives the word for an empty text, as an empty cell has.
    QVERIFY(spoken.add(u"=leer"));
    QVERIFY(!spoken.add(u"X"));
    // A repeated text is still accepted with true, though its word is not used.
    QVERIFY(spoken.add(u"O=Königin"));
    // The split is at the first "=", so the word itself may contain more of them.
    QVERIFY(spoken.add(u"a=b=c"));
    QCOMPARE(q(spoken.say(u"O")), QStringLiteral("Dame"));
    QCOMPARE(q(spoken.say(u"")), QStringLiteral("leer"));
    // A text without an entry is spoken as it is.
    QCOMPARE(q(spoken.say(u"X")), QStringLiteral("X"));
    QCOMPARE(q(spoken.say(u"a")), QStringLiteral("b=c"));
    spoken.clear();
    QCOMPARE(q(spoken.say(u"O")), QStringLiteral("O"));
}

void CommonTest::cellNames()
{
    // A board of 3 × 2 cells below its label row and right of its label column.
    const std::vector<std::u16string> texts{u"",  u"1", u"2", u"3", //
                                            u"a", u"O", u"",  u"O", //
                                            u"b", u"",  u"O", u""};
    // Four columns and three rows, labels included, then one label column and one label row. The
    // function takes the column first: cell (3, 2) is texts[2 * 4 + 3], and its name joins the row
    // label texts[8], "b", with the column label texts[3], "3".
    const GridCells grid{4, 3, 1, 1, [&](int col, int row) {
                             return texts[static_cast<std::size_t>(row * 4 + col)];
                         }};
    SpokenTexts spoken;
    spoken.add(u"O=Dame");
    spoken.add(u"=leer");
    QCOMPARE(q(cellName(grid, 3, 2)), QStringLiteral("b3"));
    QCOMPARE(q(spokenCellName(grid, 1, 1, spoken)), QStringLiteral("a1: Dame"));
    QCOMPARE(q(spokenCellName(grid, 2, 1, spoken)), QStringLiteral("a2: leer"));
    // Marked cells are those with any text, listed row by row; the label cells do not count.
    QCOMPARE(q(joined(markedCells(grid), u", ")), QStringLiteral("a1, a3, b2"));
    QCOMPARE(q(joined({}, u", ")), QString());
    // An empty first item still gets its separator.
    QCOMPARE(q(joined({u"", u"x"}, u", ")), QStringLiteral(", x"));
    const GridCells empty{4, 3, 1, 1, [](int, int) { return std::u16string(); }};
    QVERIFY(markedCells(empty).empty());
}

void CommonTest::errors()
{
    // The é lies outside ASCII, so the comparison of what() below holds only if it carries UTF-8.
    const EConvertError error = notAnInteger(u"x\u00e9");
    QCOMPARE(q(error.Message()), QStringLiteral("'x\u00e9' ist kein gültiger Integerwert"));
    QCOMPARE(QString::fromUtf8(error.what()), q(error.Message()));
    QCOMPARE(q(asSentence(u"Fehler")), QStringLiteral("Fehler."));
    QCOMPARE(q(asSentence(u"Fehler.")), QStringLiteral("Fehler."));
    QCOMPARE(q(asSentence(u"")), QStringLiteral("."));
}

void CommonTest::captions()
{
    QCOMPARE(q(captionOf(TMsgDlgType::mtWarning)), QStringLiteral("Warnung"));
    QCOMPARE(q(captionOf(TMsgDlgType::mtError)), QStringLiteral("Fehler"));
    QCOMPARE(q(captionOf(TMsgDlgType::mtInformation)), QStringLiteral("Informationen"));
    QCOMPARE(q(captionOf(TMsgDlgType::mtConfirmation)), QStringLiteral("Bestätigen"));
    QVERIFY((mbOK | mbCancel).has(mbCancel));
    // A single button converts to a set holding just that one.
    QVERIFY(!TMsgDlgButtons(mbOK).has(mbCancel));
}

void CommonTest::handlerWrapper()
{
    bool running = false;
    QStringList shown;
    // A failing QVERIFY returns from this lambda only; the test runs on, but is marked as failed.
    const auto show = [&](std::u16string_view message) {
        // Not running while the error shows: the handler's next event may run it again.
        QVERIFY(!running);
        shown << q(message);
    };
    int calls = 0;
    runHandler(
        running,
        [&] {
            ++calls;
            // Its event again, from a nested message pass, while it runs: ignored.
            runHandler(
                running, [&] { ++calls; }, show);
        },
        show);
    // The outer call counted once; the inner one found the flag set and returned without running
    // its handler.
    QCOMPARE(calls, 1);
    QVERIFY(!running);

    // The length 3 is given because the constructor would otherwise stop at the NUL. The message
    // must keep all three characters.
    runHandler(
        running, [] { throw notAnInteger(std::u16string(u"a\0b", 3)); }, show);
    // C3 A4 is ä in UTF-8, so what() has to be decoded as such for display.
    runHandler(
        running, [] { throw std::runtime_error("kaputt: \xC3\xA4"); }, show);
    QCOMPARE(shown, QStringList({QStringLiteral("'a") + QChar(0) +
                                     QStringLiteral("b' ist kein gültiger Integerwert"),
                                 QStringLiteral("kaputt: ä")}));
    QVERIFY(!running);

    // Anything else passes, and the handler may run again.
    QVERIFY_THROWS_EXCEPTION(int, runHandler(
                                      running, [] { throw 3; }, show));
    // The flag is cleared even when an exception leaves the wrapper; left set, it would block
    // every later run.
    QVERIFY(!running);
    // Still the two messages from before: the int was not shown.
    QCOMPARE(shown.size(), 2);
}

// Runs the tests without creating an application object, which the code under test does not need.
QTEST_APPLESS_MAIN(CommonTest)
#include "tst_common.moc"
