// SPDX-License-Identifier: MIT
// The modal message dialog: a <dialog> shown modally and awaited, so that nothing behind
// it takes input; the program's thread waits inside MessageDlg until it is answered.
#pragma once

#include "vocabulary.h"

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation };

enum TMsgDlgBtn : unsigned { mbOK = 0x1, mbCancel = 0x2 };

class TMsgDlgButtons
{
public:
    constexpr TMsgDlgButtons(TMsgDlgBtn button) : bits_(button) {}
    constexpr explicit TMsgDlgButtons(unsigned bits) : bits_(bits) {}
    constexpr bool has(TMsgDlgBtn button) const { return (bits_ & button) != 0; }

private:
    unsigned bits_;
};

constexpr TMsgDlgButtons operator|(TMsgDlgBtn a, TMsgDlgBtn b)
{
    return TMsgDlgButtons(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

enum TModalResult { mrOk = 1, mrCancel = 2 };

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
