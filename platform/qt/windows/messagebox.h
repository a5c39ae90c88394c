// SPDX-License-Identifier: MIT
// The message box behind the message dialog and the default error display: an icon, the
// text and a row of buttons. Its text is plain text, shown exactly as given, in a
// paragraph that reads left to right whatever it holds; its buttons carry texts only,
// alike in every box; it never grows past the screen's available area: a longer message
// scrolls inside it. It belongs to the application's active window, which gets the
// keyboard back when the box closes, and stands at a given position, or centred on the
// screen.
#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QAbstractButton;
class QDialogButtonBox;
class QPushButton;
class QTextEdit;

class MessageBox : public QDialog
{
    Q_OBJECT

public:
    enum Icon { NoIcon, Information, Warning, Critical, Question };

    MessageBox(Icon icon, const QString& caption, const QString& text, QPoint position = {-1, -1});

    // Adds a button with the given text, in the order of the calls from left to right.
    QPushButton* addTextButton(const QString& text);
    // The button that Enter presses and that has the focus when the box opens.
    void setDefaultButton(QPushButton* button);
    // The button that Escape and closing the box choose.
    void setEscapeButton(QPushButton* button);

    // Shows the box modally until a button is chosen; then the window it belongs to
    // takes the keyboard again.
    int exec() override;

    Icon icon() const { return icon_; }
    const QString& text() const { return text_; }
    QList<QAbstractButton*> buttons() const;
    QPushButton* defaultButton() const { return default_; }
    QPushButton* escapeButton() const { return escape_; }
    // The button chosen, or nullptr when the box was closed without an escape button.
    QAbstractButton* clickedButton() const { return clicked_; }
    // Where the text is shown.
    QTextEdit* textView() const { return view_; }

    // The window a new box belongs to: the active window, else the first visible one.
    static QWidget* owner();

public Q_SLOTS:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void sizeText(const QString& caption);

    Icon icon_;
    QString text_;
    QPoint position_;
    QTextEdit* view_;
    QDialogButtonBox* buttonBox_;
    QPushButton* default_ = nullptr;
    QPushButton* escape_ = nullptr;
    QAbstractButton* clicked_ = nullptr;
};
