// SPDX-License-Identifier: MIT
// The main window as its stored layout builds it.
#include "Unit1.h"
#include "dialoganswerer.h"
#include "formtest.h"
#include "memo.h"
#include "messagebox.h"
#include "radiogroup.h"
#include "stringgrid.h"
#include "trackbar.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

// Checks the shown main window against fixed numbers and texts: its frame, the place, font and
// state of its controls, the tab order, the board's settings and pixels, scrolling, and what a
// screen reader is told. The tests reach the window through form() and look controls up by object
// name with find(), both from the base class. The first ones only read the window, while the later
// ones drive it with resizes, clicks and keys and then read the result. They start from the
// window's initial state, such as an unticked box and an empty board, so a changed default shows
// up in several of them.
class MainWindowTest : public FormTest<>
{
    Q_OBJECT

private slots:
    void window();
    // Qt Test pairs this with controls() by the _data suffix alone and calls controls() once for
    // each row added here, so the two names have to change together.
    void controls_data();
    void controls();
    void tabOrderAndFocus();
    void boardLabelsAndSettings();
    void boardLook();
    void scrollBarsWhenSmallerThanTheControls();
    void solutionDialogSaysTheSolution();
    void tickedBoxStateSaidWithStart_data();
    void tickedBoxStateSaidWithStart();
};

void MainWindowTest::window()
{
    QCOMPARE(form()->windowTitle(), QStringLiteral("     Acht-Damen-Problem"));
    QCOMPARE(form()->frameGeometry(), QRect(202, 230, 490, 554));
    QCOMPARE(form()->palette().color(QPalette::Window), QColor(210, 206, 125));
    // pixelSize() is -1 for a font set in points, so this also holds the font to a size in pixels.
    QCOMPARE(form()->font().pixelSize(), 24);
    QCOMPARE(form()->font().bold(), false);
    QCOMPARE(form()->layoutDirection(), Qt::LeftToRight);
    // The hint is two flags in one, minimize and maximize; masking and comparing with the whole of
    // it demands both, where a plain truth test would pass with one.
    QCOMPARE(form()->windowFlags() & Qt::WindowMinMaxButtonsHint, Qt::WindowMinMaxButtonsHint);
    // QWIDGETSIZE_MAX is Qt's value for no limit, so the window may grow beyond its designed size.
    QCOMPARE(form()->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

void MainWindowTest::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fontPixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("enabled");

    const auto row = [](const char* name, QRect geometry, const char* text, int pixels, bool bold,
                        bool shown, bool enabled = true) {
        // The name serves twice, as the row's tag in the test output and as the object name that
        // controls() looks up. The text is decoded as UTF-8 because of the umlaut in "Lösung
        // Nr.:".
        QTest::newRow(name) << QString::fromLatin1(name) << geometry << QString::fromUtf8(text)
                            << pixels << bold << shown << enabled;
    };
    row("PositionenLabel", {360, 24, 93, 48}, "getestete Positionen:", 19, false, false);
    row("LoesungsLabel", {96, 32, 123, 29}, "Lösung Nr.:", 24, false, false);
    row("PauseLabel", {40, 488, 95, 20}, "Pausenzeit:", 16, true, false);
    row("Positionsliste", {376, 80, 57, 433}, "", 24, false, false);
    row("StartButton", {184, 408, 73, 33}, "Start", 24, false, true);
    row("Spielfeld", {40, 88, 289, 289}, "", 24, true, true, false);
    row("LoesungsnummerEdit", {224, 32, 57, 37}, "0", 24, false, false);
    row("TempoBar", {136, 488, 153, 33}, "", 24, false, false);
    row("SuchCheckbox", {40, 456, 185, 25}, "Zeige Suchstrategie", 16, true, true);
    row("RadioGroup1", {40, 384, 113, 65}, "", 16, true, true);
}

void MainWindowTest::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, fontPixels);
    QFETCH(bool, bold);
    QFETCH(bool, shown);
    QFETCH(bool, enabled);

    auto* widget = find(qPrintable(name));
    // geometry() is relative to the parent, so the rectangles in the table are positions in the
    // window only while each control is its direct child.
    QCOMPARE(widget->parentWidget(), form());
    QCOMPARE(widget->geometry(), geometry);
    // Controls keep their caption under different property names. One that a widget lacks gives an
    // invalid QVariant and is skipped, while an empty text is valid and is compared; a control
    // with none of the three has its text column ignored.
    for (const char* property : {"text", "plainText", "title"}) {
        if (const QVariant value = widget->property(property); value.isValid()) {
            QCOMPARE(value.toString(), text);
        }
    }
    QCOMPARE(widget->font().pixelSize(), fontPixels);
    QCOMPARE(widget->font().bold(), bold);
    // isVisible() is true only when the parents are shown too, so this needs the form on screen.
    QCOMPARE(widget->isVisible(), shown);
    QCOMPARE(widget->isEnabled(), enabled);
}

