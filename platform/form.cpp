// SPDX-License-Identifier: MIT
#include "form.h"

#include "fontheight.h"
#include "formscroller.h"
#include "theme.h"

#include <QCloseEvent>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <poll.h>
#include <vector>
#include <xcb/xcb.h>

// A connection of the form's own to the X server, on which it asks the window manager
// about the frame and waits for the answer without taking events from Qt's connection.
struct FrameLink
{
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;

    FrameLink() = default;
    FrameLink(const FrameLink&) = delete;
    FrameLink& operator=(const FrameLink&) = delete;
    ~FrameLink()
    {
        if (connection != nullptr) {
            xcb_disconnect(connection);
        }
    }
};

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

std::unique_ptr<FrameLink> linkToX11()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return nullptr;
    }
    auto link = std::make_unique<FrameLink>();
    int screenNumber = 0;
    link->connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(link->connection) != 0) {
        return nullptr;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(link->connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
        xcb_screen_next(&screens);
    }
    if (screens.rem <= 0) {
        return nullptr;
    }
    link->root = screens.data->root;
    return link;
}

xcb_atom_t atom(const FrameLink& link, const char* name)
{
    const auto cookie =
        xcb_intern_atom(link.connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(link.connection, cookie, nullptr);
    const xcb_atom_t result = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return result;
}

// The 32-bit values of a window's property; none where it is not set.
std::vector<uint32_t> property(const FrameLink& link, xcb_window_t window, const char* name,
                               xcb_atom_t type)
{
    const auto cookie =
        xcb_get_property(link.connection, 0, window, atom(link, name), type, 0, 4096);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(link.connection, cookie, nullptr);
    std::vector<uint32_t> values;
    if (reply != nullptr && reply->format == 32) {
        const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

// Whether a window manager runs that says it supports the hint.
bool windowManagerSupports(const FrameLink& link, const char* hint)
{
    if (property(link, link.root, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW).empty()) {
        return false;
    }
    const std::vector<uint32_t> supported =
        property(link, link.root, "_NET_SUPPORTED", XCB_ATOM_ATOM);
    const xcb_atom_t wanted = atom(link, hint);
    return std::find(supported.begin(), supported.end(), wanted) != supported.end();
}

// The frame's widths as the window manager put them on the window, in screen pixels.
std::optional<QMargins> frameExtents(const FrameLink& link, xcb_window_t window)
{
    const std::vector<uint32_t> v = property(link, window, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
    if (v.size() != 4) {
        return std::nullopt;
    }
    // left, right, top, bottom
    return QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                    static_cast<int>(v[3]));
}

// Asks the window manager, before the window is mapped, for the frame it will put around
// it, and waits up to half a second for the answer.
std::optional<QMargins> requestFrameExtents(const FrameLink& link, xcb_window_t window)
{
    using namespace std::chrono;
    xcb_connection_t* c = link.connection;
    const xcb_atom_t extents = atom(link, "_NET_FRAME_EXTENTS");
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &mask);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(link, "_NET_REQUEST_FRAME_EXTENTS");
    char bytes[32] = {};
    static_assert(sizeof(message) == sizeof(bytes));
    std::memcpy(bytes, &message, sizeof(bytes));
    xcb_send_event(c, 0, link.root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   bytes);
    xcb_flush(c);
    const auto deadline = steady_clock::now() + milliseconds(500);
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            bool answer = false;
            if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
                xcb_property_notify_event_t notify{};
                std::memcpy(&notify, event, sizeof(notify));
                answer = notify.window == window && notify.atom == extents;
            }
            std::free(event);
            if (answer) {
                return frameExtents(link, window);
            }
        }
        const auto left = duration_cast<milliseconds>(deadline - steady_clock::now()).count();
        pollfd descriptor{xcb_get_file_descriptor(c), POLLIN, 0};
        if (left <= 0 || poll(&descriptor, 1, static_cast<int>(left)) <= 0) {
            return std::nullopt;
        }
    }
}

