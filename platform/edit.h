// A one-line edit box.
#pragma once

#include "fontheight.h"

#include <QLineEdit>

class TEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(int fontHeight READ fontHeight WRITE setFontHeight)

public:
    using QLineEdit::QLineEdit;
    // The leading :: reaches the free function; the plain name would find this member, which takes
    // no argument.
    int fontHeight() const { return ::fontHeight(this); }
    void setFontHeight(int height) { ::setFontHeight(this, height); }
};
