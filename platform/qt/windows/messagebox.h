// SPDX-License-Identifier: MIT
// The message box behind the message dialog and the error display: an icon, a plain text
// that scrolls where it is long, and a row of text buttons.
#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <optional>

class QAbstractButton;
class QDialogButtonBox;
class QPushButton;
class QTextEdit;

// Screen readers take a box for an alert and read its text as its label. Once, after Qt's
// GUI has started: Qt's own factory, installed then, would otherwise answer first.
void installMessageBoxAccessibility();

class MessageBox : public QDialog
{
    Q_OBJECT

public:
    enum Icon { NoIcon, Information, Warning, Critical, Question };

    // At the position given, else centred on the screen; a dialog of the active window.
    MessageBox(Icon icon, const QString& caption, const QString& text,
               std::optional<QPoint> position = std::nullopt);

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

    // Keys act in the box from now on. With a screen reader listening, they act only from
    // when it asks for the box's description, as it starts to say the box, or from a while
    // after the box shows; without one, from the start.
    void heard();
    bool wasHeard() const { return heard_; }
    // On X: the atom whose change, once the X server reports it, opens the box to keys;
    // 0 while none is awaited.
    quint32 keyGate() const { return keyGate_; }
    void openToKeys();

public Q_SLOTS:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The window a new box belongs to: the active window, else the first visible one.
    static QWidget* owner();
    void sizeText(const QString& caption);

    Icon icon_;
    QString text_;
    std::optional<QPoint> position_;
    QTextEdit* view_;
    QDialogButtonBox* buttonBox_;
    QPushButton* default_ = nullptr;
    QPushButton* escape_ = nullptr;
    QAbstractButton* clicked_ = nullptr;
    bool heard_ = true;
    quint32 keyGate_ = 0;
};