// Qt turns a window's coordinate v on a screen into the screen's pixels as
// origin + round((v - origin) * factor), and a length as round(length * factor).
struct Pixels
{
    qreal factor = 1;
    QPoint origin;

    int at(int v, int o) const { return o + qRound((v - o) * factor); }
    int length(int v) const { return qRound(v * factor); }
    // The longest length that is at most n pixels on the screen.
    int lengthWithin(int n) const
    {
        int v = static_cast<int>(std::floor(n / factor)) + 1;
        while (v > 0 && length(v) > n) {
            --v;
        }
        return qMax(v, 0);
    }
};

// The screen's available area in its own pixels: Qt's, which it rounded to whole units,
// with each edge that lies within one unit of the root window's or the window manager's
// work area put there.
QRect screenArea(const QScreen* screen, const Pixels& pixels, const FrameLink* link)
{
    const QRect logical = screen->availableGeometry();
    const QPoint o = pixels.origin;
    int left = pixels.at(logical.left(), o.x());
    int top = pixels.at(logical.top(), o.y());
    int right = left + pixels.length(logical.width());
    int bottom = top + pixels.length(logical.height());
    if (link == nullptr) {
        return {QPoint(left, top), QPoint(right - 1, bottom - 1)};
    }
    std::vector<QRect> edges;
    if (const auto root = property(*link, link->root, "_NET_WORKAREA", XCB_ATOM_CARDINAL);
        root.size() >= 4) {
        edges.emplace_back(static_cast<int>(root[0]), static_cast<int>(root[1]),
                           static_cast<int>(root[2]), static_cast<int>(root[3]));
    }
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(
        link->connection, xcb_get_geometry(link->connection, link->root), nullptr);
    if (geometry != nullptr) {
        edges.emplace_back(0, 0, geometry->width, geometry->height);
        std::free(geometry);
    }
    const auto snap = [&](int& edge, int candidate) {
        if (std::abs(edge - candidate) < pixels.factor) {
            edge = candidate;
        }
    };
    for (const QRect& e : edges) {
        snap(left, e.x());
        snap(top, e.y());
        snap(right, e.x() + e.width());
        snap(bottom, e.y() + e.height());
    }
    return {QPoint(left, top), QPoint(right - 1, bottom - 1)};
}

// The window's own rectangle, in Qt's coordinates, such that its outer rectangle, the
// frame's widths (in screen pixels) added, stands where `outer` puts it, and where that
// does not fit the screen's area (in its pixels), is moved onto it and made smaller where
// it must, with no pixel past an edge.
QRect clientRect(const QRect& outer, const QMargins& frame, const QRect& area, const Pixels& pixels)
{
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    QSize size(
        pixels.lengthWithin(qMin(pixels.length(outer.width()), area.width()) - frameWidth),
        pixels.lengthWithin(qMin(pixels.length(outer.height()), area.height()) - frameHeight));
    // Along one axis: the client's coordinate whose outer rectangle lies in [lo, hi) and
    // is nearest to the designed place, shortening the client where no coordinate fits.
    const auto axis = [&pixels](int designed, int o, int before, int extra, int lo, int hi,
                                int& length) {
        for (;;) {
            const int outerLength = pixels.length(length) + extra;
            const int wanted = qBound(lo, pixels.at(designed, o), hi - outerLength) + before;
            const int guess = o + static_cast<int>(std::floor((wanted - o) / pixels.factor));
            std::optional<int> best;
            for (int v = guess - 1; v <= guess + 2; ++v) {
                const int start = pixels.at(v, o) - before;
                if (start >= lo && start + outerLength <= hi &&
                    (!best ||
                     std::abs(pixels.at(v, o) - wanted) < std::abs(pixels.at(*best, o) - wanted))) {
                    best = v;
                }
            }
            if (best || length <= 0) {
                return best.value_or(designed);
            }
            --length;
        }
    };
    const int x = axis(outer.x(), pixels.origin.x(), frame.left(), frameWidth, area.left(),
                       area.left() + area.width(), size.rwidth());
    const int y = axis(outer.y(), pixels.origin.y(), frame.top(), frameHeight, area.top(),
                       area.top() + area.height(), size.rheight());
    return {QPoint(x, y), size};
}

