#pragma once

#include <QMargins>

class QWindow;

namespace rechnomat::platform::x11 {

// The frame extents the window manager announces for `window` when asked
// before the window is first shown (_NET_REQUEST_FRAME_EXTENTS), as it
// gives them; none where no window manager answers that request, or not
// within a fifth of a second.
QMargins AnnouncedFrameExtents(QWindow& window);

}  // namespace rechnomat::platform::x11
