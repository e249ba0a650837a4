#pragma once

#include <QPoint>

class QWidget;

namespace rechnomat::ui {

// Where a top-level window's outer top-left corner is, and moving it there,
// through the window system where there is one: the toolkit's own record
// counts the frame as the window manager's _NET_FRAME_EXTENTS gives it,
// which any program on the display can write, however absurd. A frame
// wider than a quarter of the screen counts as none.
QPoint OuterPlace(QWidget& window);
void MoveOuter(QWidget& window, const QPoint& place);

}  // namespace rechnomat::ui
