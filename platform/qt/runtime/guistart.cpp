// SPDX-License-Identifier: MIT
#include "guistart.h"

#include <QApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Message
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

// What Qt says while it starts: kept back, and passed on only once it has started.
std::vector<Message> kept;
bool triedX11 = false;
// The platforms whose plugin Qt tried and could not start, in its order.
QStringList tried;
QString programName = QStringLiteral("achtdamen");

// The Wayland display Qt's Wayland platform connects to: WAYLAND_DISPLAY, or Wayland's
// default name.
QString waylandDisplay()
{
    const QString named = QString::fromLocal8Bit(qgetenv("WAYLAND_DISPLAY"));
    return named.isEmpty() ? QStringLiteral("wayland-0") : named;
}

// One German line that names each display Qt tried: the X display, the Wayland one, or both.
void failedStart()
{
    const QString display = QString::fromLocal8Bit(qgetenv("DISPLAY"));
    bool x11 = triedX11 && tried.isEmpty();
    bool wayland = false;
    for (const QString& platform : std::as_const(tried)) {
        x11 = x11 || platform == QLatin1String("xcb");
        wayland = wayland || platform.startsWith(QLatin1String("wayland"));
    }
    const QString toWayland = QStringLiteral("zur Wayland-Anzeige „%1“").arg(waylandDisplay());
    QString line;
    if (x11 && display.isEmpty()) {
        line = QStringLiteral("%1: Keine Anzeige angegeben (DISPLAY ist nicht gesetzt)%2; das "
                              "Programm braucht eine grafische Sitzung.")
                   .arg(programName,
                        wayland ? QStringLiteral(" und keine Verbindung %1 möglich").arg(toWayland)
                                : QString());
    } else if (x11 || wayland) {
        QStringList targets;
        if (x11) {
            targets << QStringLiteral("zur Anzeige „%1“").arg(display);
        }
        if (wayland) {
            targets << toWayland;
        }
        line = QStringLiteral("%1: Keine Verbindung %2 möglich; das Programm braucht eine "
                              "grafische Sitzung.")
                   .arg(programName, targets.join(QStringLiteral(" und ")));
    } else {
        line = QStringLiteral("%1: Keine grafische Oberfläche verfügbar (Qt-Plattform „%2“).")
                   .arg(programName, QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORM")));
    }
    std::fputs(line.append(u'\n').toUtf8().constData(), stderr);
    std::fflush(stderr);
    // Nothing has started yet that would need an orderly end; Qt would abort next.
    std::_Exit(1);
}

// Qt's X11 platform says this and ends the program when the display's connection breaks
// (the server ended or crashed); here the program says so in one German line instead.
// Qt has no other sign of it; lost_display.sh fails should Qt word it otherwise.
QtMessageHandler afterStart = nullptr;

void watchDisplay(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.startsWith(QLatin1String("The X11 connection broke"))) {
        const QString line =
            QStringLiteral("%1: Die Verbindung zur Anzeige „%2“ ist abgebrochen; das Programm "
                           "wird beendet.\n")
                .arg(programName, QString::fromLocal8Bit(qgetenv("DISPLAY")));
        std::fputs(line.toUtf8().constData(), stderr);
        std::fflush(stderr);
        // As Qt would, but without running the destructors of a GUI whose display is gone.
        std::_Exit(1);
    }
    if (afterStart != nullptr) {
        afterStart(type, context, text);
    }
}

void keepBack(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const QByteArray category = context.category != nullptr ? context.category : "";
    if (category.startsWith("qt.qpa.xcb")) {
        triedX11 = true;
    }
    static const QRegularExpression notLoaded(
        QStringLiteral("^Could not load the Qt platform plugin \"([^\"]+)\""));
    if (const auto match = notLoaded.match(text); match.hasMatch()) {
        tried << match.captured(1);
    }
    if (type == QtFatalMsg) {
        failedStart();
    }
    kept.push_back({type, category, text});
}

} // namespace

std::unique_ptr<QApplication> startGui(int& argc, char** argv)
{
    if (argc > 0 && argv[0] != nullptr) {
        programName = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName();
    }
    const QtMessageHandler previous = qInstallMessageHandler(keepBack);
    auto gui = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const Message& message : kept) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    kept.clear();
    afterStart = qInstallMessageHandler(watchDisplay);
    return gui;
}
