// SPDX-License-Identifier: MIT
#include "form.h"

#include "fontheight.h"
#include "formscroller.h"

#include <QCloseEvent>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QTimerEvent>
#include <QWindow>

namespace {

// The layout names a font that Linux desktops lack; these have close metrics. Here, not
// at start-up, so that every form has it, also one that a test builds on its own.
void substituteMissingFonts()
{
    static const bool done = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                    QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
        return true;
    }();
    Q_UNUSED(done);
}

// The rectangle moved into the area, and made smaller where it is larger than the area.
QRect fittedInto(const QRect& rect, const QRect& area)
{
    const QSize size = rect.size().boundedTo(area.size());
    const int x = qBound(area.left(), rect.x(), area.x() + area.width() - size.width());
    const int y = qBound(area.top(), rect.y(), area.y() + area.height() - size.height());
    return {QPoint(x, y), size};
}

} // namespace

TForm::TForm(QWidget* parent) : QWidget(parent)
{
    substituteMissingFonts();
    setAutoFillBackground(true);
    new FormScroller(this);
}

void TForm::setOuterGeometry(const QRect& geometry)
{
    outerGeometry_ = geometry;
    placed_ = geometry;
    move(geometry.topLeft());
    resize(geometry.size());
}

QColor TForm::color() const
{
    return palette().color(QPalette::Window);
}

void TForm::setColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

int TForm::fontHeight() const
{
    return ::fontHeight(this);
}

void TForm::setFontHeight(int height)
{
    ::setFontHeight(this, height);
}

void TForm::setActiveControl(QWidget* control)
{
    control->setFocus();
}

void TForm::setActiveControlName(const QString& name)
{
    activeControlName_ = name;
}

// Where the designed rectangle does not fit the screen (a small screen, a large scale
// factor), the window moves onto it, and is made smaller where it must: its scroll bars
// then show.
void TForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shown_) {
        return;
    }
    shown_ = true;
    if (outerGeometry_.isValid()) {
        const QScreen* screen = QGuiApplication::screenAt(outerGeometry_.center());
        if (screen == nullptr) {
            screen = QGuiApplication::primaryScreen();
        }
        if (screen != nullptr) {
            placed_ = fittedInto(outerGeometry_, screen->availableGeometry());
        }
        move(placed_.topLeft());
        resize(placed_.size());
    }
    // The window's first exposure comes once the window manager has framed it; but the
    // frame may be complete only later, and no event tells when, so it is also looked
    // for a few times a second during the first seconds.
    windowHandle()->installEventFilter(this);
    frameWatch_.start(50, this);
    fitIntoFrame();
    if (auto* control = findChild<QWidget*>(activeControlName_); control != nullptr) {
        setActiveControl(control);
    }
}

// The outer size includes the window manager's frame. Where the frame is known at the
// first show, that show takes it off; where the window manager adds it only after the
// window is mapped (X11), the first exposure in the frame, or the watch, does. Only
// once: later frame changes (maximising, for one) are the window manager's business.
void TForm::fitIntoFrame()
{
    if (!shown_ || frameFitted_ || !outerGeometry_.isValid() || windowHandle() == nullptr) {
        return;
    }
    const QMargins margins = windowHandle()->frameMargins();
    // While the window manager still builds the frame, X11 reports it with negative
    // margins (the frame smaller than the window); it is not known yet.
    if (margins.left() < 0 || margins.top() < 0 || margins.right() < 0 || margins.bottom() < 0) {
        return;
    }
    const QSize frame(margins.left() + margins.right(), margins.top() + margins.bottom());
    if (frame.isNull()) {
        return;
    }
    frameFitted_ = true;
    frameWatch_.stop();
    windowHandle()->removeEventFilter(this);
    resize(placed_.size() - frame);
    // The window manager may have moved a window that did not fit with its frame.
    move(placed_.topLeft());
}

void TForm::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted()) {
        Q_EMIT closed();
    }
}

void TForm::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != frameWatch_.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    if (++frameWatchTicks_ >= 60) {
        frameWatch_.stop();
    }
    fitIntoFrame();
}

bool TForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        fitIntoFrame();
    }
    return QWidget::eventFilter(watched, event);
}
