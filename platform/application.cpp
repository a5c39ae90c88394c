/*
 * Carries the program from the creation of the QApplication to its end. Initialize has to come
 * before the first form, since widgets need the QApplication; the first form added becomes the
 * main one, which Run shows before entering the event loop. Terminate leaves a flag that keeps a
 * later Run from starting.
 */
#include "application.h"

#include "form.h"
#include "system.h"

#include <QApplication>
#include <QFileInfo>

namespace {

// Never destroyed: Halt may end the program from deep inside a handler, when destroying
// the GUI under the running code would be unsafe.
TApplication& theApplication()
{
    static auto* application = new TApplication;
    return *application;
}

} // namespace

TApplication* const Application = &theApplication();

TApplication::TApplication() = default;
TApplication::~TApplication() = default;

void TApplication::Initialize(int& argc, char** argv)
{
    gui_ = std::make_unique<QApplication>(argc, argv);
}

void TApplication::addForm(TForm* form)
{
    forms_.emplace_back(form);
    if (mainForm_ == nullptr) {
        mainForm_ = form;
    }
}

void TApplication::Run()
{
    if (mainForm_ == nullptr || terminated_) {
        return;
    }
    mainForm_->show();
    QApplication::exec();
    // The forms go before the QApplication, which widgets must not outlive.
    forms_.clear();
    mainForm_ = nullptr;
    gui_.reset();
}

void TApplication::ProcessMessages()
{
    QCoreApplication::processEvents();
    // quit only ends the event loop; a long-running handler that calls this is stopped by Halt.
    if (terminated_) {
        Halt(0);
    }
}

void TApplication::Terminate()
{
    terminated_ = true;
    QCoreApplication::quit();
}

QString TApplication::Title() const
{
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return name.left(1).toUpper() + name.mid(1).toLower();
}
