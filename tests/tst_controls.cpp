// SPDX-License-Identifier: MIT
// What the counter and the check box show: the start of a counter's text too long for its
// box, and the check box's focus frame when the program has moved the focus to it; what
// the slider tells a screen reader of its value.
#include "checkbox.h"
#include "edit.h"
#include "trackbar.h"

#include <QAccessible>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QVBoxLayout>

class ControlsTest : public QObject
{
    Q_OBJECT

private slots:
    void counterShowsTheStartOfItsText_data();
    void counterShowsTheStartOfItsText();
    void typedTextStaysInView();
    void checkBoxShowsTheFocusTheProgramGaveIt();
    void checkBoxWantsTwoSpokenStates_data();
    void checkBoxWantsTwoSpokenStates();
    void trackBarDescribesItsValue();
};

namespace {

// An edit box as the window's counter: 57 × 37 pixels, 24-pixel characters.
std::unique_ptr<TEdit> counter()
{
    auto edit = std::make_unique<TEdit>();
    edit->setFontHeight(-24);
    edit->resize(57, 37);
    edit->show();
    return edit;
}

} // namespace

void ControlsTest::counterShowsTheStartOfItsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("start");
    // The start is itself wider than the box, so both show the same pixels.
    QTest::newRow("the smallest integer")
        << QStringLiteral("-2147483648") << QStringLiteral("-21474");
    QTest::newRow("a long number")
        << QStringLiteral("12345678901234567890") << QStringLiteral("123456");
}

// The program's text shows from its first character, as its start alone would.
void ControlsTest::counterShowsTheStartOfItsText()
{
    QFETCH(QString, text);
    QFETCH(QString, start);
    auto edit = counter();
    QVERIFY(QTest::qWaitForWindowExposed(edit.get()));
    QVERIFY(edit->fontMetrics().horizontalAdvance(start) > edit->width());
    // Without the focus, so that neither picture holds the text cursor.
    edit->clearFocus();
    edit->setText(start);
    const QImage startOnly = edit->grab().toImage();
    // Typed first, so that the cursor stands at the end before the program's text.
    edit->setText(QString());
    QTest::keyClicks(edit.get(), text);
    edit->setText(text);
    QCOMPARE(edit->text(), text);
    QCOMPARE(edit->grab().toImage(), startOnly);
}

// What the user types stays in view as it is typed: the cursor at its end.
void ControlsTest::typedTextStaysInView()
{
    auto edit = counter();
    QVERIFY(QTest::qWaitForWindowExposed(edit.get()));
    edit->setText(QStringLiteral("0"));
    edit->setFocus();
    edit->end(false);
    QTest::keyClicks(edit.get(), QStringLiteral("123456789"));
    QCOMPARE(edit->text(), QStringLiteral("0123456789"));
    QCOMPARE(edit->cursorPosition(), 10);
}

// A click on a button whose handler moves the focus to the box, as Start does: the box
// is drawn with its focus frame, unlike the same box without the focus.
void ControlsTest::checkBoxShowsTheFocusTheProgramGaveIt()
{
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("Start"), &window);
    auto* box = new TCheckBox(&window);
    box->setText(QStringLiteral("Zeige Suchstrategie"));
    box->setFontHeight(-16);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(button);
    layout->addWidget(box);
    connect(button, &QPushButton::clicked, box, [box] { box->setFocus(); });
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    button->setFocus();
    const QImage unfocused = box->grab().toImage();
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(box->hasFocus());
    QVERIFY(box->grab().toImage() != unfocused);
}

void ControlsTest::checkBoxWantsTwoSpokenStates_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<bool>("warns");
    QTest::newRow("none") << QStringList() << true;
    QTest::newRow("one") << QStringList{QStringLiteral("aus")} << true;
    QTest::newRow("two") << QStringList{QStringLiteral("aus"), QStringLiteral("an")} << false;
    QTest::newRow("three") << QStringList{QStringLiteral("aus"), QStringLiteral("an"),
                                          QStringLiteral("halb")}
                           << true;
}

// A layout that gives the check box other than two words hears of it at once.
void ControlsTest::checkBoxWantsTwoSpokenStates()
{
    QFETCH(QStringList, words);
    QFETCH(bool, warns);
    TCheckBox box;
    box.setObjectName(QStringLiteral("Box"));
    if (warns) {
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^TCheckBox Box: spokenStates")));
    } else {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    }
    box.setSpokenStates(words);
    QCOMPARE(box.spokenStates(), words);
}

// The value with its unit, as the description, follows the value moved by a key.
void ControlsTest::trackBarDescribesItsValue()
{
    TTrackBar bar;
    bar.setRange(0, 1000);
    bar.setPageStep(100);
    bar.setValueText(QStringLiteral("%1 Millisekunden"));
    const auto description = [&] {
        return QAccessible::queryAccessibleInterface(&bar)->text(QAccessible::Description);
    };
    QCOMPARE(description(), QStringLiteral("0 Millisekunden"));
    QTest::keyClick(&bar, Qt::Key_PageUp);
    QCOMPARE(bar.value(), 100);
    QCOMPARE(description(), QStringLiteral("100 Millisekunden"));
}

QTEST_MAIN(ControlsTest)
#include "tst_controls.moc"
