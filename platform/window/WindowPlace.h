#pragma once

#include <QPoint>

#include <optional>

class QWidget;
class QWindow;

namespace rechnomat::platform {

// Where the window system has the window's top-left corner now, asked of
// it. The toolkit's own record can be left behind when a window manager
// frames the window while the toolkit is still reading where it was put.
// Nothing where the window system does not tell a window where it is.
std::optional<QPoint> WindowSystemPlace(QWindow& window);

// Has the toolkit take the window system's place of the window as its own
// record, without moving the window. The toolkit reads the place when told
// of a change, which can come while a window manager is still framing the
// window; a window manager that then moves the frame without telling
// leaves that record behind. Nothing where the window system does not tell
// a window where it is.
void RefreshToolkitPlace(QWindow& window);

// Where a top-level window's outer top-left corner is, through the window
// system where there is one: the toolkit's own record counts the frame as
// the window manager's _NET_FRAME_EXTENTS gives it, which any program on
// the display can write, however absurd. A frame wider than a quarter of
// the screen counts as none.
QPoint OuterPlace(QWidget& window);

// Puts the window's outer top-left corner at `place`, asking the window
// system directly where it takes a place from the window (a window manager
// puts its frame's corner there), so that the toolkit's record of the
// frame, which other programs can spoil, plays no part; else through the
// toolkit.
void MoveOuter(QWidget& window, const QPoint& place);

}  // namespace rechnomat::platform
