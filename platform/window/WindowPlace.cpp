#include "platform/window/WindowPlace.h"

#include <QWidget>
#include <QWindow>

#include "platform/window/FrameMargins.h"
#include "platform/window/WindowSystem.h"
#include "platform/x11/WindowPlace.h"

namespace rechnomat::platform {

std::optional<QPoint> WindowSystemPlace(QWindow& window)
{
    return RunsOnX11() ? x11::WindowSystemPlace(window) : std::nullopt;
}

void RefreshToolkitPlace(QWindow& window)
{
    if (RunsOnX11())
        x11::RefreshToolkitPlace(window);
}

QPoint OuterPlace(QWidget& window)
{
    QWindow& handle = *window.windowHandle();
    const std::optional<QPoint> inside = WindowSystemPlace(handle);
    if (!inside)
        return window.pos();
    const QMargins frame = FrameMargins(handle);
    return *inside - QPoint(frame.left(), frame.top());
}

void MoveOuter(QWidget& window, const QPoint& place)
{
    if (!RunsOnX11() || !x11::PlaceWindow(*window.windowHandle(), place))
        window.move(place);
}

}  // namespace rechnomat::platform
