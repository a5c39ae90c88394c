// SPDX-License-Identifier: MIT
#include "radiogroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

// The button group holds each radio button under its list index as id, so texts and selection are
// read from the buttons, with no second copy.
TRadioGroup::TRadioGroup(QWidget* parent) : QGroupBox(parent), buttons_(new QButtonGroup(this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 4, 8, 4);
    column->setSpacing(0);
}

QStringList TRadioGroup::items() const
{
    QStringList texts;
    for (QAbstractButton* button : buttons_->buttons()) {
        texts << button->text();
    }
    return texts;
}

void TRadioGroup::setItems(const QStringList& items)
{
    // Read first, since deleting the buttons loses the selection; index 2 in a new list of two
    // selects nothing.
    const int selected = ItemIndex();
    qDeleteAll(buttons_->buttons());
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        buttons_->addButton(button, i);
        layout()->addWidget(button);
    }
    setItemIndex(selected);
}

int TRadioGroup::ItemIndex() const
{
    return buttons_->checkedId();
}

void TRadioGroup::setItemIndex(int index)
{
    if (QAbstractButton* button = buttons_->button(index); button != nullptr) {
        button->setChecked(true);
    } else if (QAbstractButton* checked = buttons_->checkedButton(); checked != nullptr) {
        // An exclusive group keeps its checked button checked, so exclusivity is lifted to clear
        // it for -1 or another index without a button.
        buttons_->setExclusive(false);
        checked->setChecked(false);
        buttons_->setExclusive(true);
    }
}