void MainWindowTest::tabOrderAndFocus()
{
    QCOMPARE(QApplication::focusWidget(), find("StartButton"));

    const QStringList expected{"Positionsliste", "StartButton",  "Spielfeld",  "LoesungsnummerEdit",
                               "TempoBar",       "SuchCheckbox", "RadioGroup1"};
    // The focus chain is a ring that also holds hidden widgets and the inner parts of controls, so
    // only the expected names are kept. Starting at the first expected name makes the ring
    // comparable with a list, and the loop tests at its end because it starts on the widget it
    // stops at.
    QStringList chain;
    QWidget* widget = find("Positionsliste");
    do {
        if (expected.contains(widget->objectName())) {
            chain << widget->objectName();
        }
        widget = widget->nextInFocusChain();
    } while (widget != find("Positionsliste"));
    QCOMPARE(chain, expected);

    // The hidden controls and the board are passed over; the strategy comes after the box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), find("SuchCheckbox"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto* rekursiv = qobject_cast<QRadioButton*>(QApplication::focusWidget());
    // The cast gives null when the focus is on something other than a radio button, and the lines
    // below would then dereference it.
    QVERIFY(rekursiv != nullptr);
    QCOMPARE(rekursiv->parentWidget(), find("RadioGroup1"));
    QCOMPARE(rekursiv->text(), QStringLiteral("rekursiv"));
    QVERIFY(rekursiv->isChecked());
}

