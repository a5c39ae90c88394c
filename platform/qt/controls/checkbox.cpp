// SPDX-License-Identifier: MIT
#include "checkbox.h"

#include <QApplication>
#include <QStyleOptionButton>

// A user's toggle raises a flag while the handlers run. If one of them moves the focus, focusMoved
// lends the newly focused widget a description of the new state, and gives back its own once the
// focus leaves it.
TCheckBox::TCheckBox(QWidget* parent) : QCheckBox(parent)
{
    connect(qApp, &QApplication::focusChanged, this, &TCheckBox::focusMoved);
}

void TCheckBox::setSpokenStates(const QStringList& words)
{
    if (words.size() != 2) {
        qWarning("TCheckBox %s: spokenStates wants two words, unticked and ticked, not %lld",
                 qUtf8Printable(objectName()), static_cast<long long>(words.size()));
    }
    spokenStates_ = words;
}

// Called for the user's clicks and keys only; the handlers run inside.
void TCheckBox::nextCheckState()
{
    userToggling_ = hasFocus();
    QCheckBox::nextCheckState();
    userToggling_ = false;
}

void TCheckBox::focusMoved(QWidget* from, QWidget* to)
{
    // Given back before another is kept, as there is room for one; a widget deleted meanwhile
    // reads as null.
    if (describing_ != nullptr && from == describing_) {
        describing_->setAccessibleDescription(keptDescription_);
        describing_ = nullptr;
    }
    if (!userToggling_ || from != this || to == nullptr || spokenStates_.size() != 2) {
        return;
    }
    // The state has already changed when the handlers run, so isChecked() picks the new word: 1
    // once ticked.
    describing_ = to;
    keptDescription_ = to->accessibleDescription();
    to->setAccessibleDescription(text() + QStringLiteral(": ") +
                                 spokenStates_[isChecked() ? 1 : 0]);
}

void TCheckBox::initStyleOption(QStyleOptionButton* option) const
{
    QCheckBox::initStyleOption(option);
    if (option->state & QStyle::State_HasFocus) {
        option->state |= QStyle::State_KeyboardFocusChange;
    }
}
