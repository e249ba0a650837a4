#include <gtest/gtest.h>

#include "platform/window/RoundRectRegion.h"

namespace rechnomat::platform {
namespace {

// The first and last covered column of each row.
std::pair<int, int> RowSpan(const QRegion& region, int row)
{
    int first = -1;
    int last = -1;
    for (int x = 0; x < 200; ++x) {
        if (region.contains(QPoint(x, row))) {
            first = first < 0 ? x : first;
            last = x;
        }
    }
    return {first, last};
}

TEST(RoundRectRegion, CutsTheClassicCornersAndTheLastColumnAndRow)
{
    for (int height : {39, 118, 138, 200}) {
        const QRegion region = CreateRoundRectRegion(127, height, 15, 15);
        const int insets[] = {5, 3, 2, 1, 1, 0};
        for (int row = 0; row < 6; ++row) {
            const auto expected = std::make_pair(insets[row], 125 - insets[row]);
            EXPECT_EQ(RowSpan(region, row), expected) << height << " top row " << row;
            EXPECT_EQ(RowSpan(region, height - 2 - row), expected) << height << " bottom row " << row;
        }
        EXPECT_EQ(RowSpan(region, height - 1), std::make_pair(-1, -1)) << "the last row is cut";
        EXPECT_EQ(region.boundingRect(), QRect(0, 0, 126, height - 1));
    }
}

}  // namespace
}  // namespace rechnomat::platform
