// SPDX-License-Identifier: MIT
// The message dialog and the default display of an error that leaves a handler.
#include "Unit1.h"
#include "dialoganswerer.h"
#include "dialogs.h"
#include "handlers.h"
#include "messagebox.h"
#include "sysutils.h"
#include "windowdescription.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QtMath>
#include <functional>

// Qt Test runs a slot that has a partner ending in _data once per row of that table. A box holds
// up the call that opened it, so a test sets up a DialogAnswerer first and looks at the box from
// its callback. What the callback sees goes into locals, which the test checks after the call has
// returned.
class DialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void messageDlgLook();
    void messageDlgKinds_data();
    void messageDlgKinds();
    void messageDlgResults_data();
    void messageDlgResults();
    void errorLeavingAHandlerIsShown_data();
    void errorLeavingAHandlerIsShown();
    void handlerIsNotEnteredTwice();
    void longMessageFitsTheScreen_data();
    void longMessageFitsTheScreen();
    void textViewAsTallAsItsText_data();
    void textViewAsTallAsItsText();
    void longMessageReachedByTab_data();
    void longMessageReachedByTab();
    void textOnTheBoxBackground_data();
    void textOnTheBoxBackground();
    void titleOfExecutable_data();
    void titleOfExecutable();
    void dialogBelongsToTheWindow_data();
    void dialogBelongsToTheWindow();
    void windowDescription_data();
    void windowDescription();
    void layoutDescriptionFillsEveryPlaceholder();
};

