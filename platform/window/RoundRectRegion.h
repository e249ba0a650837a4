#pragma once

#include <QRegion>

namespace rechnomat::platform {

// A rounded-rectangle window region for a window of width × height with
// corner ellipses of ellipseWidth × ellipseHeight: one rectangle per
// corner row and one band between. Its right and bottom ends are exclusive,
// so the region leaves out the window's last column and last row, and the
// corners are fitted to (width - 1) × (height - 1). For the
// calculator's 15 × 15 corners the rows 0 to 4 are cut by 5, 3, 2, 1 and
// 1 pixels on each side, and the bottom rows mirror them.
QRegion CreateRoundRectRegion(int width, int height, int ellipseWidth, int ellipseHeight);

}  // namespace rechnomat::platform
