#pragma once

class QWindow;

namespace rechnomat::platform {

// Names the application's desktop entry (QGuiApplication::desktopFileName)
// on `window`, for the desktops that match a window to its entry by that
// name: on X11 in _GTK_APPLICATION_ID and _KDE_NET_WM_DESKTOP_FILE, which
// Qt 6.4 does not write; on Wayland the toolkit gives it as the app id of
// every window itself.
void NameDesktopEntry(QWindow& window);

}  // namespace rechnomat::platform
