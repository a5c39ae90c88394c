// SPDX-License-Identifier: MIT
#include "application.h"

#include "form.h"
#include "guistart.h"
#include "halt.h"
#include "messagebox.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <chrono>
#include <thread>

namespace {

// Never destroyed: the GUI must be gone before the static objects of Qt are destroyed,
// so it is torn down at the end of Run or by Halt, never by a static destructor.
TApplication& theApplication()
{
    static auto* application = new TApplication;
    return *application;
}

// Qt's own texts (context menus, standard buttons) in German, whatever the system's
// language, from Qt's translations folder where they are installed; without them they
// stay English.
void loadGermanTranslations()
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
}

// Counts the keys that a screen reader's bridge holds back: it takes each key from the
// window system, shows it to the screen reader first, and posts it again once that has
// answered. Watching before the bridge, it sees the key come and come back.
class HeldKeys : public QObject
{
public:
    int held = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            if (event->spontaneous()) {
                ++held;
            } else if (held > 0) {
                --held;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

HeldKeys& heldKeys()
{
    static auto* keys = new HeldKeys;
    return *keys;
}

} // namespace

TApplication* const Application = &theApplication();

TApplication::TApplication() = default;
TApplication::~TApplication() = default;

void TApplication::Initialize(int& argc, char** argv)
{
    // On a Wayland session Qt would choose Wayland, where a window cannot stand at the
    // place it asks for: X11 first (XWayland there), Wayland where there is no X server.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    }
    gui_ = startGui(argc, argv);
    installMessageBoxAccessibility();
    // The desktop links the window to its menu entry: by the entry's id (the Wayland
    // app_id) and, on X11, by the class of WM_CLASS, which is the application's name and
    // the entry's StartupWMClass.
    QCoreApplication::setApplicationName(QStringLiteral("achtdamen"));
    QGuiApplication::setDesktopFileName(QStringLiteral("de.achtdamen.Achtdamen"));
    loadGermanTranslations();
    // Halt ends the program from inside a handler; nothing there runs again afterwards,
    // so the forms and the GUI may go while their code is still on the stack.
    AddExitProc([] { Application->shutdown(); });
}

void TApplication::shutdown()
{
    forms_.clear();
    mainForm_ = nullptr;
    gui_.reset();
}

void TApplication::addForm(TForm* form)
{
    forms_.emplace_back(form);
    if (mainForm_ == nullptr) {
        mainForm_ = form;
        // Closing the main form ends the program.
        QObject::connect(form, &TForm::closed, form, [this] { Terminate(); });
        // The application shows the main form's icon, in the task bar too.
        QApplication::setWindowIcon(form->windowIcon());
    }
}

void TApplication::Run()
{
    if (mainForm_ == nullptr || terminated_) {
        return;
    }
    mainForm_->show();
    QApplication::exec();
    shutdown();
}

void TApplication::ProcessMessages()
{
    HeldKeys& keys = heldKeys();
    keys.held = 0;
    // Installed again, it watches before every filter installed meanwhile.
    qApp->installEventFilter(&keys);
    QCoreApplication::processEvents();
    // A key held back by a screen reader's bridge is handled in this pass, as it would be
    // without one, once the screen reader has answered (the bridge waits 100 ms at most).
    if (QAccessible::isActive()) {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point end = Clock::now() + std::chrono::milliseconds(150);
        while (keys.held > 0 && Clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            QCoreApplication::processEvents();
        }
    }
    if (terminated_) {
        Halt(0);
    }
}

void TApplication::Terminate()
{
    terminated_ = true;
    QCoreApplication::quit();
}
