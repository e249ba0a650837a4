#include "platform/WindowPosition.h"

#include "platform/WindowSystem.h"
#include "platform/x11/WindowPosition.h"

namespace rechnomat::platform {

std::optional<QPoint> WindowSystemPosition(QWindow& window)
{
    return RunsOnX11() ? x11::WindowSystemPosition(window) : std::nullopt;
}

void RefreshToolkitPlace(QWindow& window)
{
    if (RunsOnX11())
        x11::RefreshToolkitPlace(window);
}

bool PlaceWindow(QWindow& window, const QPoint& place)
{
    return RunsOnX11() && x11::PlaceWindow(window, place);
}

}  // namespace rechnomat::platform
