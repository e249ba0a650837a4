#pragma once

class QRegion;
class QWindow;

namespace rechnomat::platform {

// Lets pointer clicks outside `area` (in the window's pixels) reach what
// lies behind the window, where the window system allows it, without
// cutting anything away from what the window draws: for a translucent
// window whose outline is not its rectangle.
void LetClicksThroughOutside(QWindow& window, const QRegion& area);

}  // namespace rechnomat::platform
