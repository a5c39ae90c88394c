// SPDX-License-Identifier: MIT
// The message box behind the message dialog and the default error display. Its text is
// plain text, shown exactly as given; its buttons carry texts only, alike in every box;
// it never grows past the screen's available area: a longer message scrolls inside it.
// It stands at a given position, or centred on the screen.
#pragma once

#include <QMessageBox>

class MessageBox : public QMessageBox
{
public:
    MessageBox(Icon icon, const QString& caption, const QString& text, QPoint position = {-1, -1});

    // Adds a button with the given text, in the order of the calls from left to right.
    QPushButton* addTextButton(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void scrollLongText();

    QPoint position_;
};
