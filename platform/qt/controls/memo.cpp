// SPDX-License-Identifier: MIT
#include "memo.h"

#include "textwrap.h"

#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Chooses the memo's wrap mode before the changed text is laid out: after the change it
// would be too late for a long run just pasted.
class WrapChoosingLayout : public QPlainTextDocumentLayout
{
public:
    WrapChoosingLayout(QTextDocument* document, TMemo* memo)
        : QPlainTextDocumentLayout(document), memo_(memo)
    {}

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override
    {
        const QTextDocument* doc = document();
        const QTextOption::WrapMode mode = memo_->wordWrapMode();
        QTextOption::WrapMode wanted = mode;
        if (mode != QTextOption::WrapAnywhere && charsAdded > 0) {
            // Only the blocks changed can hold a new long run.
            wanted =
                wrapModeFor(longestIn(doc->findBlock(from), doc->findBlock(from + charsAdded)));
        } else if (mode == QTextOption::WrapAnywhere && charsRemoved > 0) {
            wanted = wrapModeFor(longestIn(doc->begin(), doc->lastBlock()));
        }
        if (wanted != mode) {
            // Lays the whole text out again, in the new mode.
            memo_->setWordWrapMode(wanted);
        }
        QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
    }

private:
    static qsizetype longestIn(QTextBlock block, const QTextBlock& last)
    {
        qsizetype longest = 0;
        for (; block.isValid(); block = block.next()) {
            longest = qMax(longest, longestRun(block.text()));
            if (block == last) {
                break;
            }
        }
        return longest;
    }

    TMemo* memo_;
};

} // namespace

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    auto* text = new QTextDocument(this);
    text->setDocumentLayout(new WrapChoosingLayout(text, this));
    setDocument(text);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
}

void TMemo::appendLine(const QString& line)
{
    // A cursor at the end of the text would move on over the new line, and a selection
    // ending there grow over it: the user's stays where it was.
    QTextCursor user = textCursor();
    const int anchor = user.anchor();
    const int position = user.position();
    const bool atEnd = qMax(anchor, position) == document()->characterCount() - 1;

    // Switching undo off for the append drops the stack: what the user typed before this
    // line cannot be undone past it, and no appended line ever sits on the stack.
    document()->setUndoRedoEnabled(false);
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    if (!document()->isEmpty()) {
        end.insertBlock();
    }
    end.insertText(line);
    document()->setUndoRedoEnabled(true);

    if (atEnd) {
        user.setPosition(anchor);
        user.setPosition(position, QTextCursor::KeepAnchor);
        setTextCursor(user);
    }
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

// Pasted and dropped text goes in as it is, like typed text. Qt would first build a
// document of its own from it, which doubles the time for a long text of many lines.
void TMemo::insertFromMimeData(const QMimeData* source)
{
    if (source == nullptr || !source->hasText()) {
        return;
    }
    QTextCursor cursor = textCursor();
    cursor.insertText(source->text());
    setTextCursor(cursor);
    ensureCursorVisible();
}

int TMemo::lineCount() const
{
    return document()->isEmpty() ? 0 : document()->blockCount();
}
