// SPDX-License-Identifier: MIT
// The multi-line edit box that the program writes its lines into (the list of tested
// positions) and the user may edit.
#pragma once

#include "theme.h"

#include <QPlainTextEdit>

class TMemo : public QPlainTextEdit
{
    Q_OBJECT
    Q_PROPERTY(int fontHeight READ fontHeight WRITE setFontHeight)
    Q_PROPERTY(bool wordWrap READ wordWrap WRITE setWordWrap)

public:
    // Lines wrap at word boundaries, a word wider than the box where it must; a text with
    // a run too long to wrap so quickly wraps anywhere (textwrap.h), so that no paste,
    // however long, holds the program up.
    explicit TMemo(QWidget* parent = nullptr);

    // Appends the program's line and keeps the newest in view; Undo never takes it back,
    // and the user's selection does not grow over it. Tab moves the focus on.
    void appendLine(const QString& line);
    int lineCount() const;

    int fontHeight() const { return ::fontHeight(this); }
    void setFontHeight(int height) { ::setFontHeight(this, height); }

    // Lines wrap at the box's width, or not at all.
    bool wordWrap() const { return lineWrapMode() == WidgetWidth; }
    void setWordWrap(bool wrap) { setLineWrapMode(wrap ? WidgetWidth : NoWrap); }

protected:
    void insertFromMimeData(const QMimeData* source) override;
};