void DialogsTest::messageDlgLook()
{
    // Filled from inside the callback, so it has to be declared before the answerer that captures
    // it by reference.
    QStringList buttons;
    DialogAnswerer answerer({}, [&](MessageBox* box) {
        QList<QAbstractButton*> leftToRight = box->buttons();
        // The order in which buttons() lists them is not relied on. Sorting by x gives the order
        // the user sees, which the last check compares with OK, Abbrechen.
        std::sort(leftToRight.begin(), leftToRight.end(),
                  [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
        for (QAbstractButton* button : leftToRight) {
            // The plus binds tighter than the shift, so text and suffix form one entry. An OK
            // button with an icon would be listed as "OK with an icon" and fail the comparison at
            // the end.
            buttons << button->text() + (button->icon().isNull() ? "" : " with an icon");
        }
        // QCOMPARE and QVERIFY leave the enclosing function with a bare return, which a callback
        // returning QString can't have. In a lambda of their own a failed check ends just these
        // checks, and the callback still goes on to answer the box, so the modal call returns.
        [&] {
            QCOMPARE(box->text(), QStringLiteral("Weitersuchen?"));
            QCOMPARE(box->windowTitle(), QStringLiteral("Informationen"));
            QCOMPARE(box->icon(), MessageBox::Information);
            QCOMPARE(box->defaultButton()->text(), QStringLiteral("OK"));
            QCOMPARE(box->escapeButton()->text(), QStringLiteral("Abbrechen"));
            QCOMPARE(box->windowModality(), Qt::ApplicationModal);
            QVERIFY(!box->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
            QVERIFY(!box->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
            const QPoint centre = box->screen()->availableGeometry().center();
            // QRect::center() works in whole pixels, so a centred box may be one pixel off on each
            // axis, together 2.
            QVERIFY2((box->geometry().center() - centre).manhattanLength() <= 2,
                     "centred on the screen");
        }();
        // The answer names the button by its text, and mrOk below shows that it was this one that
        // closed the box.
        return QStringLiteral("OK");
    });
    QCOMPARE(
        MessageDlg(QStringLiteral("Weitersuchen?"), TMsgDlgType::mtInformation, mbOK | mbCancel, 0),
        mrOk);
    QCOMPARE(buttons, QStringList({"OK", "Abbrechen"}));
}

void DialogsTest::messageDlgKinds_data()
{
    // Enum values travel as int, so that the table needs no meta-type for them; the test casts the
    // type back before it calls MessageDlg.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QPoint>("position");
    // Stands for "no position given": the test passes it on as it is and then expects a centred
    // box. A row therefore can't ask for a box placed at -1,-1.
    const QPoint centred(-1, -1);
    QTest::newRow("warning") << int(TMsgDlgType::mtWarning) << int(MessageBox::Warning) << "Warnung"
                             << centred;
    QTest::newRow("error") << int(TMsgDlgType::mtError) << int(MessageBox::Critical) << "Fehler"
                           << centred;
    QTest::newRow("information") << int(TMsgDlgType::mtInformation) << int(MessageBox::Information)
                                 << "Informationen" << centred;
    QTest::newRow("confirmation") << int(TMsgDlgType::mtConfirmation) << int(MessageBox::Question)
                                  << "Bestätigen" << centred;
    // Same kind as the row before last, so that a difference in the outcome can come from the
    // position alone.
    QTest::newRow("at a position")
        << int(TMsgDlgType::mtInformation) << int(MessageBox::Information) << "Informationen"
        << QPoint(30, 40);
}

// Each kind's icon and caption; the box centred, or at the position given.
void DialogsTest::messageDlgKinds()
{
    QFETCH(int, type);
    QFETCH(int, icon);
    QFETCH(QString, caption);
    QFETCH(QPoint, position);
    int shownIcon = -1;
    QString shownCaption;
    QPoint shownAt;
    QPoint centre;
    QPoint screenCentre;
    DialogAnswerer answerer({}, [&](MessageBox* box) {
        shownIcon = int(box->icon());
        shownCaption = box->windowTitle();
        // For a window, pos() is the corner of the frame, title bar included, whereas geometry()
        // leaves the frame out. The position 30,40 is thus expected of the frame's corner.
        shownAt = box->pos();
        centre = box->geometry().center();
        screenCentre = box->screen()->availableGeometry().center();
        return QStringLiteral("OK");
    });
    QCOMPARE(
        MessageDlg(QStringLiteral("?"), TMsgDlgType(type), mbOK, 0, position.x(), position.y()),
        mrOk);
    QCOMPARE(shownIcon, icon);
    QCOMPARE(shownCaption, caption);
    if (position == QPoint(-1, -1)) {
        // Rounding: up to a pixel on each axis, for the box and for the screen.
        QVERIFY2((centre - screenCentre).manhattanLength() <= 4,
                 qPrintable(QStringLiteral("centre %1,%2 on a screen centred at %3,%4")
                                .arg(centre.x())
                                .arg(centre.y())
                                .arg(screenCentre.x())
                                .arg(screenCentre.y())));
    } else {
        QCOMPARE(shownAt, position);
    }
}

void DialogsTest::messageDlgResults_data()
{
    // An action is either one of the words Return, Escape and close, which the test carries out
    // itself, or the text of a button to press. A new row with another word is taken for a
    // button's text.
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << "OK" << int(mrOk);
    QTest::newRow("Abbrechen") << "Abbrechen" << int(mrCancel);
    QTest::newRow("Enter") << "Return" << int(mrOk);
    QTest::newRow("Escape") << "Escape" << int(mrCancel);
    // Closing the window counts as Abbrechen, the same result as Escape.
    QTest::newRow("closed") << "close" << int(mrCancel);
}

void DialogsTest::messageDlgResults()
{
    QFETCH(QString, action);
    QFETCH(int, result);
    DialogAnswerer answerer({}, [&](MessageBox* box) {
        if (action == QLatin1String("Return")) {
            // The key goes to the box and not to a particular button, so the box itself has to
            // find its default or escape button.
            QTest::keyClick(box, Qt::Key_Return);
        } else if (action == QLatin1String("Escape")) {
            QTest::keyClick(box, Qt::Key_Escape);
        } else if (action == QLatin1String("close")) {
            box->close();
        } else {
            return action;
        }
        // The key or the close has already answered the box, so no button is named here.
        return QString();
    });
    QCOMPARE(int(MessageDlg(QStringLiteral("?"), TMsgDlgType::mtInformation, mbOK | mbCancel, 0)),
             result);
    // Exactly one box: a result that came without a box, or after a second one, would fail here.
    QCOMPARE(answerer.answered(), 1);
}

void DialogsTest::errorLeavingAHandlerIsShown_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    // The error's message comes without a final full stop and the display adds one; the next row
    // shows that a message that has one doesn't get a second.
    QTest::newRow("full stop added") << QStringLiteral("'x' ist kein gültiger Integerwert")
                                     << QStringLiteral("'x' ist kein gültiger Integerwert.");
    QTest::newRow("full stop kept") << QStringLiteral("Fertig.") << QStringLiteral("Fertig.");
    // The sentence reads left to right; the user's text keeps its characters.
    QTest::newRow("right to left") << QStringLiteral("'שלום' ist kein gültiger Integerwert")
                                   << QStringLiteral("'שלום' ist kein gültiger Integerwert.");
    // The zero character stands in the middle of the message. Handling the text as a C string
    // anywhere on the way would cut it to '1, so the row expects both the character and what
    // follows it.
    QTest::newRow("NUL") << QStringLiteral("'1") + QChar(0) + QStringLiteral("2' ist kein Wert")
                         << QStringLiteral("'1") + QChar(0) + QStringLiteral("2' ist kein Wert.");
}

// The box shows the error's whole message as given, with a full stop, in a paragraph
// read left to right, captioned with the application's title.
void DialogsTest::errorLeavingAHandlerIsShown()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QString text;
    QString inView;
    int startX = 0;
    int endX = 0;
    // The start values of direction and scrollRange differ from what is expected below, so neither
    // check can pass unless the callback has set them.
    Qt::LayoutDirection direction = Qt::LayoutDirectionAuto;
    int lines = 0;
    int scrollRange = -1;
    DialogAnswerer answerer({}, [&](MessageBox* box) {
        text = box->text();
        QTextEdit* view = box->textView();
        // toRawText() gives the characters as they are stored, while toPlainText() replaces some,
        // such as no-break spaces.
        inView = view->document()->toRawText();
        direction = view->document()->begin().textDirection();
        lines = view->document()->begin().layout()->lineCount();
        scrollRange = view->verticalScrollBar()->maximum();
        // A new cursor stands at the start of the document. Measuring its x there and again at the
        // end shows which way the line runs: in a left-to-right paragraph that ends in Latin
        // letters the end lies further right, even with the Hebrew word in it.
        QTextCursor cursor(view->document());
        startX = view->cursorRect(cursor).x();
        cursor.movePosition(QTextCursor::End);
        endX = view->cursorRect(cursor).x();
        [&] {
            QCOMPARE(box->icon(), MessageBox::Critical);
            QCOMPARE(box->windowTitle(), ApplicationTitle());
            QCOMPARE(box->buttons().size(), 1);
            // As in the dialog: a text, no icon.
            QCOMPARE(box->buttons().first()->text(), QStringLiteral("OK"));
            QVERIFY(box->buttons().first()->icon().isNull());
        }();
        return QStringLiteral("OK");
    });
    bool running = false;
    bool after = false;
    // The exception must not get past RunHandler: the checks after this call are reached because
    // it shows the error and returns normally.
    RunHandler(running, [&] {
        // The UTF-16 string carries its own length, so the zero character of the NUL row doesn't
        // end the message here.
        throw EConvertError(message.toStdU16String());
        after = true;
    });
    QCOMPARE(answerer.answered(), 1);
    QCOMPARE(text, shown);
    QCOMPARE(inView, shown);
    QCOMPARE(direction, Qt::LeftToRight);
    QVERIFY2(endX > startX, "the text ends at the right");
    // A short message stands on one line, all of it in view.
    QCOMPARE(lines, 1);
    QCOMPARE(scrollRange, 0);
    QVERIFY(!after);
    // The flag has to be cleared on the way out through an exception too; left set, it would keep
    // the handler from running again.
    QVERIFY(!running);
    QCOMPARE(ApplicationTitle(), QStringLiteral("tst_dialogs"));
}

// The flag shared by the calls is what blocks re-entry. The outer call counts to 1, the nested one
// finds the flag in use and doesn't run its function, and once the outer call has returned a new
// one runs and counts to 2.
void DialogsTest::handlerIsNotEnteredTwice()
{
    bool running = false;
    int entered = 0;
    RunHandler(running, [&] {
        ++entered;
        RunHandler(running, [&] { ++entered; });
    });
    QCOMPARE(entered, 1);
    RunHandler(running, [&] { ++entered; });
    QCOMPARE(entered, 2);
}

void DialogsTest::longMessageFitsTheScreen_data()
{
    QTest::addColumn<QString>("typed");
    // With no space to break at, this text can be kept within the box's width only by breaking
    // inside the word.
    QTest::newRow("one long word") << QString(100'000, u'9');
    // 1 << 20 is 1,048,576 characters, the longest text here.
    QTest::newRow("a megabyte") << QString(1 << 20, u'x');
    // "Wort " has five characters, so this makes 100,000, as long as the first row but with places
    // to break; the 600 words below likewise match the 3,000 digits.
    QTest::newRow("many words") << QStringLiteral("Wort ").repeated(20'000);
    // Taller than the box, though short.
    QTest::newRow("3,000 digits") << QString(3'000, u'9');
    QTest::newRow("600 words") << QStringLiteral("Wort ").repeated(600);
}

// The box stays within the screen and its text inside the box; the whole message is
// there, and scrolled to its end the view shows the end of the sentence.
void DialogsTest::longMessageFitsTheScreen()
{
    QFETCH(QString, typed);
    // Built here independently of the code under test, with the full stop the error display adds.
    // StrToInt must give exactly this sentence for the typed text.
    const QString message = QStringLiteral("'%1' ist kein gültiger Integerwert.").arg(typed);
    QRect box;
    QRect area;
    QRect view;
    QString shown;
    bool scrolls = false;
    bool endInView = false;
    DialogAnswerer answerer({}, [&](MessageBox* dialog) {
        // The frame counts as well: a title bar pushed off the screen would make the message hard
        // to move or close.
        box = dialog->frameGeometry();
        area = dialog->screen()->availableGeometry();
        QTextEdit* text = dialog->textView();
        // Maps the view's corner into the dialog's coordinates, since the view may sit inside
        // other widgets and its own position is relative to its parent.
        view = QRect(text->mapTo(dialog, QPoint(0, 0)), text->size());
        shown = text->document()->toRawText();
        QScrollBar* bar = text->verticalScrollBar();
        scrolls = bar->maximum() > 0 && bar->isVisible();
        // Scroll first, measure after: cursorRect() is relative to the viewport, so before
        // scrolling the end of the text would lie far below it.
        bar->setValue(bar->maximum());
        QTextCursor end(text->document());
        end.movePosition(QTextCursor::End);
        endInView = text->viewport()->rect().contains(text->cursorRect(end));
        return QStringLiteral("OK");
    });
    bool running = false;
    // None of the rows is a valid integer: the words aren't digits, and thousands of nines are far
    // beyond an int's range. StrToInt therefore throws and the box appears.
    RunHandler(running, [&] { StrToInt(typed); });
    QCOMPARE(answerer.answered(), 1);
    QVERIFY2(area.contains(box), qPrintable(QStringLiteral("box %1,%2 %3x%4 on a screen of %5x%6")
                                                .arg(box.x())
                                                .arg(box.y())
                                                .arg(box.width())
                                                .arg(box.height())
                                                .arg(area.width())
                                                .arg(area.height())));
    QVERIFY2(QRect(QPoint(0, 0), box.size()).contains(view),
             qPrintable(QStringLiteral("text %1,%2 %3x%4 in a box of %5x%6")
                            .arg(view.x())
                            .arg(view.y())
                            .arg(view.width())
                            .arg(view.height())
                            .arg(box.width())
                            .arg(box.height())));
    // Compared with a plain == so that a failure doesn't write texts of up to a megabyte into the
    // report.
    QVERIFY(shown == message);
    QVERIFY(scrolls);
    QVERIFY2(endInView, "the end of the message in view, scrolled to the end");
}

namespace {

// Shows the error display for what the counter held, and lets the test look at the box.
void showError(const QString& typed, const std::function<void(MessageBox*)>& look)
{
    DialogAnswerer answerer({}, [&](MessageBox* box) {
        look(box);
        return QStringLiteral("OK");
    });
    bool running = false;
    // The typed text must not be a valid integer, or nothing is thrown and no box appears.
    RunHandler(running, [&] { StrToInt(typed); });
    // A failure here marks the test as failed but returns only from this helper; the calling test
    // goes on, which lets it undo what it has set up.
    QCOMPARE(answerer.answered(), 1);
}

// Joins count words with single spaces and numbers them 0 to 9 over and over: words(3) is "Wort0
// Wort1 Wort2", and words(12) ends in "Wort0 Wort1". Ten words make 59 characters, a hundred make
// 599.
QString words(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i) {
        list << QStringLiteral("Wort%1").arg(i % 10);
    }
    return list.join(u' ');
}

} // namespace

void DialogsTest::textViewAsTallAsItsText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("one word") << "abc" << false;
    QTest::newRow("ten words") << words(10) << false;
    // Several lines, yet expected to fit: the screen the tests run on must be large enough for
    // this text to stay below two thirds of its height.
    QTest::newRow("100 words") << words(100) << false;
    QTest::newRow("3,000 digits") << QString(3'000, u'9') << true;
}

// The text's area is as tall as the text laid out at the width it is shown with, to a
// pixel or two; a text taller than two thirds of the screen fills that and scrolls.
void DialogsTest::textViewAsTallAsItsText()
{
    QFETCH(QString, typed);
    QFETCH(bool, scrolls);
    int area = 0;
    int text = 0;
    // Matches neither case below, which want a range above 0 or exactly 0, so a callback that
    // didn't run can't pass.
    int range = -1;
    int most = 0;
    showError(typed, [&](MessageBox* box) {
        QTextEdit* view = box->textView();
        area = view->viewport()->height();
        // The document's height is a fraction of pixels; rounding up keeps a partly covered pixel
        // row in the count.
        text = qCeil(view->document()->size().height());
        range = view->verticalScrollBar()->maximum();
        // Multiplying before dividing keeps the whole-number result close: a height of 800 gives
        // 1600 / 3 = 533, whereas 2 / 3 taken first would be 0.
        most = box->screen()->availableGeometry().height() * 2 / 3;
    });
    // Put together before the checks so that whichever fails reports all three numbers.
    const QByteArray figures = QStringLiteral("text area %1 px high, text %2 px, scroll range %3")
                                   .arg(area)
                                   .arg(text)
                                   .arg(range)
                                   .toUtf8();
    if (scrolls) {
        QVERIFY2(range > 0 && text > area, figures);
        // Lower and upper bound at once: the area must neither stop short of the two thirds nor
        // grow past them by more than 2 pixels.
        QVERIFY2(qAbs(area - most) <= 2, figures);
    } else {
        // The area may exceed the text by up to 2 pixels but not fall below it, since one pixel
        // too few would already make the text scroll.
        QVERIFY2(range == 0 && area >= text && area - text <= 2, figures);
    }
}

void DialogsTest::longMessageReachedByTab_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(mrOk);
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(mrCancel);
}

// Tab reaches the text of a message that scrolls, and the keys scroll it to its end;
// there, Enter still presses the default button and Escape still cancels.
void DialogsTest::longMessageReachedByTab()
{
    QFETCH(int, key);
    QFETCH(int, result);
    bool reached = false;
    bool scrolledToEnd = false;
    DialogAnswerer answerer({}, [&](MessageBox* box) {
        QTextEdit* view = box->textView();
        // Two buttons and the text make three stops, so three Tabs are enough from wherever the
        // focus starts. The loop stops as soon as the text has the focus, as a further Tab would
        // move on from it.
        for (int tab = 0; tab < 3 && box->focusWidget() != view; ++tab) {
            QTest::keyClick(box->focusWidget(), Qt::Key_Tab);
        }
        reached = box->focusWidget() == view;
        QScrollBar* bar = view->verticalScrollBar();
        // Sent to the view, which has to handle Ctrl+End itself even though its text is not there
        // to be edited.
        QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
        QTextCursor end(view->document());
        end.movePosition(QTextCursor::End);
        // A value above 0 shows that the view really moved; without it, a text that fits entirely
        // would pass as scrolled to its end.
        scrolledToEnd =
            bar->value() > 0 && view->viewport()->rect().contains(view->cursorRect(end));
        // The text still has the focus, so the view must let Enter and Escape through to the box
        // instead of using them up. If it didn't, the box would not be answered by the key.
        QTest::keyClick(view, Qt::Key(key));
        return QString();
    });
    const QString message = QStringLiteral("'%1' ist kein gültiger Integerwert.")
                                .arg(QStringLiteral("Wort ").repeated(600));
    // Called directly and not through a failing handler, because the error display has a single OK
    // button and the Escape row needs Abbrechen to get mrCancel.
    QCOMPARE(int(MessageDlg(message, TMsgDlgType::mtError, mbOK | mbCancel, 0)), result);
    QCOMPARE(answerer.answered(), 1);
    QVERIFY2(reached, "Tab reaches the text");
    QVERIFY2(scrolledToEnd, "Ctrl+End scrolls the end of the text into view");
}

void DialogsTest::textOnTheBoxBackground_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light palette") << false;
    QTest::newRow("dark palette") << true;
}

// The text stands on the box's own background, not on a patch of a text field's.
void DialogsTest::textOnTheBoxBackground()
{
    QFETCH(bool, dark);
    // The palette belongs to the whole application, so it is kept here and put back once the box
    // has closed.
    const QPalette before = QApplication::palette();
    if (dark) {
        QPalette palette = before;
        // Window and Base are set to different colours on purpose: a view painted with Base would
        // show as a black patch on the dark grey box.
        palette.setColor(QPalette::Window, QColor(40, 42, 46));
        palette.setColor(QPalette::WindowText, Qt::white);
        palette.setColor(QPalette::Base, Qt::black);
        palette.setColor(QPalette::Text, Qt::white);
        QApplication::setPalette(palette);
    }
    QColor behindText;
    QColor box;
    QColor base;
    showError(QStringLiteral("abc"), [&](MessageBox* shown) {
        const QImage image = shown->grab().toImage();
        QTextEdit* view = shown->textView();
        // Inside the document's margin, where no text is drawn.
        behindText = image.pixelColor(view->viewport()->mapTo(shown, QPoint(1, 1)));
        // A pixel at the box's own corner serves as the sample of its background.
        box = image.pixelColor(1, 1);
        base = shown->palette().color(QPalette::Base);
    });
    // Restored before the checks, since a failing check returns at once and would leave the dark
    // palette to the tests that follow.
    QApplication::setPalette(before);
    // A condition for the next check to mean anything: if the two colours were equal, a text
    // field's patch could not be told from the box.
    QVERIFY(box != base);
    QCOMPARE(behindText, box);
}

void DialogsTest::titleOfExecutable_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    // The first letter is kept as it is, not raised to a capital.
    QTest::newRow("lower case") << "/usr/bin/achtdamen"
                                << "achtdamen";
    // Letters after the first become lower case, so the D in the middle does too.
    QTest::newRow("mixed case") << "/opt/AchtDamen"
                                << "Achtdamen";
    // Only the last extension goes: ".bin" is dropped and ".DAMEN" stays as ".damen". The first
    // letter shows that the rule isn't limited to ASCII.
    QTest::newRow("extension") << "/opt/ÄCHT.DAMEN.bin"
                               << "Ächt.damen";
    // U+1D400 lies outside the basic plane and takes two UTF-16 units in a QString. The pair has
    // to come through whole, with BC after it turned into bc.
    QTest::newRow("first letter of two units")
        << QStringLiteral("/x/\U0001D400BC") << "\U0001D400bc";
}

void DialogsTest::titleOfExecutable()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(titleOf(path), title);
}

