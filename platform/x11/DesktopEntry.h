#pragma once

class QByteArray;
class QWindow;

namespace rechnomat::platform::x11 {

// Writes the desktop entry's name (without ".desktop") on the window
// where GNOME Shell (_GTK_APPLICATION_ID) and KDE Plasma
// (_KDE_NET_WM_DESKTOP_FILE) look for it. Nothing without the
// application's X connection.
void NameDesktopEntry(QWindow& window, const QByteArray& entry);

}  // namespace rechnomat::platform::x11
