// SPDX-License-Identifier: MIT
// The list's line wrapping: at word boundaries, and any paste taken at once, however long
// its lines; an appended line on screen at once; its lines laid out in the window's font.
#include "Unit1.h"
#include "findcontrol.h"
#include "memo.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

class MemoTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pasteIsWrapped_data();
    void pasteIsWrapped();
    void growingARunTooLongWrapsAnywhere_data();
    void growingARunTooLongWrapsAnywhere();
    void deletingTheLongRunWrapsAtWordsAgain();
    void longLineMeasuresAsInAStockList();
    void appendedLineIsOnScreenAtOnce_data();
    void appendedLineIsOnScreenAtOnce();
    void linesAreLaidOutInTheDesignedFont_data();
    void linesAreLaidOutInTheDesignedFont();

private:
    void paste(const QString& text);

    std::unique_ptr<TMemo> memo_;
};

void MemoTest::init()
{
    // As in the window: 57 pixels wide, wrapped at its width.
    memo_ = std::make_unique<TMemo>();
    memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo_->resize(57, 433);
    memo_->show();
    QVERIFY(QTest::qWaitForWindowExposed(memo_.get()));
}

void MemoTest::cleanup()
{
    memo_.reset();
}

void MemoTest::paste(const QString& text)
{
    QApplication::clipboard()->setText(text);
    QTest::keyClick(memo_.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(memo_->document()->characterCount() - 1, text.size());
}

void MemoTest::pasteIsWrapped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("atWords");
    // A long run would take Qt's word wrapping about 20 s to lay out; wrapped anywhere
    // it is taken at once.
    QTest::newRow("a 100 kB line") << QString(100'000, u'x') << false;
    QTest::newRow("a run of 1001") << QStringLiteral("Wort ") + QString(1001, u'x') << false;
    QTest::newRow("a run of 1000") << QStringLiteral("Wort ") + QString(1000, u'x') << true;
    QTest::newRow("100 kB of short lines") << QStringLiteral("a1\n").repeated(33'333) << true;
    QTest::newRow("words") << QStringLiteral("Wort ab ").repeated(2000) << true;
    QTest::newRow("words joined by no-break spaces")
        << QStringLiteral("Wort\u00a0").repeated(250) << false;
    // The long run in a later line than the first.
    QTest::newRow("a short line, then a 50 kB line")
        << QStringLiteral("a1\n") + QString(50'000, u'x') << false;
    QTest::newRow("words, then a run of 1001 two lines on")
        << QStringLiteral("Wort ab\nab\n") + QString(1001, u'x') << false;
}

// Every line of the paste lies within the list's width, so nothing is cut at its right
// edge; a text without long runs breaks only at word boundaries, as far as its words fit.
void MemoTest::pasteIsWrapped()
{
    QFETCH(QString, text);
    QFETCH(bool, atWords);
    paste(text);
    QCOMPARE(memo_->wordWrapMode(),
             atWords ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WrapAnywhere);
    const qreal width = memo_->viewport()->width();
    int lines = 0;
    for (QTextBlock block = memo_->document()->begin(); block.isValid(); block = block.next()) {
        QTextLayout* layout = block.layout();
        const QString blockText = block.text();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            ++lines;
            QVERIFY2(line.naturalTextWidth() <= width,
                     qPrintable(QStringLiteral("line %1 is %2 px wide")
                                    .arg(lines)
                                    .arg(line.naturalTextWidth())));
            const int start = line.textStart();
            // A word too wide for the list is broken too; the two letters of a word
            // "ab" always fit, so a line starting inside one is wrongly broken.
            if (atWords && start > 0 && blockText.at(start - 1) != u' ') {
                QVERIFY2(!blockText.mid(start - 1, 2).contains(u'b'),
                         qPrintable(QStringLiteral("line %1 starts inside a word").arg(lines)));
            }
        }
    }
    QVERIFY(lines > 1);
}

void MemoTest::growingARunTooLongWrapsAnywhere_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("added");
    QTest::addColumn<bool>("atWords");
    const QString run(1000, u'x');
    const QString words = QStringLiteral("Wort ab ").repeated(2000);
    // A caret of -1: the program appends the line.
    QTest::newRow("typed at the end of a run of 1000")
        << QStringLiteral("Wort ") + run << 1005 << QStringLiteral("x") << false;
    QTest::newRow("typed at the end of a run of 999")
        << QStringLiteral("Wort ") + QString(999, u'x') << 1004 << QStringLiteral("x") << true;
    // Inside a long line, of which only the part around the caret is read.
    QTest::newRow("typed into a run of 1000 amid words")
        << words + run + u' ' + words << int(words.size()) + 500 << QStringLiteral("x") << false;
    QTest::newRow("typed before a run of 1000 amid words")
        << words + run + u' ' + words << int(words.size()) << QStringLiteral("x") << false;
    QTest::newRow("a word typed amid words and a run of 1000")
        << words + run + u' ' + words << 100 << QStringLiteral("Dame ") << true;
    QTest::newRow("a run of 1001 appended to a short line")
        << QStringLiteral("a1") << -1 << QString(1001, u'x') << false;
    QTest::newRow("a run of 1001 appended to the empty list")
        << QString() << -1 << QString(1001, u'x') << false;
    QTest::newRow("two runs of 999 appended, a line break between")
        << QStringLiteral("a1") << -1 << QString(999, u'x') + u'\n' + QString(999, u'x') << true;
    QTest::newRow("a run of 1000 appended below one of 1000") << run << -1 << run << true;
}

// A run that grows too long by typing or appending switches the list to wrap anywhere;
// a change beside a long run of exactly the limit does not.
void MemoTest::growingARunTooLongWrapsAnywhere()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, added);
    QFETCH(bool, atWords);
    paste(text);
    QCOMPARE(memo_->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    if (caret < 0) {
        memo_->appendLine(added);
    } else {
        QTextCursor cursor = memo_->textCursor();
        cursor.setPosition(caret);
        memo_->setTextCursor(cursor);
        QTest::keyClicks(memo_.get(), added);
    }
    // An appended line goes below the text, on a line of its own.
    const bool belowText = caret < 0 && !text.isEmpty();
    QCOMPARE(memo_->document()->characterCount() - 1, text.size() + added.size() + belowText);
    QCOMPARE(memo_->wordWrapMode(),
             atWords ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WrapAnywhere);
}

