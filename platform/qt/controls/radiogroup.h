// SPDX-License-Identifier: MIT
// A group box of radio buttons in one column; ItemIndex is the selected one, or -1.
#pragma once

#include "theme.h"

#include <QGroupBox>

class QButtonGroup;

class TRadioGroup : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(QStringList items READ items WRITE setItems)
    Q_PROPERTY(int itemIndex READ ItemIndex WRITE setItemIndex)
    Q_PROPERTY(int fontHeight READ fontHeight WRITE setFontHeight)

public:
    explicit TRadioGroup(QWidget* parent = nullptr);

    QStringList items() const;
    void setItems(const QStringList& items);

    int ItemIndex() const;
    void setItemIndex(int index);

    int fontHeight() const { return ::fontHeight(this); }
    void setFontHeight(int height) { ::setFontHeight(this, height); }

private:
    QButtonGroup* buttons_;
};