void MainWindowTest::boardLabelsAndSettings()
{
    auto* grid = find<TStringGrid>("Spielfeld");
    QCOMPARE(grid->columnCount(), 9);
    QCOMPARE(grid->rowCount(), 9);
    QCOMPARE(grid->cell(0, 0), QString());
    for (int n = 1; n <= 8; ++n) {
        // The first index carries the numbers and the second the letters: cell(3, 0) is "3" and
        // cell(0, 3) is "c", from 'a' + 3 - 1.
        QCOMPARE(grid->cell(n, 0), QString::number(n));
        QCOMPARE(grid->cell(0, n), QString(QChar(u'a' + n - 1)));
        for (int m = 1; m <= 8; ++m) {
            QCOMPARE(grid->cell(n, m), QString());
        }
    }
    // Outside the grid a cell reads as empty and takes no text.
    for (const QPoint outside : {QPoint(9, 1), QPoint(1, 9), QPoint(-1, 1), QPoint(1, -1)}) {
        grid->setCell(outside.x(), outside.y(), QStringLiteral("O"));
        QCOMPARE(grid->cell(outside.x(), outside.y()), QString());
    }
    QCOMPARE(grid->focusPolicy(), Qt::NoFocus);
    QCOMPARE(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(grid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(grid->frameShadow(), QFrame::Plain);
    QCOMPARE(grid->lineWidth(), 1);

    auto* group = find<TRadioGroup>("RadioGroup1");
    QCOMPARE(group->items(), QStringList({"rekursiv", "iterativ"}));
    QCOMPARE(group->ItemIndex(), 0);

    auto* bar = find<TTrackBar>("TempoBar");
    QCOMPARE(bar->orientation(), Qt::Horizontal);
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 1000);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(bar->tickPosition(), QSlider::TicksBelow);
    QCOMPARE(bar->tickInterval(), 100);

    auto* box = find<QCheckBox>("SuchCheckbox");
    QVERIFY(!box->isChecked());
    // Right to left puts the tick square at the right end of the box, which is where
    // tickedBoxStateSaidWithStart() clicks.
    QCOMPARE(box->layoutDirection(), Qt::RightToLeft);

    auto* memo = find<TMemo>("Positionsliste");
    // An empty text document still has one block, so a bare block count would give 1 here.
    QCOMPARE(memo->lineCount(), 0);
    QVERIFY(!memo->isReadOnly());
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QVERIFY(!find<QLineEdit>("LoesungsnummerEdit")->isReadOnly());
}

// Pixels inside the grid's 1-pixel border: the label column and row are 30 wide, each
// board cell 30 with a 2-pixel line after it when another board cell follows.
void MainWindowTest::boardLook()
{
    auto* grid = find<TStringGrid>("Spielfeld");
    const QImage image = grid->grab().toImage();
    const QPalette palette = grid->palette();
    // The added 1 steps over the border. Coordinates are image pixels, so they match the widget's
    // only at a device pixel ratio of 1.
    const auto at = [&](int x, int y) { return image.pixel(1 + x, 1 + y); };
    const auto colour = [&](QPalette::ColorRole role) {
        // The board is disabled but is expected in its active colours, so the group is named here.
        return palette.color(QPalette::Active, role).rgb();
    };
    // Cells 0, 1, 2 and 8 start at 0, 30, 62 and 254.
    const auto cellLeft = [](int n) { return n == 0 ? 0 : 30 + (n - 1) * 32; };

    QCOMPARE(at(28, cellLeft(1) + 27), colour(QPalette::Button));
    // x is 61, in the gap after the first board cell, but y is in the label row: the lines between
    // board cells do not run on into the labels.
    QCOMPARE(at(cellLeft(1) + 31, 28), colour(QPalette::Button));
    QCOMPARE(at(cellLeft(1) + 15, cellLeft(1) + 15), colour(QPalette::Highlight));
    QCOMPARE(at(cellLeft(2) + 15, cellLeft(2) + 15), colour(QPalette::Base));
    // Cell 2 covers 62 to 91, so 92 here is the first pixel of the line after it, and 93 in the
    // next check is the second.
    QCOMPARE(at(cellLeft(2) + 30, cellLeft(2) + 15), colour(QPalette::Mid));
    QCOMPARE(at(cellLeft(2) + 15, cellLeft(2) + 31), colour(QPalette::Mid));
    // 283 is the last pixel of the last cell, which still has the cell's colour.
    QCOMPARE(at(cellLeft(8) + 29, cellLeft(8) + 29), colour(QPalette::Base));
}

void MainWindowTest::scrollBarsWhenSmallerThanTheControls()
{
    const auto visibleBars = [this] {
        int count = 0;
        // Direct children only, as controls such as the list have scroll bars of their own.
        for (QScrollBar* bar : form()->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
            count += bar->isVisible() ? 1 : 0;
        }
        return count;
    };
    auto* grid = find("Spielfeld");
    QCOMPARE(visibleBars(), 0);

    form()->resize(200, 300);
    QCOMPARE(visibleBars(), 2);
    // An arrow moves a useful step; the corner between the bars does not show the board.
    auto* vertical = form()->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly).last();
    vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // Qt's default single step is 1, which would fail here.
    QVERIFY2(vertical->value() >= 10, qPrintable(QString::number(vertical->value())));
    QTRY_COMPARE(form()->grab().toImage().pixelColor(195, 295), form()->color());
    for (QScrollBar* bar : form()->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
        bar->setValue(bar->maximum());
    }
    QVERIFY(grid->x() < 40);
    QVERIFY(grid->y() < 88);

    // Back at full size the bars go, and the scrolled distance has to go with them, or the board
    // would stay shifted with no bar to bring it back.
    form()->resize(490, 554);
    QCOMPARE(visibleBars(), 0);
    QCOMPARE(grid->pos(), QPoint(40, 88));
}

