/*
 * Asks the X11 window manager how wide a window's frame will be before the window is shown.
 * ExpectedFrameMargins first checks that the manager announces the request, then sends it as a
 * client message and polls the window's property for the answer until a deadline. On other
 * platforms, without support or without an answer in time, the margins are zero.
 */
#include "FrameMargins.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <thread>

namespace rechnomat::platform {

namespace {

// xcb hands over replies as malloc'ed memory that the caller must free.
template <typename Reply>
using TReply = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name)
{
    const TReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection,
                              xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data()),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The length counts 32-bit units, not bytes: 4 asks for at most 16 bytes.
TReply<xcb_get_property_reply_t> Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                          xcb_atom_t type, uint32_t length)
{
    return {xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, type, 0, length),
                                   nullptr),
            &std::free};
}

bool WindowManagerSupports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t feature)
{
    const auto supported = Property(connection, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    // A property that does not exist still brings a reply, with format 0, so the format is checked
    // before the data is read as atoms.
    if (!supported || supported->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported.get()));
    const int count = xcb_get_property_value_length(supported.get()) / 4;
    return std::find(atoms, atoms + count, feature) != atoms + count;
}

void RequestFrameExtents(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window, xcb_atom_t request)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    // The window manager listens on the root window with these masks, so the message goes there
    // and names the window it is about in its own field.
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

}  // namespace

QMargins ExpectedFrameMargins(QWindow& window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != u"xcb" || x11 == nullptr)
        return {};  // no X11 window manager (the offscreen platform also answers for X11)
    xcb_connection_t* connection = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    // Without this check, a manager that does not know the request would cost the full wait below.
    if (!WindowManagerSupports(connection, root, request))
        return {};
    // winId() creates the native window if there is none yet; the request needs its id although
    // nothing is shown.
    const auto id = static_cast<xcb_window_t>(window.winId());
    RequestFrameExtents(connection, root, id, request);
    // The answer is a property on the window. Qt reads the connection's
    // events on a thread of its own, so the property is polled rather than
    // waited for.
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    do {
        const auto reply = Property(connection, id, extents, XCB_ATOM_CARDINAL, 4);
        // Four 32-bit numbers make 16 bytes; any other reply counts as no answer yet and is polled
        // for again.
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) == 16) {
            const auto* sides = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
            // The property's order is left, right, top, bottom, while QMargins takes left, top,
            // right, bottom: 1, 2, 30, 4 becomes QMargins(1, 30, 2, 4).
            return QMargins(static_cast<int>(sides[0]), static_cast<int>(sides[2]), static_cast<int>(sides[1]),
                            static_cast<int>(sides[3]));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (std::chrono::steady_clock::now() < deadline);
    return {};
}

}  // namespace rechnomat::platform
