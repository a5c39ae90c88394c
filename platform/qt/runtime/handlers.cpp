// SPDX-License-Identifier: MIT
#include "handlers.h"

#include "messagebox.h"
#include "runhandler.h"
#include "stdtext.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPushButton>

QString titleOf(const QString& path)
{
    // Drops the directory and only the last suffix: "/opt/QUEENS.V2.exe" gives "QUEENS.V2", which
    // ends as "Queens.v2".
    const QString name = QFileInfo(path).completeBaseName();
    // The first letter may be a pair of UTF-16 units.
    const qsizetype first = !name.isEmpty() && name.front().isHighSurrogate() ? 2 : 1;
    // The first letter keeps its case, so "queens" stays "queens"; an empty name stays empty.
    return name.left(first) + name.mid(first).toLower();
}

QString ApplicationTitle()
{
    return titleOf(QCoreApplication::applicationFilePath());
}

void ShowException(const QString& message)
{
    MessageBox box(MessageBox::Critical, ApplicationTitle(),
                   toQString(asSentence(stdText(message))));
    QPushButton* ok = box.addTextButton(QStringLiteral("OK"));
    // OK is the only button added, so Enter and Escape both lead to it.
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

void RunHandler(bool& running, const std::function<void()>& handler)
{
    // A message reported here is shown by ShowException before the callback returns.
    runHandler(running, handler,
               [](std::u16string_view message) { ShowException(toQString(message)); });
}
