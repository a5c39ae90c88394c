// SPDX-License-Identifier: MIT
// The modal message dialog (its kinds, buttons and results: msgdlg.h).
#pragma once

#include "msgdlg.h"

#include <QString>

// Shows the message with the kind's icon and caption, and the buttons OK and Cancel
// ("Abbrechen") from left to right. OK is the default button. Cancel, or OK alone, is
// chosen by Escape and by closing the dialog. The dialog stands at x, y when both are
// given (not -1), else centred on the screen; no other window takes input while it is open.
// (-1 for "not given" is the program's own way to call it.)
TModalResult MessageDlg(const QString& message, TMsgDlgType type, TMsgDlgButtons buttons,
                        int helpContext, int x = -1, int y = -1);
