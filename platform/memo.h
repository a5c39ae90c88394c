// A multi-line edit box whose lines the program appends; the newest line stays in view.
#pragma once

#include "fontheight.h"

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
};
