// SPDX-License-Identifier: MIT
#include "guistart.h"

#include <QApplication>
#include <QFileInfo>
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
QString programName = QStringLiteral("achtdamen");

void failedStart()
{
    const QString display = QString::fromLocal8Bit(qgetenv("DISPLAY"));
    QString line;
    if (triedX11 && display.isEmpty()) {
        line = QStringLiteral("%1: Keine Anzeige angegeben (DISPLAY ist nicht gesetzt); das "
                              "Programm braucht eine grafische Sitzung.")
                   .arg(programName);
    } else if (triedX11) {
        line = QStringLiteral("%1: Keine Verbindung zur Anzeige „%2“ möglich; das Programm "
                              "braucht eine grafische Sitzung.")
                   .arg(programName, display);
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
