// SPDX-License-Identifier: MIT
// The scroll bars of a form smaller than its controls, which stand at fixed places: the
// view follows the focus, or a modal dialog's subject while the dialog is open.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>

class QScrollBar;
class QWidget;

class FormScroller : public QObject
{
public:
    // Watches the view's size and which of its controls show; the view owns the bars.
    explicit FormScroller(QWidget* view);

    // The name of the control that the window's modal dialogs are about.
    void setDialogSubject(const QString& name) { dialogSubject_ = name; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isOwn(const QObject* object) const;
    bool isControl(const QWidget* widget) const;
    void update();
    void scrollTo(QPoint offset);
    void ensureVisible(const QWidget* control);
    void showSubject();

    QWidget* view_;
    QScrollBar* horizontal_;
    QScrollBar* vertical_;
    QWidget* corner_;
    QString dialogSubject_;
    // The modal dialog of the window's that is open, if any.
    QPointer<QWidget> dialog_;
    QPoint offset_;
    // The part of the view that the bars leave to the controls.
    QSize port_;
};
