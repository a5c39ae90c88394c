// SPDX-License-Identifier: MIT
#include "events.h"

#include "messagebox.h"
#include "sysutils.h"
#include "title.h"

#include <QPushButton>

void ShowException(const QString& message)
{
    QString text = message;
    // An empty message is shown as a lone full stop.
    if (!text.endsWith(u'.')) {
        text += u'.';
    }
    MessageBox box(MessageBox::Critical, ApplicationTitle(), text);
    QPushButton* ok = box.addTextButton(QStringLiteral("OK"));
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

// The flag belongs to the caller and must outlive the call, as a nested call finds it set and
// returns at once.
void RunHandler(bool& running, const std::function<void()>& handler)
{
    if (running) {
        return;
    }
    running = true;
    try {
        handler();
    } catch (const Exception& error) {
        // The whole message: what() would end at a NUL the text holds.
        running = false;
        // The flag is already cleared here, because the box runs its own event loop, in which the
        // handler may be started again.
        ShowException(error.Message());
        return;
    } catch (const std::exception& error) {
        running = false;
        ShowException(QString::fromUtf8(error.what()));
        return;
    }
    running = false;
}
