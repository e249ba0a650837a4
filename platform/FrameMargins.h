#pragma once

#include <QMargins>

class QWindow;

namespace rechnomat::platform {

// The frame the window manager will put around `window`, asked before the
// window is first shown, so that it can be placed by its outer size
// without a visible jump. Zero where no window manager frames windows or
// the one running cannot tell in advance (the wait for its answer is short).
QMargins ExpectedFrameMargins(QWindow& window);

}  // namespace rechnomat::platform
