// SPDX-License-Identifier: MIT
#include "title.h"

#include <QCoreApplication>
#include <QFileInfo>

QString titleOf(const QString& path)
{
    const QString name = QFileInfo(path).completeBaseName();
    // The first letter may be a pair of UTF-16 units.
    const qsizetype first = !name.isEmpty() && name.front().isHighSurrogate() ? 2 : 1;
    return name.left(first) + name.mid(first).toLower();
}

QString ApplicationTitle()
{
    return titleOf(QCoreApplication::applicationFilePath());
}
