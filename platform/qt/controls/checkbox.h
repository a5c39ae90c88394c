// SPDX-License-Identifier: MIT
// The check box, with its focus frame shown also where the program gave it the focus,
// and its new state told to a screen reader when its handler moves the focus on.
#pragma once

#include "handlers.h"
#include "theme.h"

#include <QCheckBox>
#include <QPointer>
#include <QStringList>

class TCheckBox : public QCheckBox, public BiDiModes
{
    Q_OBJECT
    Q_PROPERTY(int fontHeight READ fontHeight WRITE setFontHeight)
    Q_PROPERTY(QStringList spokenStates READ spokenStates WRITE setSpokenStates)

public:
    explicit TCheckBox(QWidget* parent = nullptr);

    // Calls the handler whenever the box is ticked or unticked, by the user or the program.
    template <class Form> void OnClick(Form* form, TNotifyEvent<Form> handler)
    {
        connectHandler(this, &QCheckBox::toggled, form, handler);
    }

    int fontHeight() const { return ::fontHeight(this); }
    void setFontHeight(int height) { ::setFontHeight(this, height); }
    void setBiDiMode(TBiDiMode mode) { ::setBiDiMode(this, mode); }
    // The words for unticked and ticked, which the control that takes the focus after a
    // tick carries as its accessible description ("Zeige Suchstrategie: ausgewählt")
    // until the focus leaves it. Anything but two words warns and is not spoken.
    QStringList spokenStates() const { return spokenStates_; }
    void setSpokenStates(const QStringList& words);

protected:
    void nextCheckState() override;
    void initStyleOption(QStyleOptionButton* option) const override;

private:
    void focusMoved(QWidget* from, QWidget* to);

    QStringList spokenStates_;
    bool userToggling_ = false;
    QPointer<QWidget> describing_;
    QString keptDescription_;
};
