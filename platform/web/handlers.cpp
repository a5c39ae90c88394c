// SPDX-License-Identifier: MIT
#include "handlers.h"

#include "application.h"
#include "dialogs.h"
#include "sysutils.h"

void ShowException(const String& message)
{
    String text = message;
    if (!text.endsWith(u'.')) {
        text += String(u'.');
    }
    showMessageBox(Application->Title(), text, TMsgDlgType::mtError, mbOK, String());
}

// A ProgramEnd passes: it is no error, and ends the program at the message loop.
void RunHandler(bool& running, const std::function<void()>& handler)
{
    if (running) {
        return;
    }
    running = true;
    try {
        handler();
    } catch (const Exception& error) {
        running = false;
        ShowException(error.Message());
        return;
    } catch (const std::exception& error) {
        running = false;
        ShowException(String(reinterpret_cast<const char8_t*>(error.what())));
        return;
    } catch (...) {
        running = false;
        throw;
    }
    running = false;
}
