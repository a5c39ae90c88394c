// SPDX-License-Identifier: MIT
// The message dialog's kinds, buttons and results, and the caption of each kind: what
// both layers' MessageDlg share.
#pragma once

#include <string_view>

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation };

enum TMsgDlgBtn : unsigned { mbOK = 0x1, mbCancel = 0x2 };

// A set of buttons: mbOK | mbCancel.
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

// The dialog's caption for its kind: "Warnung", "Fehler", "Informationen", "Bestätigen".
constexpr std::u16string_view captionOf(TMsgDlgType type)
{
    switch (type) {
    case TMsgDlgType::mtWarning:
        return u"Warnung";
    case TMsgDlgType::mtError:
        return u"Fehler";
    case TMsgDlgType::mtInformation:
        return u"Informationen";
    case TMsgDlgType::mtConfirmation:
        return u"Bestätigen";
    }
    return {};
}
