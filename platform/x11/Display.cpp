#include "platform/x11/Display.h"

#include <QByteArray>

#include "platform/x11/Xcb.h"

namespace rechnomat::platform::x11 {

namespace {

// The value of `name` in the resources' lines of "name:\tvalue"; the last
// line of the name counts.
std::optional<std::string> ResourceIn(std::string_view resources, std::string_view name)
{
    const std::string key = std::string(name) + ':';
    std::optional<std::string> value;
    for (std::size_t at = resources.find(key); at != std::string_view::npos; at = resources.find(key, at + 1)) {
        if (at == 0 || resources[at - 1] == '\n') {
            const std::string_view rest = resources.substr(at + key.size());
            value = std::string(rest.substr(0, rest.find('\n')));
        }
    }
    return value;
}

}  // namespace

TDisplayConnection::TDisplayConnection() : connection_(xcb_connect(nullptr, nullptr)) {}

TDisplayConnection::~TDisplayConnection()
{
    xcb_disconnect(connection_);
}

bool TDisplayConnection::Answers() const
{
    return xcb_connection_has_error(connection_) == 0;
}

void PrepareToolkit()
{
    qputenv("QT_XCB_NO_MITSHM", "1");
}

bool CompositingManagerRuns()
{
    xcb_connection_t* connection = ApplicationConnection();
    if (connection == nullptr)
        return false;
    // A compositing manager owns this selection of the screen it manages;
    // the program's windows are on the display's first screen (a display of
    // several X screens is all but gone).
    const auto cookie = xcb_get_selection_owner(connection, InternAtom(connection, "_NET_WM_CM_S0"));
    const TXcbOwned<xcb_get_selection_owner_reply_t> reply(xcb_get_selection_owner_reply(connection, cookie, nullptr));
    return reply && reply->owner != XCB_NONE;
}

std::optional<std::string> Resource(std::string_view name)
{
    const TDisplayConnection display;
    if (!display.Answers())
        return std::nullopt;
    xcb_connection_t* connection = display.Get();
    const auto cookie =
        xcb_get_property(connection, 0, RootWindow(connection), XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 1 << 16);
    const TXcbOwned<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, nullptr));
    if (!reply || reply->format != 8)
        return std::nullopt;
    const std::string_view resources(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                     static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
    return ResourceIn(resources, name);
}

}  // namespace rechnomat::platform::x11
