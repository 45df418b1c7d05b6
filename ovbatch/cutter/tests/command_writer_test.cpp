#include "ovbatch/cutter/command_writer.h"

#include <gtest/gtest.h>

namespace ov::cutter {
namespace {

ContourPath square_path()
{
    // Inches: (1, 2), (2, 2), (2, 3), (1, 3), closed.
    const InchPoint corners[] = {{1, 2}, {2, 2}, {2, 3}, {1, 3}};
    ContourPath path;
    for (int i = 0; i < 4; ++i)
        path.segments.push_back({.start = corners[i], .end = corners[(i + 1) % 4]});
    return path;
}

TEST(CommandWriter, CutsASquarePathFromItsFirstCorner)
{
    CommandRecorder recorder;
    cut_contours_in_order(recorder, {.kind = 0, .paths = {square_path()}}, 0, 0);
    EXPECT_EQ(recorder.commands(), "M508,254,D508,508,762,508,762,254,508,254\x03");
}

} // namespace
} // namespace ov::cutter