void DialogsTest::dialogBelongsToTheWindow_data()
{
    QTest::addColumn<bool>("error");
    QTest::newRow("message dialog") << false;
    QTest::newRow("error display") << true;
}

// A box is a dialog of the active window, centred on the screen all the same, and the
// window is active again once the box has closed.
void DialogsTest::dialogBelongsToTheWindow()
{
    QFETCH(bool, error);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Hauptfenster"));
    // Small and near the screen's corner, with its centre at about 119,104, so a box centred on
    // its parent would be told from one centred on the screen.
    window.setGeometry(20, 30, 200, 150);
    window.show();
    window.activateWindow();
    // Activation comes from the window system after a delay. Without the wait the box could open
    // while no window is active and would have no parent to belong to.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QWidget* parent = nullptr;
    bool isDialog = false;
    QPoint centre;
    QPoint screenCentre;
    DialogAnswerer answerer({}, [&](MessageBox* box) {
        parent = box->parentWidget();
        // A child widget is drawn inside its parent unless it has a window type, so having a
        // parent is not enough: the box must also be a window of its own, of the dialog type.
        isDialog = box->isWindow() && box->windowType() == Qt::Dialog;
        centre = box->geometry().center();
        screenCentre = box->screen()->availableGeometry().center();
        return QStringLiteral("OK");
    });
    if (error) {
        bool running = false;
        RunHandler(running, [] { StrToInt(QStringLiteral("x")); });
    } else {
        // The result is of no interest here; the callback has noted what the checks need.
        MessageDlg(QStringLiteral("?"), TMsgDlgType::mtInformation, mbOK | mbCancel, 0);
    }
    QCOMPARE(answerer.answered(), 1);
    QCOMPARE(parent, &window);
    QVERIFY(isDialog);
    QVERIFY((centre - screenCentre).manhattanLength() <= 4);
    // Getting the activation back takes time as well, so it is waited for before the active window
    // is compared.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::activeWindow(), &window);
}