// Once the long run is gone, the list breaks at words again.
void MemoTest::deletingTheLongRunWrapsAtWordsAgain()
{
    paste(QString(5000, u'x'));
    QCOMPARE(memo_->wordWrapMode(), QTextOption::WrapAnywhere);
    memo_->selectAll();
    QTest::keyClick(memo_.get(), Qt::Key_Delete);
    paste(QStringLiteral("Wort "));
    QCOMPARE(memo_->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

// A long pasted line keeps its measured size only while it stays as it is: after lines
// appended below it, a key typed into it and a narrower list, each block is as tall as in
// a stock list holding the same text at the same width.
void MemoTest::longLineMeasuresAsInAStockList()
{
    paste(QStringLiteral("a1\n") + QString(20'000, u'x'));
    for (const char* line : {"b3", "c5"}) {
        memo_->appendLine(QString::fromLatin1(line));
    }
    QPlainTextEdit stock;
    stock.setFont(memo_->font());
    stock.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    stock.setWordWrapMode(memo_->wordWrapMode());
    stock.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    stock.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    stock.resize(memo_->size());
    stock.show();
    const auto sameHeights = [&](const char* when) {
        stock.setPlainText(memo_->toPlainText());
        const QAbstractTextDocumentLayout* ours = memo_->document()->documentLayout();
        const QAbstractTextDocumentLayout* theirs = stock.document()->documentLayout();
        QCOMPARE(memo_->document()->blockCount(), stock.document()->blockCount());
        QTextBlock block = memo_->document()->begin();
        QTextBlock other = stock.document()->begin();
        for (; block.isValid(); block = block.next(), other = other.next()) {
            QVERIFY2(ours->blockBoundingRect(block).height() ==
                         theirs->blockBoundingRect(other).height(),
                     qPrintable(QStringLiteral("%1, block %2").arg(when).arg(block.blockNumber())));
        }
    };
    sameHeights("appended");
    QTextCursor inLongLine(memo_->document()->findBlockByNumber(1));
    inLongLine.movePosition(QTextCursor::EndOfBlock);
    memo_->setTextCursor(inLongLine);
    QTest::keyClicks(memo_.get(), QString(200, u'y'));
    sameHeights("typed");
    memo_->resize(40, 433);
    stock.resize(40, 433);
    sameHeights("narrower");
}

void MemoTest::appendedLineIsOnScreenAtOnce_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("scrolledUp");
    QTest::newRow("a line, the list at its end") << QStringLiteral("d2") << 0;
    QTest::newRow("a line that wraps") << QStringLiteral("Dame Dame Dame") << 0;
    QTest::newRow("a line, the list scrolled up") << QStringLiteral("d2") << 10;
}

// What the screen shows right after appendLine, before any event is handled, is the
// list as it paints anew: the new line, and the lines above it where they now stand.
void MemoTest::appendedLineIsOnScreenAtOnce()
{
    QFETCH(QString, line);
    QFETCH(int, scrolledUp);
    memo_->clearFocus();
    for (int i = 0; i < 40; ++i) {
        memo_->appendLine(QStringLiteral("%1%2").arg(QChar(u'a' + i % 8)).arg(1 + i / 8));
    }
    QScrollBar* bar = memo_->verticalScrollBar();
    bar->setValue(bar->maximum() - scrolledUp);
    QCoreApplication::processEvents();
    memo_->appendLine(line);
    const QImage onScreen =
        memo_->screen()->grabWindow(memo_->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(memo_->toPlainText().section(u'\n', -1), line);
    QCOMPARE(onScreen, memo_->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

void MemoTest::linesAreLaidOutInTheDesignedFont_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("appended by the program") << QStringLiteral("append");
    QTest::newRow("pasted") << QStringLiteral("paste");
    QTest::newRow("typed") << QStringLiteral("type");
}

// The list in the window draws its lines in the window's 24-pixel font, not in the
// application's default font: the document's font, and the pitch of the lines laid out.
void MemoTest::linesAreLaidOutInTheDesignedFont()
{
    QFETCH(QString, how);
    memo_.reset();
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    findControl<QCheckBox>(&form, "SuchCheckbox")->click();
    auto* list = findControl<TMemo>(&form, "Positionsliste");
    QVERIFY(list->isVisible());
    QCOMPARE(list->font().pixelSize(), 24);
    if (how == u"append") {
        for (const char* line : {"a1", "b3", "c5"}) {
            list->appendLine(QString::fromLatin1(line));
        }
    } else if (how == u"paste") {
        QApplication::clipboard()->setText(QStringLiteral("a1\nb3\nc5"));
        list->setFocus();
        QTest::keyClick(list, Qt::Key_V, Qt::ControlModifier);
    } else {
        list->setFocus();
        QTest::keyClicks(list, QStringLiteral("a1"));
        for (const char* line : {"b3", "c5"}) {
            QTest::keyClick(list, Qt::Key_Return);
            QTest::keyClicks(list, QString::fromLatin1(line));
        }
    }
    QCOMPARE(list->lineCount(), 3);
    QCOMPARE(list->document()->defaultFont().pixelSize(), 24);

    // The pitch of a line laid out alone in the designed font.
    QTextLayout alone(QStringLiteral("a1"), list->font());
    alone.beginLayout();
    QTextLine line = alone.createLine();
    line.setLeadingIncluded(true);
    line.setLineWidth(1000);
    const qreal pitch = line.height();
    alone.endLayout();
    QVERIFY2(pitch > 24, qPrintable(QString::number(pitch)));
    for (QTextBlock block = list->document()->begin(); block.isValid(); block = block.next()) {
        QTextLayout* layout = block.layout();
        QCOMPARE(layout->lineCount(), 1);
        QCOMPARE(layout->lineAt(0).height(), pitch);
    }
}

QTEST_MAIN(MemoTest)
#include "tst_memo.moc"
