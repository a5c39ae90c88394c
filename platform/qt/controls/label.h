// SPDX-License-Identifier: MIT
// A static text, aligned to its top-left corner, optionally the label of another control
// of its window (its focus control, named in the layout, which may be made after it).
#pragma once

#include "theme.h"

#include <QByteArray>
#include <QEvent>
#include <QLabel>

class TLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(int fontHeight READ fontHeight WRITE setFontHeight)

public:
    explicit TLabel(QWidget* parent = nullptr) : QLabel(parent)
    {
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    int fontHeight() const { return ::fontHeight(this); }
    void setFontHeight(int height) { ::setFontHeight(this, height); }

    void setFocusControl(const char* name)
    {
        focusControl_ = name;
        tieFocusControl();
    }

protected:
    // The window polishes every control before it first shows, by when all are made.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Polish) {
            tieFocusControl();
        }
        return QLabel::event(event);
    }

private:
    void tieFocusControl()
    {
        if (buddy() == nullptr && !focusControl_.isEmpty()) {
            setBuddy(window()->findChild<QWidget*>(QString::fromLatin1(focusControl_)));
        }
    }

    QByteArray focusControl_;
};
