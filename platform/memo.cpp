// SPDX-License-Identifier: MIT
#include "memo.h"

#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent)
{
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

int TMemo::lineCount() const
{
    return document()->isEmpty() ? 0 : document()->blockCount();
}
