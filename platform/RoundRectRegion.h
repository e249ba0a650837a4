#pragma once

#include <QRegion>

namespace rechnomat::platform {

// The classic desktop's rounded-rectangle window region for a window of
// width × height with corner ellipses of ellipseWidth × ellipseHeight: one
// rectangle per corner row and one band between. Like the original, the
// region leaves out the window's last column and last row. For the
// calculator's 15 × 15 corners the rows 0 to 4 are cut by 5, 3, 2, 1 and
// 1 pixels on each side, and the bottom rows mirror them.
QRegion CreateRoundRectRegion(int width, int height, int ellipseWidth, int ellipseHeight);

}  // namespace rechnomat::platform
