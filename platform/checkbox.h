// SPDX-License-Identifier: MIT
// A check box; the layout puts its text to the left with a right-to-left direction. It
// shows its focus frame whenever it has the focus, also when the program moved the focus
// to it after a click elsewhere, where Qt would draw the frame only after a Tab.
//
// When the user ticks or unticks the box and its handler moves the focus on, a screen
// reader would say only the new focus: so the control that takes the focus then carries
// the box's new state as its accessible description ("Zeige Suchstrategie: ausgewählt",
// with the words of spokenStates, unticked first), until the focus leaves it again.
#pragma once

#include "events.h"
#include "fontheight.h"

#include <QCheckBox>
#include <QPointer>
#include <QStringList>

class TCheckBox : public QCheckBox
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
    QStringList spokenStates() const { return spokenStates_; }
    void setSpokenStates(const QStringList& words) { spokenStates_ = words; }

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
