// SPDX-License-Identifier: MIT
#include "dialogs.h"

#include "application.h"
#include "dom.h"
#include "form.h"
#include "targets.h"

#include <optional>

namespace {

// Shows a modal message box and holds the caller until it is answered. MessageDlg supplies the
// caption and the description and hands them to showMessageBox, whose box opens the page's dialog
// when constructed, handles events in exec until a result is stored, and closes the dialog when
// destroyed.
const char* iconOf(TMsgDlgType type)
{
    switch (type) {
    case TMsgDlgType::mtWarning:
        return "warning";
    case TMsgDlgType::mtError:
        return "error";
    case TMsgDlgType::mtInformation:
        return "information";
    case TMsgDlgType::mtConfirmation:
        return "confirmation";
    }
    return "information";
}

// The open dialog; closed when it goes, also when the program ends from under it.
class MessageBox : public EventTarget
{
public:
    MessageBox(const String& caption, const String& message, TMsgDlgType type,
               TMsgDlgButtons buttons, const String& description)
        : hasCancel_(buttons.has(mbCancel))
    {
        element_ = page().call<val>("openDialog", targetIndex(), toJs(caption), toJs(message),
                                    toJs(description), val(iconOf(type)), hasCancel_);
    }
    ~MessageBox() override { page().call<void>("closeDialog", element_); }

    TModalResult exec()
    {
        // Only handle sets the result, so the loop ends once one of the kinds it knows arrives;
        // other kinds leave the box waiting.
        while (!result_) {
            Application->waitForEvents(this);
        }
        return *result_;
    }

    void handle(EventKind kind, double /*value*/) override
    {
        if (kind == EventKind::ok) {
            result_ = mrOk;
        } else if (kind == EventKind::cancel || kind == EventKind::escape ||
                   kind == EventKind::close) {
            // Without a Cancel button these events count as OK: Escape gives mrOk with mbOK alone,
            // but mrCancel when mbCancel is among the buttons.
            result_ = hasCancel_ ? mrCancel : mrOk;
        }
    }

private:
    bool hasCancel_;
    val element_ = val::undefined();
    std::optional<TModalResult> result_;
};

} // namespace

TModalResult showMessageBox(const String& caption, const String& message, TMsgDlgType type,
                            TMsgDlgButtons buttons, const String& description)
{
    MessageBox box(caption, message, type, buttons, description);
    return box.exec();
}

TModalResult MessageDlg(const String& message, TMsgDlgType type, TMsgDlgButtons buttons,
                        int /*helpContext*/, int /*x*/, int /*y*/)
{
    // Without a main form the dialog still opens, with an empty description.
    const TForm* form = Application->MainForm();
    const String description = form != nullptr ? form->dialogDescription() : String();
    return showMessageBox(String(std::u16string(captionOf(type))), message, type, buttons,
                          description);
}
