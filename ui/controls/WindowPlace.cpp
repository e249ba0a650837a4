#include "ui/controls/WindowPlace.h"

#include <QWidget>
#include <QWindow>

#include "platform/window/FrameMargins.h"
#include "platform/window/WindowPosition.h"

namespace rechnomat::ui {

QPoint OuterPlace(QWidget& window)
{
    QWindow& handle = *window.windowHandle();
    const std::optional<QPoint> inside = platform::WindowSystemPosition(handle);
    if (!inside)
        return window.pos();
    const QMargins frame = platform::FrameMargins(handle);
    return *inside - QPoint(frame.left(), frame.top());
}

void MoveOuter(QWidget& window, const QPoint& place)
{
    if (!platform::PlaceWindow(*window.windowHandle(), place))
        window.move(place);
}

}  // namespace rechnomat::ui
