#include "platform/x11/DesktopEntry.h"

#include <QByteArray>
#include <QWindow>

#include <string_view>

#include "platform/x11/Xcb.h"

namespace rechnomat::platform::x11 {

void NameDesktopEntry(QWindow& window, const QByteArray& entry)
{
    xcb_connection_t* connection = ApplicationConnection();
    if (connection == nullptr)
        return;
    const xcb_atom_t utf8 = InternAtom(connection, "UTF8_STRING");
    for (const std::string_view property : {"_GTK_APPLICATION_ID", "_KDE_NET_WM_DESKTOP_FILE"})
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                            InternAtom(connection, property), utf8, 8, static_cast<uint32_t>(entry.size()),
                            entry.constData());
    xcb_flush(connection);
}

}  // namespace rechnomat::platform::x11
