#include "platform/x11/FrameMargins.h"

#include <QMargins>
#include <QPoint>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "platform/x11/Xcb.h"

namespace rechnomat::platform::x11 {

namespace {

TXcbOwned<xcb_get_property_reply_t> Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                             xcb_atom_t type, uint32_t length)
{
    return TXcbOwned<xcb_get_property_reply_t>(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, length), nullptr));
}

// What a window manager that follows the desktop conventions says it
// supports; null where none does.
TXcbOwned<xcb_get_property_reply_t> SupportedFeatures(xcb_connection_t* connection)
{
    auto supported =
        Property(connection, RootWindow(connection), InternAtom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    if (!supported || supported->format != 32)
        return nullptr;
    return supported;
}

bool WindowManagerSupports(xcb_connection_t* connection, xcb_atom_t feature)
{
    const auto supported = SupportedFeatures(connection);
    if (!supported)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported.get()));
    const int count = xcb_get_property_value_length(supported.get()) / 4;
    return std::find(atoms, atoms + count, feature) != atoms + count;
}

// The frame the window manager has written on the window, if it has.
std::optional<QMargins> FrameExtentsOf(xcb_connection_t* connection, xcb_window_t window)
{
    const auto reply = Property(connection, window, InternAtom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 4);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto* sides = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // Left, right, top, bottom.
    return QMargins(static_cast<int>(sides[0]), static_cast<int>(sides[2]), static_cast<int>(sides[1]),
                    static_cast<int>(sides[3]));
}

// The window manager's own window that holds `window` (its top-level
// ancestor), and where `window` lies in it; nothing where the server does
// not answer.
struct TFrameWindow {
    xcb_window_t id;
    QPoint inside;
};
std::optional<TFrameWindow> FrameWindowOf(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_window_t frame = window;
    for (;;) {
        const TXcbOwned<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, frame), nullptr));
        if (!tree)
            return std::nullopt;
        if (tree->parent == tree->root)
            break;
        frame = tree->parent;
    }
    const TXcbOwned<xcb_translate_coordinates_reply_t> inside(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, window, frame, 0, 0), nullptr));
    if (!inside)
        return std::nullopt;
    return TFrameWindow{frame, QPoint(inside->dst_x, inside->dst_y)};
}

// The room the window manager's own window leaves around `window` on each
// side; none where `window` is its own top-level window.
std::optional<QMargins> RoomInFrame(xcb_connection_t* connection, xcb_window_t window)
{
    const std::optional<TFrameWindow> frame = FrameWindowOf(connection, window);
    if (!frame)
        return std::nullopt;
    const TXcbOwned<xcb_get_geometry_reply_t> outer(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, frame->id), nullptr));
    const TXcbOwned<xcb_get_geometry_reply_t> inner(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (!outer || !inner)
        return std::nullopt;
    const QPoint& at = frame->inside;
    return QMargins(at.x(), at.y(), outer->width - at.x() - inner->width, outer->height - at.y() - inner->height);
}

bool FitsIn(const QMargins& margins, const QMargins& room)
{
    return margins.left() <= room.left() && margins.top() <= room.top() && margins.right() <= room.right() &&
           margins.bottom() <= room.bottom();
}

void RequestFrameExtents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t request)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    SendEvent(connection, RootWindow(connection),
              XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT, message);
    xcb_flush(connection);
}

}  // namespace

QMargins AnnouncedFrameExtents(QWindow& window)
{
    xcb_connection_t* connection = ApplicationConnection();
    if (connection == nullptr)
        return {};
    const xcb_atom_t request = InternAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (!WindowManagerSupports(connection, request))
        return {};
    const auto id = static_cast<xcb_window_t>(window.winId());
    RequestFrameExtents(connection, id, request);
    // The answer is a property on the window. The toolkit reads the
    // connection's events on a thread of its own, so the property is polled
    // rather than waited for.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    do {
        if (const std::optional<QMargins> stated = FrameExtentsOf(connection, id))
            return *stated;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (std::chrono::steady_clock::now() < deadline);
    return {};
}

std::optional<QMargins> StatedFrameExtents(QWindow& window)
{
    xcb_connection_t* connection = ApplicationConnection();
    if (connection == nullptr || !SupportedFeatures(connection))
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const std::optional<QMargins> stated = FrameExtentsOf(connection, id);
    if (!stated)
        return QMargins();
    // A frame wider than the window manager's own window around ours is not
    // drawn: some state the frame of a decorated window for one they leave
    // undecorated.
    const std::optional<QMargins> room = RoomInFrame(connection, id);
    return room && FitsIn(*stated, *room) ? *stated : QMargins();
}

}  // namespace rechnomat::platform::x11
