// SPDX-License-Identifier: MIT
#include "dialoganswerer.h"

#include "messagebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTest>

namespace {

QtMessageHandler testLog = nullptr;

// The offscreen platform warns at every message box it shows that it cannot pass size
// hints on; that says nothing about the program. Everything else goes to the test log.
void dropSizeHintWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text != QLatin1String("This plugin does not support propagateSizeHints()")) {
        testLog(type, context, text);
    }
}

} // namespace

DialogAnswerer::DialogAnswerer(QString buttonText, Inspect inspect)
    : buttonText_(std::move(buttonText)), inspect_(std::move(inspect))
{
    // Installed here, after Qt Test has installed its own handler.
    static const bool installed = [] {
        testLog = qInstallMessageHandler(dropSizeHintWarnings);
        return true;
    }();
    Q_UNUSED(installed);
    qApp->installEventFilter(this);
}

DialogAnswerer::~DialogAnswerer()
{
    qApp->removeEventFilter(this);
}

bool DialogAnswerer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        if (auto* box = qobject_cast<MessageBox*>(watched); box != nullptr) {
            // Answered from the box's own loop, once it runs.
            QPointer<MessageBox> guarded(box);
            QMetaObject::invokeMethod(
                this,
                [this, guarded] {
                    if (guarded) {
                        answer(guarded);
                    }
                },
                Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

void DialogAnswerer::answer(MessageBox* box)
{
    ++answered_;
    const QString text = inspect_ ? inspect_(box) : buttonText_;
    if (text.isEmpty()) {
        return;
    }
    for (QAbstractButton* button : box->buttons()) {
        if (button->text() == text) {
            button->click();
            return;
        }
    }
    QTest::qFail(qPrintable(QStringLiteral("no button '%1' in the dialog").arg(text)), __FILE__,
                 __LINE__);
    box->reject();
}
