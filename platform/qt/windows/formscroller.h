// SPDX-License-Identifier: MIT
// Scroll bars for a window whose controls stand at fixed places: they appear when the
// window is smaller than the controls it shows, and scrolling moves the controls. The
// corner between the two bars is filled, and an arrow click moves a useful step. As in
// Qt's scroll area, the view follows the keyboard focus, and the mouse wheel over the
// window scrolls it where the control under the mouse does not take the wheel itself.
// While a modal dialog of the window is open, the view shows what the dialog is about
// instead: the control named as its subject, as much of it as fits.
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
