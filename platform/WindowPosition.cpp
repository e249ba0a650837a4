#include "platform/WindowPosition.h"

#include <QWindow>

#include "platform/Xcb.h"

namespace rechnomat::platform {

std::optional<QPoint> WindowSystemPosition(QWindow& window)
{
    xcb_connection_t* connection = ApplicationConnection();
    if (connection == nullptr)
        return std::nullopt;
    const auto cookie =
        xcb_translate_coordinates(connection, static_cast<xcb_window_t>(window.winId()), RootWindow(connection), 0, 0);
    const TXcbOwned<xcb_translate_coordinates_reply_t> reply(
        xcb_translate_coordinates_reply(connection, cookie, nullptr));
    if (!reply)
        return std::nullopt;
    // In the toolkit's device-independent pixels.
    return QPoint(reply->dst_x, reply->dst_y) / window.devicePixelRatio();
}

}  // namespace rechnomat::platform
