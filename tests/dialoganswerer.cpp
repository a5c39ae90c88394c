/*
 * Answers each QMessageBox that the application shows during a test: a filter on the application's
 * events notices the box, queues the answer, and then clicks the button whose text is wanted. The
 * object must exist before the box appears.
 */
#include "dialoganswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

DialogAnswerer::DialogAnswerer(QString buttonText, Inspect inspect)
    : buttonText_(std::move(buttonText)), inspect_(std::move(inspect))
{
    qApp->installEventFilter(this);
}

DialogAnswerer::~DialogAnswerer()
{
    qApp->removeEventFilter(this);
}

bool DialogAnswerer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        if (auto* box = qobject_cast<QMessageBox*>(watched); box != nullptr) {
            // Answered from the box's own loop, once it runs.
            QPointer<QMessageBox> guarded(box);
            QMetaObject::invokeMethod(
                this,
                [this, guarded] {
                    // The pointer is null by now if the box was deleted meanwhile.
                    if (guarded) {
                        answer(guarded);
                    }
                },
                Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

void DialogAnswerer::answer(QMessageBox* box)
{
    QString text = buttonText_;
    if (inspect_) {
        // An empty result from inspect_ keeps the default button text.
        if (const QString chosen = inspect_(box); !chosen.isEmpty()) {
            text = chosen;
        }
    }
    ++answered_;
    for (QAbstractButton* button : box->buttons()) {
        if (button->text() == text) {
            button->click();
            return;
        }
    }
    QTest::qFail(qPrintable(QStringLiteral("no button '%1' in the dialog").arg(text)), __FILE__,
                 __LINE__);
    // Closes the box after the failure, so that its loop ends and the test can go on.
    box->reject();
}
