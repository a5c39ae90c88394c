// SPDX-License-Identifier: MIT
#include "windowdescription.h"

#include <QApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

namespace {

QString describe(const QWidget* window, const QString& pattern)
{
    static const QRegularExpression placeholder(QStringLiteral(R"(\{(\w+)\.(\w+)\})"));
    QString text;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(pattern)) {
        text += pattern.mid(from, match.capturedStart() - from);
        from = match.capturedEnd();
        const auto* control = window->findChild<QObject*>(match.captured(1));
        if (control == nullptr) {
            continue;
        }
        const QVariant value = control->property(match.captured(2).toLatin1().constData());
        text += value.typeId() == QMetaType::QStringList
                    ? value.toStringList().join(QStringLiteral(", "))
                    : value.toString();
    }
    return text + pattern.mid(from);
}

} // namespace

QString describeWindows()
{
    QStringList texts;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        const QString pattern = window->property("dialogDescription").toString();
        if (window->isVisible() && !pattern.isEmpty()) {
            texts << describe(window, pattern);
        }
    }
    return texts.join(u' ');
}
