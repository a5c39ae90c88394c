// SPDX-License-Identifier: MIT
#include "dialogs.h"

#include "messagebox.h"
#include "stdtext.h"
#include "windowdescription.h"

#include <QPushButton>

namespace {

MessageBox::Icon iconOf(TMsgDlgType type)
{
    switch (type) {
    case TMsgDlgType::mtWarning:
        return MessageBox::Warning;
    case TMsgDlgType::mtError:
        return MessageBox::Critical;
    case TMsgDlgType::mtInformation:
        return MessageBox::Information;
    case TMsgDlgType::mtConfirmation:
        return MessageBox::Question;
    }
    return MessageBox::NoIcon;
}

} // namespace

TModalResult MessageDlg(const QString& message, TMsgDlgType type, TMsgDlgButtons buttons,
                        int helpContext, int x, int y)
{
    Q_UNUSED(helpContext); // there is no help to show
    const std::optional<QPoint> position =
        x != -1 && y != -1 ? std::optional<QPoint>(QPoint(x, y)) : std::nullopt;
    MessageBox box(iconOf(type), toQString(captionOf(type)), message, position);
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    if (buttons.has(mbOK)) {
        ok = box.addTextButton(QStringLiteral("OK"));
        box.setDefaultButton(ok);
        box.setEscapeButton(ok);
    }
    if (buttons.has(mbCancel)) {
        cancel = box.addTextButton(QStringLiteral("Abbrechen"));
        box.setEscapeButton(cancel);
    }
    // What the window shows is said with the focused button, once as the box opens and again
    // when asked where the focus is: a screen reader cannot leave the box to look. Not with
    // the box as well, which a screen reader says with the button.
    const QString shown = describeWindows();
    for (QAbstractButton* button : box.buttons()) {
        button->setAccessibleDescription(shown);
    }
    box.exec();
    return box.clickedButton() == ok && ok != nullptr ? mrOk : mrCancel;
}