// Qt's window, in whole scaled units, may fall short of the area's edge by less than one:
// the X window is then moved to the edge, or widened to it where it was made smaller
// than designed, and the pixels that Qt does not paint get the window's colour. A window
// manager may keep the size to Qt's steps of one unit.
void fillArea(xcb_window_t window, const QRect& client, const QMargins& frame, const QRect& area,
              const Pixels& pixels, const QColor& colour)
{
    const QPoint o = pixels.origin;
    int x = pixels.at(client.x(), o.x());
    int y = pixels.at(client.y(), o.y());
    int width = pixels.length(client.width());
    int height = pixels.length(client.height());
    // Along one axis: an outer rectangle less than one unit short of the area is widened
    // to it, one that ends less than one unit before its far edge is moved there.
    const auto fill = [&pixels](int& start, int& length, int before, int extra, int from,
                                int span) {
        const int outer = length + extra;
        const int gap = from + span - (start - before + outer);
        if (outer < span && span - outer < pixels.factor) {
            start = from + before;
            length = span - extra;
        } else if (gap > 0 && gap < pixels.factor) {
            start += gap;
        }
    };
    fill(x, width, frame.left(), frame.left() + frame.right(), area.x(), area.width());
    fill(y, height, frame.top(), frame.top() + frame.bottom(), area.y(), area.height());
    if (QRect(x, y, width, height) ==
        QRect(pixels.at(client.x(), o.x()), pixels.at(client.y(), o.y()),
              pixels.length(client.width()), pixels.length(client.height()))) {
        return;
    }
    // On Qt's own connection, after what Qt asked for the window.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) {
        return;
    }
    const uint32_t background = static_cast<uint32_t>(colour.rgb()) & 0xffffffU;
    xcb_change_window_attributes(connection, window, XCB_CW_BACK_PIXEL, &background);
    const uint32_t values[] = {static_cast<uint32_t>(x), static_cast<uint32_t>(y),
                               static_cast<uint32_t>(width), static_cast<uint32_t>(height)};
    xcb_configure_window(connection, window,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    xcb_flush(connection);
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
        frameLink_ = linkToX11();
        if (frameLink_ == nullptr) {
            // Elsewhere (Wayland) Qt knows its own frame already.
            const QMargins margins = windowHandle()->frameMargins();
            if (margins.left() >= 0 && margins.top() >= 0 && margins.right() >= 0 &&
                margins.bottom() >= 0) {
                frame = margins;
            }
            frameFitted_ = !frame.isNull();
        } else if (!windowManagerSupports(*frameLink_, "_NET_FRAME_EXTENTS")) {
            // No window manager, or one that tells nothing about its frame.
            frameFitted_ = true;
        } else if (windowManagerSupports(*frameLink_, "_NET_REQUEST_FRAME_EXTENTS")) {
            const auto window = static_cast<xcb_window_t>(winId());
            frame = requestFrameExtents(*frameLink_, window).value_or(QMargins());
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
            link = linkToX11();
            x11 = link.get();
        }
    }
    const QRect area = screenArea(screen, pixels, x11);
    const QRect client = clientRect(outerGeometry_, frame, area, pixels);
    setGeometry(client);
    if (x11 != nullptr && pixels.factor != 1) {
        fillArea(static_cast<xcb_window_t>(winId()), client, frame, area, pixels, color());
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
        const auto extents = frameExtents(*frameLink_, static_cast<xcb_window_t>(winId()));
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
