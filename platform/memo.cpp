#include "memo.h"

#include <QScrollBar>

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TMemo::appendLine(const QString& line)
{
    appendPlainText(line);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

int TMemo::lineCount() const
{
    return document()->isEmpty() ? 0 : document()->blockCount();
}
