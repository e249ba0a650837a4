#include "platform/window/RoundRectRegion.h"

#include <algorithm>
#include <cmath>

namespace rechnomat::platform {

namespace {

// How far the ellipse's edge lies inside the rectangle on the pixel row
// `row` of the corner, measured at the row's middle and rounded.
int CornerInset(int row, double radiusX, double radiusY)
{
    const double dy = (radiusY - (row + 0.5)) / radiusY;
    return static_cast<int>(std::lround(radiusX - radiusX * std::sqrt(std::max(0.0, 1 - dy * dy))));
}

}  // namespace

QRegion CreateRoundRectRegion(int width, int height, int ellipseWidth, int ellipseHeight)
{
    // The right and bottom ends are exclusive: the corners are fitted to
    // the window less its last column and row.
    const int right = width - 1;
    const int bottom = height - 1;
    const double radiusX = std::min(ellipseWidth, right) / 2.0;
    const double radiusY = std::min(ellipseHeight, bottom) / 2.0;
    const int cornerRows = static_cast<int>(radiusY);
    QRegion region;
    for (int row = 0; row < cornerRows; ++row) {
        const int inset = CornerInset(row, radiusX, radiusY);
        region += QRect(inset, row, right - 2 * inset, 1);
        region += QRect(inset, bottom - 1 - row, right - 2 * inset, 1);
    }
    region += QRect(0, cornerRows, right, bottom - 2 * cornerRows);
    return region;
}

}  // namespace rechnomat::platform
