// SPDX-License-Identifier: MIT
// A multi-line edit box whose lines the program appends; the newest line stays in view.
// Tab moves the focus on, as in every other control. The program's lines are not the
// user's edits: Undo never takes them back, and a selection does not grow over them.
// Lines wrap at word boundaries, and a word wider than the box where it must; a text
// holding a run too long to wrap it so quickly wraps anywhere (see textwrap.h), so that
// no paste, however long, holds the program up.
#pragma once

#include "theme.h"

#include <QPlainTextEdit>

class TMemo : public QPlainTextEdit
{
    Q_OBJECT
    Q_PROPERTY(int fontHeight READ fontHeight WRITE setFontHeight)

public:
    explicit TMemo(QWidget* parent = nullptr);

    void appendLine(const QString& line);
    int lineCount() const;

    int fontHeight() const { return ::fontHeight(this); }
    void setFontHeight(int height) { ::setFontHeight(this, height); }

protected:
    void insertFromMimeData(const QMimeData* source) override;
};
