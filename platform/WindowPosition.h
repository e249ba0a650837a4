#pragma once

#include <QPoint>

#include <optional>

class QWindow;

namespace rechnomat::platform {

// Where the window system has the window's top-left corner now, asked of
// it. The toolkit's own record can be left behind when a window manager
// frames the window while the toolkit is still reading where it was put.
// Nothing where the window system does not tell a window where it is.
std::optional<QPoint> WindowSystemPosition(QWindow& window);

// Has the toolkit take the window system's place of the window as its own
// record, without moving the window. The toolkit reads the place when told
// of a change, which can come while a window manager is still framing the
// window; a window manager that then moves the frame without telling
// leaves that record behind. Nothing where the window system does not tell
// a window where it is.
void RefreshToolkitPlace(QWindow& window);

// Puts the window's outer top-left corner at `place`, asking the window
// system directly (a window manager puts its frame's corner there), so that
// the toolkit's record of the frame, which other programs can spoil, plays
// no part. False where the window system does not take a place from the
// window.
bool PlaceWindow(QWindow& window, const QPoint& place);

}  // namespace rechnomat::platform
