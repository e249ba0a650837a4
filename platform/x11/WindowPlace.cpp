#include "platform/x11/WindowPlace.h"

#include <QWindow>

#include <algorithm>
#include <cmath>

#include "platform/x11/Xcb.h"

namespace rechnomat::platform::x11 {

std::optional<QPoint> WindowSystemPlace(QWindow& window)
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

bool PlaceWindow(QWindow& window, const QPoint& place)
{
    xcb_connection_t* connection = ApplicationConnection();
    if (connection == nullptr)
        return false;
    // X places windows with 16-bit coordinates.
    const auto coordinate = [&](int value) {
        return static_cast<uint32_t>(std::lround(std::clamp(value * window.devicePixelRatio(), -32768.0, 32767.0)));
    };
    const uint32_t corner[] = {coordinate(place.x()), coordinate(place.y())};
    xcb_configure_window(connection, static_cast<xcb_window_t>(window.winId()),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, corner);
    xcb_flush(connection);
    return true;
}

}  // namespace rechnomat::platform::x11