void DialogsTest::windowDescription_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("warning");
    // A placeholder is the object's name, a dot and the property's name in braces. Number holds 7,
    // and the text on both sides of the braces stays as it is.
    QTest::newRow("text around") << QStringLiteral("Lösung {Number.text}: fertig")
                                 << QStringLiteral("Lösung 7: fertig") << QString();
    // The entries of a string list are joined with a comma and a space.
    QTest::newRow("a list") << QStringLiteral("{Board.cells}") << QStringLiteral("a1, b3")
                            << QString();
    // The placeholder gives way to nothing while the rest stays, so the space before it now stands
    // directly before the full stop.
    QTest::newRow("no such control")
        << QStringLiteral("Lösung {Nummer.text}.") << QStringLiteral("Lösung .")
        << QStringLiteral("dialogDescription of Window: no control Nummer");
    // Here the control exists and the property doesn't, which has its own warning naming the
    // control.
    QTest::newRow("no such property")
        << QStringLiteral("{Number.txet}!") << QStringLiteral("!")
        << QStringLiteral("dialogDescription of Window: Number has no property txet");
}

// A placeholder that names no control or property is skipped, and warns.
void DialogsTest::windowDescription()
{
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QFETCH(QString, warning);
    QWidget window;
    window.setObjectName(QStringLiteral("Window"));
    window.setProperty("dialogDescription", pattern);
    auto* number = new QLineEdit(QStringLiteral("7"), &window);
    number->setObjectName(QStringLiteral("Number"));
    // A plain QObject and not a widget: the lookup by name has to find such objects too, and their
    // dynamic properties.
    auto* board = new QObject(&window);
    board->setObjectName(QStringLiteral("Board"));
    board->setProperty("cells", QStringList{QStringLiteral("a1"), QStringLiteral("b3")});
    window.show();
    if (warning.isEmpty()) {
        // The pattern matches any warning that isn't empty, so the rows that expect none fail on
        // the first one.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    } else {
        // Has to be set before the call that warns. The message must match exactly, and the test
        // also fails if it doesn't come.
        QTest::ignoreMessage(QtWarningMsg, warning.toUtf8().constData());
    }
    QCOMPARE(describeWindows(), text);
}

// The layout's own description names controls and properties the window has.
void DialogsTest::layoutDescriptionFillsEveryPlaceholder()
{
    TForm1 form;
    form.show();
    // An empty description has no placeholders, and the checks below would then pass without
    // having tested anything.
    QVERIFY(!form.property("dialogDescription").toString().isEmpty());
    // This is what catches a wrong name: such a placeholder is dropped from the text with a
    // warning, so looking for a brace would miss it. Set after the form is shown, it covers the
    // description alone.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    // Catches a placeholder that was left in the text unreplaced.
    QVERIFY(!describeWindows().contains(u'{'));
}

QTEST_MAIN(DialogsTest)
#include "tst_dialogs.moc"
