// SPDX-License-Identifier: MIT
#include "windowdescription.h"

#include <QApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

namespace {

// Copies the pattern piece by piece: the text before each placeholder, then the value, and at the
// end what follows the last one. With a label `count` whose text is 12, "Left: {count.text}."
// gives "Left: " + "12" + ".".
QString describe(const QWidget* window, const QString& pattern)
{
    static const QRegularExpression placeholder(QStringLiteral(R"(\{(\w+)\.(\w+)\})"));
    QString text;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(pattern)) {
        text += pattern.mid(from, match.capturedStart() - from);
        // Moved on before the checks, so that a placeholder skipped by `continue` is left out of
        // the text and not copied with the next piece.
        from = match.capturedEnd();
        // A placeholder the window cannot fill is a fault of the layout: it warns, and
        // the description goes on without it.
        const auto* control = window->findChild<QObject*>(match.captured(1));
        if (control == nullptr) {
            qWarning("dialogDescription of %s: no control %s", qUtf8Printable(window->objectName()),
                     qUtf8Printable(match.captured(1)));
            continue;
        }
        const QVariant value = control->property(match.captured(2).toLatin1().constData());
        if (!value.isValid()) {
            qWarning("dialogDescription of %s: %s has no property %s",
                     qUtf8Printable(window->objectName()), qUtf8Printable(match.captured(1)),
                     qUtf8Printable(match.captured(2)));
            continue;
        }
        // A QVariant turns a string list into a string only if it has exactly one item, so lists
        // are joined by hand.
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
        // Hidden windows, and those without the property, whose text is empty, add nothing, not
        // even a blank.
        if (window->isVisible() && !pattern.isEmpty()) {
            texts << describe(window, pattern);
        }
    }
    return texts.join(u' ');
}
