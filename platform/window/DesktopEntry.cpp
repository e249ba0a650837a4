#include "platform/window/DesktopEntry.h"

#include <QGuiApplication>

#include "platform/window/WindowSystem.h"
#include "platform/x11/DesktopEntry.h"

namespace rechnomat::platform {

void NameDesktopEntry(QWindow& window)
{
    if (RunsOnX11())
        x11::NameDesktopEntry(window, QGuiApplication::desktopFileName().toUtf8());
}

}  // namespace rechnomat::platform
