#include "platform/x11/Xcb.h"

#include <QGuiApplication>

#include <limits>

namespace rechnomat::platform::x11 {

xcb_connection_t* ApplicationConnection()
{
    // The offscreen platform also answers for X11, with no connection of
    // its own to share.
    if (QGuiApplication::platformName() != u"xcb")
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 == nullptr ? nullptr : x11->connection();
}

xcb_window_t RootWindow(xcb_connection_t* connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

xcb_atom_t InternAtom(xcb_connection_t* connection, std::string_view name)
{
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data());
    const TXcbOwned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::optional<std::string> PropertyBytes(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                         xcb_atom_t type)
{
    // The length asked is in 32-bit units; the X server gives what there is.
    constexpr std::uint32_t Whole = std::numeric_limits<std::uint32_t>::max() / 4;
    const auto cookie = xcb_get_property(connection, 0, window, property, type, 0, Whole);
    const TXcbOwned<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, nullptr));
    if (!reply || reply->type != type || reply->format != 8)
        return std::nullopt;
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

}  // namespace rechnomat::platform::x11
