// SPDX-License-Identifier: MIT
// Answers every message box that opens while it lives: first lets the test look at the
// box, then presses the button with the given text, or the one the test's function
// names; when that function returns an empty text it has answered the box itself.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class MessageBox;

class DialogAnswerer : public QObject
{
public:
    using Inspect = std::function<QString(MessageBox*)>;

    explicit DialogAnswerer(QString buttonText, Inspect inspect = {});
    ~DialogAnswerer() override;

    int answered() const { return answered_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answer(MessageBox* box);

    QString buttonText_;
    Inspect inspect_;
    int answered_ = 0;
};
