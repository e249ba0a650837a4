#include "platform/window/ClickThrough.h"

#include <QRegion>
#include <QWindow>

#include "platform/window/WindowSystem.h"
#include "platform/x11/InputShape.h"

namespace rechnomat::platform {

void LetClicksThroughOutside(QWindow& window, const QRegion& area)
{
    if (RunsOnX11())
        x11::SetInputShape(window, area);
    else if (RunsOnWayland())
        window.setMask(area);  // the toolkit's Wayland window takes its mask as its input region only
}

}  // namespace rechnomat::platform
