// SPDX-License-Identifier: MIT
// The list's line wrapping: at word boundaries, and any paste taken at once, however long
// its lines.
#include "memo.h"

#include <QApplication>
#include <QClipboard>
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
    void deletingTheLongRunWrapsAtWordsAgain();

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

QTEST_MAIN(MemoTest)
#include "tst_memo.moc"
