// SPDX-License-Identifier: MIT
#include "windowmanager.h"

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <xcb/xcb.h>

std::unique_ptr<FrameLink> FrameLink::open()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return nullptr;
    }
    std::unique_ptr<FrameLink> link(new FrameLink);
    int screenNumber = 0;
    link->connection_ = xcb_connect(nullptr, &screenNumber);
    // xcb_connect returns an object even when it fails, and that too has to be disconnected;
    // `link` does so in its destructor on each early return.
    if (xcb_connection_has_error(link->connection_) != 0) {
        return nullptr;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(link->connection_));
    // The setup lists the screens in order, and the one the display name chose is reached only by
    // stepping; rem falls to 0 if there are fewer.
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
        xcb_screen_next(&screens);
    }
    if (screens.rem <= 0) {
        return nullptr;
    }
    link->root_ = screens.data->root;
    return link;
}

FrameLink::~FrameLink()
{
    if (connection_ != nullptr) {
        xcb_disconnect(connection_);
    }
}

// Waits for the server's answer. The 0 lets the server create a name it does not know yet, so
// XCB_ATOM_NONE means that the request failed.
std::uint32_t FrameLink::atom(const char* name) const
{
    const auto cookie =
        xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection_, cookie, nullptr);
    const xcb_atom_t result = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return result;
}

// The 32-bit values of a window's property; none where it is not set.
std::vector<std::uint32_t> FrameLink::property(std::uint32_t window, const char* name,
                                               std::uint32_t type) const
{
    // The limit counts 32-bit units, so at most 4096 values are read and a longer list is cut off
    // there.
    const auto cookie = xcb_get_property(connection_, 0, window, atom(name), type, 0, 4096);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection_, cookie, nullptr);
    std::vector<uint32_t> values;
    // An unset property has format 0, and one of another type comes back without its value, so
    // both give an empty list. The value's length is in bytes, hence the / 4 below.
    if (reply != nullptr && reply->format == 32) {
        const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

bool FrameLink::windowManagerSupports(const char* hint) const
{
    // The list of supported hints can outlast the window manager that wrote it, so the property
    // naming a running one is asked for first.
    if (property(root_, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW).empty()) {
        return false;
    }
    const std::vector<uint32_t> supported = property(root_, "_NET_SUPPORTED", XCB_ATOM_ATOM);
    const xcb_atom_t wanted = atom(hint);
    return std::find(supported.begin(), supported.end(), wanted) != supported.end();
}

// The property's order differs from that of QMargins, which takes left, top, right, bottom: values
// 1, 2, 30, 4 become left 1, top 30, right 2, bottom 4. Any other count, as when the property is
// not set, gives none.
std::optional<QMargins> FrameLink::frameExtents(WId window) const
{
    const std::vector<uint32_t> v =
        property(static_cast<xcb_window_t>(window), "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
    if (v.size() != 4) {
        return std::nullopt;
    }
    // left, right, top, bottom
    return QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                    static_cast<int>(v[3]));
}

std::optional<QMargins> FrameLink::requestFrameExtents(WId id) const
{
    using namespace std::chrono;
    const auto window = static_cast<xcb_window_t>(id);
    xcb_connection_t* c = connection_;
    const xcb_atom_t extents = atom("_NET_FRAME_EXTENTS");
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // Asked for before the request is sent, or a quick answer could go unnoticed. Event masks are
    // kept per client, so what Qt selected on its own connection stays as it is.
    xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &mask);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom("_NET_REQUEST_FRAME_EXTENTS");
    // The server takes events as exactly 32 bytes, which the assertion checks for this struct.
    char bytes[32] = {};
    static_assert(sizeof(message) == sizeof(bytes));
    std::memcpy(bytes, &message, sizeof(bytes));
    // Goes to the root window with the two substructure masks, which is how a window manager
    // receives client messages about other windows.
    xcb_send_event(c, 0, root_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   bytes);
    xcb_flush(c);
    const auto deadline = steady_clock::now() + milliseconds(500);
    for (;;) {
        // Events xcb has already read no longer show on the descriptor, so the queue is emptied
        // before each poll; otherwise poll could sleep with the answer at hand.
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            bool answer = false;
            // The top bit only marks events sent by another client and is masked out before the
            // type is compared.
            if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
                xcb_property_notify_event_t notify{};
                std::memcpy(&notify, event, sizeof(notify));
                answer = notify.window == window && notify.atom == extents;
            }
            // xcb leaves each event to the caller to free, so this happens before the return
            // below.
            std::free(event);
            if (answer) {
                return frameExtents(window);
            }
        }
        // Worked out anew each turn, so that unrelated events cannot stretch the wait beyond the
        // deadline. A poll that times out or fails gives none.
        const auto left = duration_cast<milliseconds>(deadline - steady_clock::now()).count();
        pollfd descriptor{xcb_get_file_descriptor(c), POLLIN, 0};
        if (left <= 0 || poll(&descriptor, 1, static_cast<int>(left)) <= 0) {
            return std::nullopt;
        }
    }
}

std::vector<QRect> FrameLink::areaEdges() const
{
    std::vector<QRect> edges;
    // The property holds four numbers for each virtual desktop; only the first desktop's are used.
    if (const auto root = property(root_, "_NET_WORKAREA", XCB_ATOM_CARDINAL); root.size() >= 4) {
        edges.emplace_back(static_cast<int>(root[0]), static_cast<int>(root[1]),
                           static_cast<int>(root[2]), static_cast<int>(root[3]));
    }
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, root_), nullptr);
    if (geometry != nullptr) {
        edges.emplace_back(0, 0, geometry->width, geometry->height);
        std::free(geometry);
    }
    return edges;
}

void setNativeGeometry(WId id, const QRect& rect, const QColor& colour)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) {
        return;
    }
    const auto window = static_cast<xcb_window_t>(id);
    // QRgb carries alpha in its top byte, which is cut off: 0xff102030 becomes 0x102030.
    const uint32_t background = static_cast<uint32_t>(colour.rgb()) & 0xffffffU;
    xcb_change_window_attributes(connection, window, XCB_CW_BACK_PIXEL, &background);
    // The values have to stand in the order of the mask's bits: x, y, width, height. A negative x
    // or y keeps its bits in the cast and is read as signed by the server.
    const uint32_t values[] = {static_cast<uint32_t>(rect.x()), static_cast<uint32_t>(rect.y()),
                               static_cast<uint32_t>(rect.width()),
                               static_cast<uint32_t>(rect.height())};
    xcb_configure_window(connection, window,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    // xcb holds requests back in a buffer; without this they would wait for a later flush.
    xcb_flush(connection);
}
