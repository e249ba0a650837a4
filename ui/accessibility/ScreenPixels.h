#pragma once

#include <QRect>

class QWidget;

namespace rechnomat::ui {

// Where `area` of `control` (in the control's own coordinates) lies on its
// screen, in the screen's device pixels: the place screen readers,
// magnifiers and tools that click for the user take a control to be (the
// accessibility bus has no other unit). On a screen scaled to 200 % the
// key at 91, 82 of a window at 100, 0 lies at 382, 164 (origin 0, 0).
QRect ScreenPixels(const QWidget& control, const QRect& area);

}  // namespace rechnomat::ui
