// SPDX-License-Identifier: MIT
#include "screenreader.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>

namespace {

// Blocks the calling thread until the answer or the timeout. A failure comes back as a message of
// another type than ReplyMessage, which is why both callers test the type before reading
// arguments.
QDBusMessage call(const QDBusConnection& bus, const QString& service, const QString& path,
                  const QString& interface, const QString& method)
{
    // A bus that does not answer soon has no screen reader to wait for either.
    const int patience = 500; // ms
    return bus.call(QDBusMessage::createMethodCall(service, path, interface, method), QDBus::Block,
                    patience);
}

// The accessibility bus, which the session bus names; connected once.
QDBusConnection accessibilityBus()
{
    const QString name = QStringLiteral("achtdamen-accessibility");
    // Looks up a connection made earlier under this name; without one the object is simply not
    // connected.
    QDBusConnection bus(name);
    if (bus.isConnected()) {
        return bus;
    }
    // connectToBus hands back whatever is already registered under a name, so a dead connection
    // has to be dropped first or it would be returned again.
    QDBusConnection::disconnectFromBus(name);
    const QDBusMessage address = call(QDBusConnection::sessionBus(), QStringLiteral("org.a11y.Bus"),
                                      QStringLiteral("/org/a11y/bus"),
                                      QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    if (address.type() != QDBusMessage::ReplyMessage || address.arguments().isEmpty()) {
        // Still unconnected, which the caller tests for.
        return bus;
    }
    return QDBusConnection::connectToBus(address.arguments().constFirst().toString(), name);
}

} // namespace

bool screenReaderListens()
{
    // Asked first, as it needs no call on a bus and spares the blocking ones below.
    if (!QAccessible::isActive()) {
        return false;
    }
    const QDBusConnection bus = accessibilityBus();
    if (!bus.isConnected()) {
        return false;
    }
    const QDBusMessage reply = call(
        bus, QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry"),
        QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("GetRegisteredEvents"));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return false;
    }
    // Pairs of a listener's bus name and the events it listens for.
    const auto events = reply.arguments().constFirst().value<QDBusArgument>();
    bool focus = false;
    events.beginArray();
    while (!events.atEnd()) {
        QString listener;
        QString event;
        // Each entry has to be opened, read in the order of its two strings and closed, or the
        // reading of the array gets out of step.
        events.beginStructure();
        events >> listener >> event;
        events.endStructure();
        // Compares beginnings without regard to case, so "Focus:" counts and so does a focused
        // event with more detail after it, but "object:state-changed:checked" does not. An empty
        // list leaves focus false.
        focus =
            focus || event.startsWith(QLatin1String("focus:"), Qt::CaseInsensitive) ||
            event.startsWith(QLatin1String("object:state-changed:focused"), Qt::CaseInsensitive);
    }
    events.endArray();
    return focus;
}
