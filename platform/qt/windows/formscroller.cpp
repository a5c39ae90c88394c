// SPDX-License-Identifier: MIT
#include "formscroller.h"

#include <QApplication>
#include <QChildEvent>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <QWidget>

namespace {

constexpr int arrowStep = 20;
// Room left around a control that the view scrolls to.
constexpr int focusMargin = 8;

} // namespace

FormScroller::FormScroller(QWidget* view)
    : QObject(view), view_(view), horizontal_(new QScrollBar(Qt::Horizontal, view)),
      vertical_(new QScrollBar(Qt::Vertical, view)), corner_(new QWidget(view))
{
    for (QScrollBar* bar : {horizontal_, vertical_}) {
        bar->hide();
        bar->setFocusPolicy(Qt::NoFocus);
        bar->setSingleStep(arrowStep);
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            scrollTo({horizontal_->value(), vertical_->value()});
        });
    }
    corner_->hide();
    corner_->setAutoFillBackground(true);
    // Installed after the bars were added, so that they are not watched as controls.
    view_->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && view_->isAncestorOf(now)) {
            ensureVisible(now);
        }
    });
}

bool FormScroller::isOwn(const QObject* object) const
{
    return object == horizontal_ || object == vertical_ || object == corner_;
}

bool FormScroller::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view_) {
        if (event->type() == QEvent::ChildAdded) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType() && !isOwn(child)) {
                child->installEventFilter(this);
            }
        } else if (event->type() == QEvent::Resize) {
            update();
        } else if (event->type() == QEvent::Wheel) {
            // A wheel turned over a control that does not take it: the view scrolls, as
            // a scroll area's viewport does.
            const auto* wheel = static_cast<QWheelEvent*>(event);
            const QPoint delta = wheel->angleDelta();
            QScrollBar* bar = qAbs(delta.x()) > qAbs(delta.y()) || !vertical_->isVisible()
                                  ? horizontal_
                                  : vertical_;
            if (bar->isVisible()) {
                QCoreApplication::sendEvent(bar, event);
                event->accept();
                return true;
            }
        }
    } else if (auto* widget = static_cast<QWidget*>(watched); widget->isWindow()) {
        if (event->type() == QEvent::Show && widget->isModal()) {
            dialog_ = widget;
            showSubject();
        } else if (event->type() == QEvent::Hide && widget == dialog_) {
            dialog_ = nullptr;
        }
    } else if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
        update();
    }
    return QObject::eventFilter(watched, event);
}

// A dialog that the view owns is a window of its own, placed on the screen: it neither
// widens the view nor moves with it.
bool FormScroller::isControl(const QWidget* widget) const
{
    return widget != nullptr && !isOwn(widget) && !widget->isWindow();
}

void FormScroller::update()
{
    // Extent of the visible controls in unscrolled coordinates.
    QPoint extent;
    for (QObject* object : view_->children()) {
        auto* control = qobject_cast<QWidget*>(object);
        if (!isControl(control) || control->isHidden()) {
            continue;
        }
        const QRect r = control->geometry().translated(offset_);
        extent.setX(qMax(extent.x(), r.x() + r.width()));
        extent.setY(qMax(extent.y(), r.y() + r.height()));
    }

    const int barSize = view_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view_);
    QSize port = view_->size();
    bool needHorizontal = extent.x() > port.width();
    const bool needVertical = extent.y() > port.height() - (needHorizontal ? barSize : 0);
    if (needVertical) {
        port.rwidth() -= barSize;
        needHorizontal = extent.x() > port.width();
    }
    if (needHorizontal) {
        port.rheight() -= barSize;
    }

    port_ = port;
    horizontal_->setRange(0, qMax(0, extent.x() - port.width()));
    horizontal_->setPageStep(qMax(1, port.width()));
    horizontal_->setGeometry(0, port.height(), port.width(), barSize);
    horizontal_->setVisible(needHorizontal);
    vertical_->setRange(0, qMax(0, extent.y() - port.height()));
    vertical_->setPageStep(qMax(1, port.height()));
    vertical_->setGeometry(port.width(), 0, barSize, port.height());
    vertical_->setVisible(needVertical);
    corner_->setGeometry(port.width(), port.height(), barSize, barSize);
    corner_->setVisible(needHorizontal && needVertical);
    for (QWidget* own :
         {static_cast<QWidget*>(horizontal_), static_cast<QWidget*>(vertical_), corner_}) {
        own->raise();
    }
    // A window made smaller keeps the focus in view, or what a dialog is about.
    if (dialog_ != nullptr) {
        showSubject();
    } else if (QWidget* focus = view_->focusWidget(); focus != nullptr && !isOwn(focus)) {
        ensureVisible(focus);
    }
}

// Scrolls as little as brings the control, with a margin, into view, as a scroll area
// does for the control that gets the focus.
void FormScroller::ensureVisible(const QWidget* control)
{
    if (!horizontal_->isVisible() && !vertical_->isVisible()) {
        return;
    }
    const QRect visible(offset_, port_);
    QRect wanted(control->mapTo(view_, QPoint(0, 0)) + offset_, control->size());
    if (visible.contains(wanted)) {
        return;
    }
    wanted.adjust(-focusMargin, -focusMargin, focusMargin, focusMargin);
    const auto follow = [](QScrollBar* bar, int start, int length, int shown, int from) {
        if (length > shown) {
            bar->setValue(start + length / 2 - shown / 2);
        } else if (start + length > from + shown) {
            bar->setValue(start + length - shown);
        } else if (start < from) {
            bar->setValue(start);
        }
    };
    follow(horizontal_, wanted.x(), wanted.width(), port_.width(), offset_.x());
    follow(vertical_, wanted.y(), wanted.height(), port_.height(), offset_.y());
}

// Scrolls as little as brings the dialog's subject into view, with a margin where there
// is room for one; a subject larger than the view shows from its top-left corner, where
// a board has its labels.
void FormScroller::showSubject()
{
    const auto* subject = view_->findChild<QWidget*>(dialogSubject_, Qt::FindDirectChildrenOnly);
    if (dialogSubject_.isEmpty() || subject == nullptr || subject->isHidden() ||
        (!horizontal_->isVisible() && !vertical_->isVisible())) {
        return;
    }
    const QRect wanted(subject->pos() + offset_, subject->size());
    const auto show = [](QScrollBar* bar, int start, int length, int shown, int from) {
        const int room = shown - length;
        if (room < 0) {
            bar->setValue(start);
            return;
        }
        const int margin = qMin(focusMargin, room / 2);
        if (start - margin < from) {
            bar->setValue(start - margin);
        } else if (start + length + margin > from + shown) {
            bar->setValue(start + length + margin - shown);
        }
    };
    show(horizontal_, wanted.x(), wanted.width(), port_.width(), offset_.x());
    show(vertical_, wanted.y(), wanted.height(), port_.height(), offset_.y());
}

void FormScroller::scrollTo(QPoint offset)
{
    const QPoint delta = offset_ - offset;
    if (delta.isNull()) {
        return;
    }
    offset_ = offset;
    for (QObject* object : view_->children()) {
        auto* control = qobject_cast<QWidget*>(object);
        if (isControl(control)) {
            control->move(control->pos() + delta);
        }
    }
}
