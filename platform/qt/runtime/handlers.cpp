// SPDX-License-Identifier: MIT
#include "handlers.h"

#include "messagebox.h"
#include "sysutils.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPushButton>

// Runs event handlers under a flag the caller owns and turns the exceptions they throw into a
// modal message box, captioned with the executable's name.
QString titleOf(const QString& path)
{
    const QString name = QFileInfo(path).completeBaseName();
    // The first letter may be a pair of UTF-16 units.
    const qsizetype first = !name.isEmpty() && name.front().isHighSurrogate() ? 2 : 1;
    // "ACHTDAMEN" gives "Achtdamen"; an empty name stays empty.
    return name.left(first) + name.mid(first).toLower();
}

QString ApplicationTitle()
{
    return titleOf(QCoreApplication::applicationFilePath());
}

void ShowException(const QString& message)
{
    QString text = message;
    if (!text.endsWith(u'.')) {
        text += u'.';
    }
    MessageBox box(MessageBox::Critical, ApplicationTitle(), text);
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
    // Exception derives from std::exception, so its catch must stand first, or its text would come
    // through what().
    try {
        handler();
    } catch (const Exception& error) {
        // The whole message: what() would end at a NUL the text holds.
        running = false;
        // The flag is cleared before the box opens: exec() runs a nested event loop, where the
        // same event may come again and must not be ignored.
        ShowException(error.Message());
        return;
    } catch (const std::exception& error) {
        running = false;
        ShowException(QString::fromUtf8(error.what()));
        return;
    }
    running = false;
}
