#include "platform/x11/Display.h"

#include <QByteArray>

#include "platform/x11/DisplayConnection.h"
#include "platform/x11/Xcb.h"

namespace rechnomat::platform::x11 {

namespace {

// The values of `name` in the resources' lines of "name:\tvalue", in order.
std::vector<std::string> ResourceValues(std::string_view resources, std::string_view name)
{
    const std::string key = std::string(name) + ":\t";
    std::vector<std::string> values;
    for (std::size_t at = resources.find(key); at != std::string_view::npos; at = resources.find(key, at + 1)) {
        if (at == 0 || resources[at - 1] == '\n') {
            const std::string_view rest = resources.substr(at + key.size());
            values.emplace_back(rest.substr(0, rest.find('\n')));
        }
    }
    return values;
}

}  // namespace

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

TScaleSettings ScaleSettings(std::chrono::milliseconds answerTime)
{
    const TDisplayConnection display(answerTime);
    if (!display.Answers())
        return {};
    xcb_connection_t* connection = display.Get();
    const std::optional<std::string> resources =
        PropertyBytes(connection, RootWindow(connection), XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING);
    return {resources ? ResourceValues(*resources, "Xft.dpi") : std::vector<std::string>(),
            AskSettingsManager(connection)};
}

}  // namespace rechnomat::platform::x11
