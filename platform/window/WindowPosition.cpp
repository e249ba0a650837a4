#include "platform/window/WindowPosition.h"

#include "platform/window/WindowSystem.h"
#include "platform/x11/WindowPosition.h"

namespace rechnomat::platform {

std::optional<QPoint> WindowSystemPosition(QWindow& window)
{
    return RunsOnX11() ? x11::WindowSystemPosition(window) : std::nullopt;
}

bool PlaceWindow(QWindow& window, const QPoint& place)
{
    return RunsOnX11() && x11::PlaceWindow(window, place);
}

}  // namespace rechnomat::platform
