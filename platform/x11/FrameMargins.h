#pragma once

#include <QMargins>

#include <optional>

class QWindow;

namespace rechnomat::platform::x11 {

// The frame extents the window manager announces for `window` when asked
// before the window is first shown (_NET_REQUEST_FRAME_EXTENTS), as it
// gives them; none where no window manager answers that request, or not
// within a fifth of a second.
QMargins AnnouncedFrameExtents(QWindow& window);

// The frame extents the window manager has stated on the shown `window`
// (_NET_FRAME_EXTENTS), none if it stated none or more than its own window
// around `window` has room for; nothing where no window manager that
// follows the desktop conventions runs (none publishes _NET_SUPPORTED).
std::optional<QMargins> StatedFrameExtents(QWindow& window);

}  // namespace rechnomat::platform::x11