// A screen reader cannot leave the modal dialog to read the board, so each button's
// description says which solution it is and where the queens stand, with the number
// the counter shows, also after the user typed into it; the box's says nothing, as a
// screen reader would say it twice, with the box and with the button.
void MainWindowTest::solutionDialogSaysTheSolution()
{
    auto* counter = find<QLineEdit>("LoesungsnummerEdit");
    QStringList said;
    const auto description = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
    };
    DialogAnswerer answerer({}, [&](MessageBox* box) {
        said << description(box->defaultButton());
        // QCOMPARE returns without a value when it fails, so it cannot stand in a callback that
        // returns a string. A mismatch is added to the text instead, and the pattern at the end
        // then rejects it.
        if (description(box->escapeButton()) != said.last() || !description(box).isEmpty()) {
            said.last() += QStringLiteral(" (Abbrechen: %1, box: %2)")
                               .arg(description(box->escapeButton()), description(box));
        }
        // Typed once, while the first dialog is open. The counter reads $A as hexadecimal 10, so
        // the second solution is number 11 and the last, at index 91, is 10 + 91 = 101.
        if (said.size() == 1) {
            counter->setText(QStringLiteral("$A"));
        }
        return QStringLiteral("OK");
    });
    // The list is read straight after this call, so the whole search with its dialogs has to run
    // inside click(), and the answerer must exist before it.
    find<QPushButton>("StartButton")->click();

    QCOMPARE(said.size(), 92);
    QCOMPARE(said[0], QStringLiteral("Lösung 1: a1, b5, c8, d6, e3, f7, g2, h4"));
    QCOMPARE(said[1], QStringLiteral("Lösung 11: a1, b6, c8, d3, e7, f4, g2, h5"));
    QCOMPARE(said[91], QStringLiteral("Lösung 101: a8, b4, c1, d3, e6, f2, g7, h5"));
    const QRegularExpression solution(QStringLiteral("^Lösung \\d+: a\\d, b\\d, c\\d, d\\d, "
                                                     "e\\d, f\\d, g\\d, h\\d$"));
    for (const QString& text : said) {
        QVERIFY2(solution.match(text).hasMatch(), qPrintable(text));
    }
}

void MainWindowTest::tickedBoxStateSaidWithStart_data()
{
    QTest::addColumn<bool>("byMouse");
    QTest::newRow("Space") << false;
    QTest::newRow("click") << true;
}

// The box's handler moves the focus to Start, so Start carries the box's new state
// until the focus leaves it; a tick by the program changes no description.
void MainWindowTest::tickedBoxStateSaidWithStart()
{
    QFETCH(bool, byMouse);
    auto* box = find<QCheckBox>("SuchCheckbox");
    auto* start = find<QPushButton>("StartButton");
    const auto description = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
    };
    const auto toggle = [&] {
        // On the second toggle this takes the focus away from Start, so the text checked
        // afterwards was set anew.
        box->setFocus();
        if (byMouse) {
            // 8 pixels from the right edge, to hit the tick square of the right-to-left box.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 8, box->height() / 2));
        } else {
            QTest::keyClick(box, Qt::Key_Space);
        }
    };

    toggle();
    QVERIFY(box->isChecked());
    QCOMPARE(QApplication::focusWidget(), start);
    QCOMPARE(description(start), QStringLiteral("Zeige Suchstrategie: ausgewählt"));
    toggle();
    QVERIFY(!box->isChecked());
    QCOMPARE(QApplication::focusWidget(), start);
    QCOMPARE(description(start), QStringLiteral("Zeige Suchstrategie: nicht ausgewählt"));

    QTest::keyClick(start, Qt::Key_Tab);
    QCOMPARE(description(start), QString());
    // setChecked() emits toggled() but not clicked(), so a description set on every change of
    // state would show up here.
    box->setChecked(true);
    QCOMPARE(description(start), QString());
}

// Creates the QApplication that widgets need and runs the private slots in the order they are
// declared.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
