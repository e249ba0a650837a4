#include "platform/x11/MadeUpSizes.h"

#include <QGuiApplication>
#include <QWindow>

#include <cmath>

#include "platform/x11/Xcb.h"

namespace rechnomat::platform::x11 {

namespace {

constexpr std::uint8_t SentByAClient = 0x80;

// The size the toolkit has for the window, in the display's pixels.
bool HasSize(const QWindow& window, int width, int height)
{
    const qreal ratio = window.devicePixelRatio();
    return std::lround(window.width() * ratio) == width && std::lround(window.height() * ratio) == height;
}

// Whether the X server has the window's top-left corner there, in root
// coordinates.
bool IsAt(const QWindow& window, int x, int y)
{
    xcb_connection_t* connection = ApplicationConnection();
    if (connection == nullptr)
        return true;
    const auto cookie =
        xcb_translate_coordinates(connection, static_cast<xcb_window_t>(window.winId()), RootWindow(connection), 0, 0);
    const TXcbOwned<xcb_translate_coordinates_reply_t> reply(
        xcb_translate_coordinates_reply(connection, cookie, nullptr));
    return reply && reply->dst_x == x && reply->dst_y == y;
}

}  // namespace

bool TMadeUpSizeFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if (event->response_type != (XCB_CONFIGURE_NOTIFY | SentByAClient))
        return false;
    const auto* notice = static_cast<const xcb_configure_notify_event_t*>(message);
    for (const QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->handle() != nullptr && window->winId() == notice->window)
            return !HasSize(*window, notice->width, notice->height) || !IsAt(*window, notice->x, notice->y);
    }
    return false;
}

}  // namespace rechnomat::platform::x11
