// SPDX-License-Identifier: MIT
// The modal message dialog: a <dialog> shown modally and awaited, so that nothing behind
// it takes input; the program's thread waits inside MessageDlg until it is answered.
#pragma once

#include "msgdlg.h"
#include "vocabulary.h"

// Shows the message with the kind's icon and caption, and the buttons OK and Cancel
// ("Abbrechen") from left to right. OK is the default button. Cancel, or OK alone, is
// chosen by Escape and by the dialog's close button. x and y are ignored: the page centres
// the dialog. The main form's dialog description says for assistive technology what the
// window shows.
TModalResult MessageDlg(const String& message, TMsgDlgType type, TMsgDlgButtons buttons,
                        int helpContext, int x = -1, int y = -1);

// The dialog itself, captioned as given, with an extra description (may be empty).
TModalResult showMessageBox(const String& caption, const String& message, TMsgDlgType type,
                            TMsgDlgButtons buttons, const String& description);
