// SPDX-License-Identifier: MIT
#include "events.h"

#include "application.h"
#include "messagebox.h"

#include <QPushButton>

void ShowException(const QString& message)
{
    QString text = message;
    if (!text.endsWith(u'.')) {
        text += u'.';
    }
    MessageBox box(QMessageBox::Critical, Application->Title(), text);
    QPushButton* ok = box.addTextButton(QStringLiteral("OK"));
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

void RunHandler(bool& running, const std::function<void()>& handler)
{
    if (running) {
        return;
    }
    running = true;
    try {
        handler();
    } catch (const std::exception& error) {
        // The layer's errors carry their message as what(), in UTF-8.
        running = false;
        ShowException(QString::fromUtf8(error.what()));
        return;
    }
    running = false;
}
