// SPDX-License-Identifier: MIT
#include "windowdescription.h"

#include "description.h"
#include "stdtext.h"

#include <QApplication>
#include <QStringList>
#include <QWidget>

namespace {

// Builds the spoken description from the live widgets: describeWindows picks the visible top-level
// windows that carry a pattern, and describe expands each pattern through a lookup that reads the
// named child's property at that moment. Nothing is cached, so each call gives the state as it is
// then.
QString describe(const QWidget* window, const QString& pattern)
{
    // A placeholder the window cannot fill is a fault of the layout: it warns, and the
    // description goes on without it.
    const auto lookup = [window](std::u16string_view name,
                                 std::u16string_view property) -> std::optional<std::u16string> {
        const auto* control = window->findChild<QObject*>(toQString(name));
        if (control == nullptr) {
            qWarning("dialogDescription of %s: no control %s", qUtf8Printable(window->objectName()),
                     qUtf8Printable(toQString(name)));
            return std::nullopt;
        }
        // An unknown property gives an invalid variant, which is not the same as a valid but empty
        // text: the latter is filled in without a warning.
        const QVariant value = control->property(toQString(property).toLatin1().constData());
        if (!value.isValid()) {
            qWarning("dialogDescription of %s: %s has no property %s",
                     qUtf8Printable(window->objectName()), qUtf8Printable(toQString(name)),
                     qUtf8Printable(toQString(property)));
            return std::nullopt;
        }
        // QVariant::toString gives an empty text for a list of several items, so lists are joined
        // here.
        return (value.typeId() == QMetaType::QStringList
                    ? value.toStringList().join(QStringLiteral(", "))
                    : value.toString())
            .toStdU16String();
    };
    return toQString(expandDescription(stdText(pattern), lookup));
}

} // namespace

QString describeWindows()
{
    QStringList texts;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        const QString pattern = window->property("dialogDescription").toString();
        // A window without the property reads as an empty pattern and adds nothing, not even a
        // blank.
        if (window->isVisible() && !pattern.isEmpty()) {
            texts << describe(window, pattern);
        }
    }
    return texts.join(u' ');
}
