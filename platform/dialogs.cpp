/*
 * Shows a modal message box with German captions and reports which button ended it. MessageDlg
 * sets the icon and title by the message's kind, adds the buttons asked for and then blocks until
 * the user answers. The box finds its own place on the screen as it is shown.
 */
#include "dialogs.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

class MessageBox : public QMessageBox
{
public:
    explicit MessageBox(QPoint position) : position_(position) {}

protected:
    // Placed only once its size is known.
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        // A -1 in either coordinate centres the box: (-1, 200) ignores the 200 as well.
        if (position_.x() != -1 && position_.y() != -1) {
            move(position_);
        } else if (const QScreen* screen = QGuiApplication::primaryScreen(); screen != nullptr) {
            move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
        }
    }

private:
    QPoint position_;
};

void setKind(QMessageBox& box, TMsgDlgType type)
{
    switch (type) {
    case TMsgDlgType::mtWarning:
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle(QStringLiteral("Warnung"));
        break;
    case TMsgDlgType::mtError:
        box.setIcon(QMessageBox::Critical);
        box.setWindowTitle(QStringLiteral("Fehler"));
        break;
    case TMsgDlgType::mtInformation:
        box.setIcon(QMessageBox::Information);
        box.setWindowTitle(QStringLiteral("Informationen"));
        break;
    case TMsgDlgType::mtConfirmation:
        box.setIcon(QMessageBox::Question);
        box.setWindowTitle(QStringLiteral("Bestätigen"));
        break;
    }
}

} // namespace

TModalResult MessageDlg(const QString& message, TMsgDlgType type, TMsgDlgButtons buttons,
                        int helpContext, int x, int y)
{
    Q_UNUSED(helpContext); // there is no help to show
    MessageBox box({x, y});
    setKind(box, type);
    box.setText(message);

    // Both in one role, so that they stand in the order added on every desktop.
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    if (buttons.testFlag(mbOK)) {
        ok = box.addButton(QStringLiteral("OK"), QMessageBox::ActionRole);
        box.setDefaultButton(ok);
        box.setEscapeButton(ok);
    }
    if (buttons.testFlag(mbCancel)) {
        cancel = box.addButton(QStringLiteral("Abbrechen"), QMessageBox::ActionRole);
        // Replaces OK as the escape button where both are present, so that the Escape key then
        // answers mrCancel.
        box.setEscapeButton(cancel);
    }
    box.exec();
    // Without an OK button ok is null; the second test keeps a missing clicked button, null too,
    // from matching it and giving mrOk.
    return box.clickedButton() == ok && ok != nullptr ? mrOk : mrCancel;
}
