// SPDX-License-Identifier: MIT
#include "form.h"

#include "formscroller.h"
#include "placement.h"
#include "theme.h"
#include "windowmanager.h"

#include <QCloseEvent>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>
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

} // namespace

TForm::TForm(QWidget* parent) : QWidget(parent), scroller_(new FormScroller(this))
{
    substituteMissingFonts();
    setAutoFillBackground(true);
    qGuiApp->installEventFilter(this);
}

TForm::~TForm() = default;

void TForm::setOuterGeometry(const QRect& geometry)
{
    outerGeometry_ = geometry;
    move(geometry.topLeft());
    resize(geometry.size());
}

QColor TForm::color() const
{
    return palette().color(QPalette::Window);
}

void TForm::setColor(const QColor& color)
{
    colour_ = color;
    keepReadable(this, colour_);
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

void TForm::setDialogSubjectName(const QString& name)
{
    dialogSubjectName_ = name;
    scroller_->setDialogSubject(name);
}

// Where the designed rectangle does not fit the screen (a small screen, a large scale
// factor), the window moves onto it, and is made smaller where it must: its scroll bars
// then show. On X11 the window manager is asked for the frame before the window is
// mapped, so that it appears at its outer rectangle at once; where it does not answer,
// the window is fitted into the frame when the frame comes (a move or an exposure).
void TForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shown_) {
        return;
    }
    shown_ = true;
    // The controls the layout added after the colour was set.
    if (colour_.isValid()) {
        keepReadable(this, colour_);
    }
    if (outerGeometry_.isValid() && windowHandle() != nullptr) {
        QMargins frame;
        frameLink_ = FrameLink::open();
        if (frameLink_ == nullptr) {
            // Elsewhere (Wayland) Qt knows its own frame already.
            const QMargins margins = windowHandle()->frameMargins();
            if (margins.left() >= 0 && margins.top() >= 0 && margins.right() >= 0 &&
                margins.bottom() >= 0) {
                frame = margins;
            }
            frameFitted_ = !frame.isNull();
        } else if (!frameLink_->windowManagerSupports("_NET_FRAME_EXTENTS")) {
            // No window manager, or one that tells nothing about its frame.
            frameFitted_ = true;
        } else if (frameLink_->windowManagerSupports("_NET_REQUEST_FRAME_EXTENTS")) {
            frame = frameLink_->requestFrameExtents(winId()).value_or(QMargins());
        }
        if (frameFitted_) {
            frameLink_.reset();
        } else {
            windowHandle()->installEventFilter(this);
        }
        place(frame);
    }
    if (auto* control = findChild<QWidget*>(activeControlName_); control != nullptr) {
        setActiveControl(control);
    }
}

// Places the window for a frame of the widths given: in screen pixels on X11, in Qt's
// coordinates elsewhere.
void TForm::place(const QMargins& frame)
{
    frame_ = frame;
    const QScreen* screen = QGuiApplication::screenAt(outerGeometry_.center());
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return;
    }
    Pixels pixels;
    pixels.origin = screen->geometry().topLeft();
    std::unique_ptr<FrameLink> link;
    const FrameLink* x11 = frameLink_.get();
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        pixels.factor = screen->devicePixelRatio();
        if (x11 == nullptr) {
            link = FrameLink::open();
            x11 = link.get();
        }
    }
    const QRect area = screenArea(screen->availableGeometry(), pixels,
                                  x11 != nullptr ? x11->areaEdges() : std::vector<QRect>());
    const QRect client = clientRect(outerGeometry_, frame, area, pixels);
    setGeometry(client);
    if (x11 != nullptr && pixels.factor != 1) {
        // Qt's window, in whole scaled units, may fall short of the area's edge by less
        // than one: the X window then fills it, in the window's colour where Qt does not
        // paint. A window manager may keep the size to Qt's steps of one unit.
        const QRect filled = filledRect(client, frame, area, pixels);
        const QPoint o = pixels.origin;
        if (filled != QRect(pixels.at(client.x(), o.x()), pixels.at(client.y(), o.y()),
                            pixels.length(client.width()), pixels.length(client.height()))) {
            setNativeGeometry(winId(), filled, color());
        }
    }
}

// Once the window manager has framed the window, where the frame differs from the one
// the window was placed for. Only once: later frame changes (maximising, for one) are
// the window manager's business.
void TForm::fitIntoFrame()
{
    if (!shown_ || frameFitted_ || !outerGeometry_.isValid() || windowHandle() == nullptr) {
        return;
    }
    QMargins frame;
    if (frameLink_ != nullptr) {
        const auto extents = frameLink_->frameExtents(winId());
        if (!extents) {
            return;
        }
        frame = *extents;
    } else {
        frame = windowHandle()->frameMargins();
        // While the frame is being built, Qt may report it with negative margins.
        if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0 ||
            frame.isNull()) {
            return;
        }
    }
    frameFitted_ = true;
    windowHandle()->removeEventFilter(this);
    if (frame != frame_) {
        place(frame);
    }
    frameLink_.reset();
}

void TForm::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted()) {
        Q_EMIT closed();
    }
}

void TForm::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    fitIntoFrame();
}

bool TForm::eventFilter(QObject* watched, QEvent* event)
{
    // The desktop's theme changed: its text colour may no longer read on the window's.
    if (watched == qGuiApp && event->type() == QEvent::ApplicationPaletteChange &&
        colour_.isValid()) {
        keepReadable(this, colour_);
    }
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        fitIntoFrame();
    }
    return QWidget::eventFilter(watched, event);
}
