// SPDX-License-Identifier: MIT
// Scroll bars for a window whose controls stand at fixed places: they appear when the
// window is smaller than the controls it shows, and scrolling moves the controls. The
// corner between the two bars is filled, and an arrow click moves a useful step.
#pragma once

#include <QObject>
#include <QPoint>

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
    void update();
    void scrollTo(QPoint offset);

    QWidget* view_;
    QScrollBar* horizontal_;
    QScrollBar* vertical_;
    QWidget* corner_;
    QPoint offset_;
};
