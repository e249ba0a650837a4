#include "platform/x11/InputShape.h"

#include <QRegion>
#include <QWindow>

#include <xcb/shape.h>

#include <cmath>
#include <vector>

#include "platform/x11/Xcb.h"

namespace rechnomat::platform::x11 {

namespace {

// Input shapes came with version 1.1 of the extension. A request of an
// extension the server lacks would close the connection.
bool HasInputShapes(xcb_connection_t* connection)
{
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_shape_id);
    if (extension == nullptr || !extension->present)
        return false;
    const TXcbOwned<xcb_shape_query_version_reply_t> version(
        xcb_shape_query_version_reply(connection, xcb_shape_query_version(connection), nullptr));
    return version && (version->major_version > 1 || (version->major_version == 1 && version->minor_version >= 1));
}

// The rectangles in the display's pixels, each grown to whole pixels.
std::vector<xcb_rectangle_t> NativeRectangles(const QRegion& area, qreal ratio)
{
    std::vector<xcb_rectangle_t> rectangles;
    for (const QRect& rect : area) {
        const auto left = static_cast<int>(std::floor(rect.left() * ratio));
        const auto top = static_cast<int>(std::floor(rect.top() * ratio));
        const auto right = static_cast<int>(std::ceil((rect.right() + 1) * ratio));
        const auto bottom = static_cast<int>(std::ceil((rect.bottom() + 1) * ratio));
        rectangles.push_back({static_cast<int16_t>(left), static_cast<int16_t>(top),
                              static_cast<uint16_t>(right - left), static_cast<uint16_t>(bottom - top)});
    }
    return rectangles;
}

}  // namespace

void SetInputShape(QWindow& window, const QRegion& area)
{
    xcb_connection_t* connection = ApplicationConnection();
    if (connection == nullptr || !HasInputShapes(connection))
        return;
    const std::vector<xcb_rectangle_t> rectangles = NativeRectangles(area, window.devicePixelRatio());
    xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED,
                         static_cast<xcb_window_t>(window.winId()), 0, 0, static_cast<uint32_t>(rectangles.size()),
                         rectangles.data());
    xcb_flush(connection);
}

}  // namespace rechnomat::platform::x11
