// SPDX-License-Identifier: MIT
// Scroll bars for a window whose controls stand at fixed places: they appear when the
// window is smaller than the controls it shows, and scrolling moves the controls. The
// corner between the two bars is filled, and an arrow click moves a useful step. As in
// Qt's scroll area, the view follows the keyboard focus, and the mouse wheel over the
// window scrolls it where the control under the mouse does not take the wheel itself.
#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

class QScrollBar;
class QWidget;

class FormScroller : public QObject
{
public:
    // Watches the view's size and which of its controls show; the view owns the bars.
    explicit FormScroller(QWidget* view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isOwn(const QObject* object) const;
    bool isControl(const QWidget* widget) const;
    void update();
    void scrollTo(QPoint offset);
    void ensureVisible(const QWidget* control);

    QWidget* view_;
    QScrollBar* horizontal_;
    QScrollBar* vertical_;
    QWidget* corner_;
    QPoint offset_;
    // The part of the view that the bars leave to the controls.
    QSize port_;
};
