#include "events.h"

#include "application.h"
#include "sysutils.h"

#include <QMessageBox>

void ShowException(const QString& message)
{
    QString text = message;
    if (!text.endsWith(u'.')) {
        text += u'.';
    }
    QMessageBox box(QMessageBox::Critical, Application->Title(), text, QMessageBox::Ok);
    box.exec();
}

void RunHandler(bool& running, const std::function<void()>& handler)
{
    if (running) {
        return;
    }
    running = true;
    try {
        handler();
    } catch (const Exception& error) {
        running = false;
        ShowException(error.Message());
        return;
    } catch (const std::exception& error) {
        running = false;
        ShowException(QString::fromUtf8(error.what()));
        return;
    }
    running = false;
}
