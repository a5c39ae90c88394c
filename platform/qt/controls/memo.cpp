// SPDX-License-Identifier: MIT
#include "memo.h"

#include "textwrap.h"

#include <QAccessible>
#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtMath>

#include <optional>
#include <utility>

namespace {

// Chooses the memo's wrap mode before the changed text is laid out: after the change it
// would be too late for a long run just pasted.
class WrapChoosingLayout : public QPlainTextDocumentLayout
{
public:
    WrapChoosingLayout(QTextDocument* document, TMemo* memo)
        : QPlainTextDocumentLayout(document), memo_(memo)
    {}

    // The memo is about to append line at position at, the end of the text, as a block of
    // its own unless the text is empty: the change is taken as what it is known to be.
    void expectAppend(int at, const QString& line)
    {
        appended_ = {at, int(line.size()) + (at > 0), longestRun(line)};
    }
    void expectNothing() { appended_ = {}; }

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override
    {
        const Appended appended = std::exchange(appended_, {});
        if (from == appended.at && charsRemoved == 0 && charsAdded == appended.length) {
            changedByAppending(appended);
            return;
        }
        const QTextDocument* doc = document();
        const QTextOption::WrapMode mode = memo_->wordWrapMode();
        QTextOption::WrapMode wanted = mode;
        if (mode != QTextOption::WrapAnywhere && charsAdded > 0) {
            // No run is long yet, so a new long run holds an added character.
            wanted = wrapModeFor(longestRunThrough(from, from + charsAdded));
        } else if (mode == QTextOption::WrapAnywhere && charsRemoved > 0) {
            wanted = wrapModeFor(longestRun(doc->toRawText()));
        }
        if (wanted != mode) {
            // Lays the whole text out again, in the new mode.
            memo_->setWordWrapMode(wanted);
        }
        // Lines added after the end of a line leave that line as it was: it keeps its
        // layout, which for a long pasted line takes seconds to make again.
        if (charsRemoved == 0 && charsAdded > 0 &&
            doc->characterAt(from) == QChar::ParagraphSeparator) {
            const QTextBlock last = doc->findBlock(from + charsAdded);
            if (last.position() + last.length() - 1 == from + charsAdded) {
                QPlainTextDocumentLayout::documentChanged(from + 1, 0, qMax(1, charsAdded - 1));
                return;
            }
        }
        QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
    }

    // Qt measures a block by going over all its lines, each time the view places a line
    // after it: the rectangle of a long block is kept while nothing about it changed.
    QRectF blockBoundingRect(const QTextBlock& block) const override
    {
        const QTextLayout* layout = block.isValid() ? block.layout() : nullptr;
        if (layout == nullptr || layout->lineCount() < manyLines) {
            return QPlainTextDocumentLayout::blockBoundingRect(block);
        }
        const QTextLine lastLine = layout->lineAt(layout->lineCount() - 1);
        const Measured::Key key{layout,
                                block.revision(),
                                layout->lineCount(),
                                lastLine.y() + lastLine.height(),
                                lastLine.width(),
                                document()->documentMargin(),
                                block.next().isValid(),
                                block.isVisible(),
                                memo_->wordWrapMode()};
        if (!(measured_.key == key)) {
            measured_.key = key;
            measured_.rect = QPlainTextDocumentLayout::blockBoundingRect(block);
        }
        return measured_.rect;
    }

private:
    static constexpr int manyLines = 1000;

    struct Appended
    {
        int at = -1;
        int length = 0;
        qsizetype longestRun = 0;
    };
    Appended appended_;

    // As documentChanged decides for any change, without a look-up in the document: each
    // walks its tree of blocks, deeper the longer the list. The line's runs are the only
    // new ones, and the line above it keeps its layout.
    void changedByAppending(const Appended& appended)
    {
        const QTextOption::WrapMode mode = memo_->wordWrapMode();
        if (mode != QTextOption::WrapAnywhere &&
            wrapModeFor(appended.longestRun) == QTextOption::WrapAnywhere) {
            memo_->setWordWrapMode(QTextOption::WrapAnywhere);
        }
        if (appended.at == 0) {
            QPlainTextDocumentLayout::documentChanged(0, 0, appended.length);
        } else {
            QPlainTextDocumentLayout::documentChanged(appended.at + 1, 0,
                                                      qMax(1, appended.length - 1));
        }
    }

    struct Measured
    {
        struct Key
        {
            const QTextLayout* layout = nullptr;
            int revision = 0;
            int lines = 0;
            qreal bottom = 0;
            qreal width = 0;
            qreal margin = 0;
            bool followed = false;
            bool visible = false;
            QTextOption::WrapMode wrap = QTextOption::NoWrap;
            bool operator==(const Key&) const = default;
        } key;
        QRectF rect;
    };
    mutable Measured measured_;

