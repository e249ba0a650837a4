#pragma once

class QRegion;
class QWindow;

namespace rechnomat::platform::x11 {

// Gives the window this input shape (in the toolkit's pixels): pointer
// events outside it go to what lies below, and nothing of the drawing is
// cut away. Nothing happens without the application's X connection or the
// X server's SHAPE extension 1.1.
void SetInputShape(QWindow& window, const QRegion& area);

}  // namespace rechnomat::platform::x11
