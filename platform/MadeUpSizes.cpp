/*
 * Drops client-sent configure notices whose size differs from the one the toolkit holds for that
 * top-level window; other events pass.
 */
#include "platform/MadeUpSizes.h"

#include <QGuiApplication>
#include <QWindow>

#include <cmath>

#include <xcb/xcb.h>

namespace rechnomat::platform {

namespace {

// X sets this bit in the type of an event that came through SendEvent, so the server's own notices
// fail the filter's comparison.
constexpr std::uint8_t SentByAClient = 0x80;

// The size the toolkit has for the window, in the display's pixels.
bool HasSize(const QWindow& window, int width, int height)
{
    // Qt's sizes are scaled: at a ratio of 1.5, a width of 201 is 301.5 and rounds to 302.
    const qreal ratio = window.devicePixelRatio();
    return std::lround(window.width() * ratio) == width && std::lround(window.height() * ratio) == height;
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
        // The handle is tested first because winId() would create a missing native window.
        if (window->handle() != nullptr && window->winId() == notice->window)
            return !HasSize(*window, notice->width, notice->height);
    }
    return false;
}

}  // namespace rechnomat::platform