    // Above longRun exactly when a run holding a character from position first to before
    // end is: the longest run within longRun of that span. A run ends with its block, so
    // only the blocks holding the span are read. The document is asked for a position
    // once: each answer walks its tree of blocks, which grows with the list.
    qsizetype longestRunThrough(int first, int end) const
    {
        QTextBlock block = document()->findBlock(first);
        qsizetype longest = 0;
        for (int position = block.position(); block.isValid() && position < end;
             position += block.length(), block = block.next()) {
            const int start = qMax(first - int(longRun), position);
            const int stop = qMin(end + int(longRun), position + block.length() - 1);
            if (start < stop) {
                longest = qMax(longest, longestRun(textOf(block, position, start, stop)));
            }
        }
        return longest;
    }

    // The text from position start to before stop, inside the block at position. A long
    // block is read only in that part: copying it all would cost more than the change.
    QString textOf(const QTextBlock& block, int position, int start, int stop) const
    {
        if ((stop - start) * 4 >= block.length()) {
            return block.text().sliced(start - position, stop - start);
        }
        QString part(stop - start, Qt::Uninitialized);
        for (int i = start; i < stop; ++i) {
            part[i - start] = document()->characterAt(i);
        }
        return part;
    }

    TMemo* memo_;
};

} // namespace

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    auto* text = new QTextDocument(this);
    // A new document has the application's font; the widget's, inherited from its window
    // by now, follows it only on a later change.
    text->setDefaultFont(font());
    text->setDocumentLayout(new WrapChoosingLayout(text, this));
    setDocument(text);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
}

namespace {

// While it lives, no accessibility event reaches a screen reader.
class Unannounced
{
public:
    Unannounced() : previous_(QAccessible::installUpdateHandler(drop)) {}
    ~Unannounced() { QAccessible::installUpdateHandler(previous_); }
    Unannounced(const Unannounced&) = delete;
    Unannounced& operator=(const Unannounced&) = delete;

private:
    static void drop(QAccessibleEvent* event) { Q_UNUSED(event); }

    QAccessible::UpdateHandler previous_;
};

} // namespace

void TMemo::appendLine(const QString& line)
{
    // A screen reader is told of the program's lines only while the list has the focus:
    // else it would be asked of each line's text, caret and scroll bar, more than it
    // can follow during a displayed search, and would then hear nothing else.
    std::optional<Unannounced> unannounced;
    if (!hasFocus()) {
        unannounced.emplace();
    }

    // Each look-up of a position walks the document's tree of blocks, deeper the longer
    // the list: the end of the text is asked for once.
    QTextDocument* text = document();
    const int end = text->characterCount() - 1;

    // A cursor at the end of the text would move on over the new line, and a selection
    // ending there grow over it: the user's stays where it was.
    QTextCursor user = textCursor();
    const int anchor = user.anchor();
    const int position = user.position();
    const bool atEnd = qMax(anchor, position) == end;

    // Switching undo off for the append drops the stack: what the user typed before this
    // line cannot be undone past it, and no appended line ever sits on the stack.
    text->setUndoRedoEnabled(false);
    auto* layout = dynamic_cast<WrapChoosingLayout*>(text->documentLayout());
    if (layout != nullptr) {
        layout->expectAppend(end, line);
    }
    // One edit: the document and its layout tell of the new line once, and no cursor
    // works out its place on screen on the way.
    QTextCursor cursor(text);
    cursor.beginEditBlock();
    cursor.setPosition(end);
    if (end > 0) {
        // The formats that insertBlock and insertText would each look up at the end, and
        // the new block's text has the format of its start.
        QTextCharFormat format = cursor.charFormat();
        format.clearProperty(QTextFormat::ObjectType);
        cursor.insertBlock(cursor.blockFormat(), format);
        cursor.insertText(line, format);
    } else {
        cursor.insertText(line);
    }
    cursor.endEditBlock();
    if (layout != nullptr) {
        layout->expectNothing();
    }
    text->setUndoRedoEnabled(true);

    if (atEnd) {
        user.setPosition(anchor);
        user.setPosition(position, QTextCursor::KeepAnchor);
        setTextCursor(user);
    }
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    // The line shows at once, as the queen it names does: the search pauses next, and
    // paints nothing until it has passed. Repainting the bottom of the list, where the
    // line now stands, paints all that waits to be painted in the window: what scrolled
    // into view, not the lines that were moved on screen as they stood.
    const int lineHeight =
        qCeil(text->documentLayout()->blockBoundingRect(text->lastBlock()).height());
    viewport()->repaint(0, viewport()->height() - lineHeight, viewport()->width(), lineHeight);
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
