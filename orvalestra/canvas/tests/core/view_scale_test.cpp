#include "canvas/core/view_scale.h"

#include <gtest/gtest.h>

namespace ov::app {
namespace {

TEST(ViewScale, InverseZoomFactor)
{
    const std::pair<double, double> cases[] = {{1.0, 1.0}, {3.0, 1.0},   {0.99, 2.0}, {0.8, 2.0},
                                               {0.2, 5.0}, {0.05, 10.0}, {0.01, 10.0}};
    for (const auto& [zoom, factor] : cases)
        EXPECT_DOUBLE_EQ(InverseZoomFactor(zoom), factor) << zoom;
}

TEST(ViewScale, AOnePixelPenCoversADevicePixelAtLeast)
{
    // A 44-inch roll fitted into 1800 pixels: one pixel is 24 scene units, not the factor's 10.
    const double zoom = 1800.0 / 44000;
    EXPECT_NEAR(OnePixelPenWidth(zoom), 44000.0 / 1800, 1e-9);
    EXPECT_NEAR(OnePixelPenWidth(zoom, 2.0), 12.2222, 1e-3);
    EXPECT_DOUBLE_EQ(OnePixelPenWidth(0.2), 5.0);
    EXPECT_DOUBLE_EQ(OnePixelPenWidth(1.0), 1.0);
    EXPECT_DOUBLE_EQ(OnePixelPenWidth(4.0), 1.0);
}

} // namespace
} // namespace ov::app
