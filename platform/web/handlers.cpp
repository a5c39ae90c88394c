// SPDX-License-Identifier: MIT
#include "handlers.h"

#include "application.h"
#include "dialogs.h"
#include "runhandler.h"

void ShowException(const String& message)
{
    showMessageBox(Application->Title(), String(asSentence(message.view())), TMsgDlgType::mtError,
                   mbOK, String());
}

// A ProgramEnd passes: it is no error, and ends the program at the message loop.
void RunHandler(bool& running, const std::function<void()>& handler)
{
    runHandler(running, handler,
               [](std::u16string_view message) { ShowException(String(std::u16string(message))); });
}
