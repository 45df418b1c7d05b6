// The measured chart of a 'qmgd' tag: for each gray step a square of patches, over which the printer's two tint
// drives vary, one from row to row and one from column to column.
#pragma once

#include "platform/bytes.h"

namespace ov::profilekit {

/// As 16-bit samples, relative to the paper.
struct Patch {
    float l;
    float a;
    float b;
};

/// Which drives (0 to 255) the rows and columns of a step were printed with.
enum class ChartKind {
    Graded,  ///< from 0 up, further for darker steps
    Centred, ///< around 128, the same for all steps
    Fixed,   ///< around 128, in squares of fixed sizes that are widest at mid-gray
    Simple,  ///< around 0.4 times the gray level; no tag says so, but requests with a single tint read charts thus
};

struct GrayStep {
    int gray_level = 0; ///< 0 to 255
    int size = 0;
    std::vector<Patch> patches;

    const Patch& at(int row, int column) const { return patches[row * size + column]; }
};

struct GrayChart {
    ChartKind kind = ChartKind::Graded;
    std::vector<GrayStep> steps;
    Patch darkest{};
};

/// Throws icBadTag or StreamError.
GrayChart read_gray_chart(ByteView tag);

/// The drives along either axis of one step, by a coordinate that runs from 0 to 1.
struct DriveAxis {
    DriveAxis(const GrayChart& chart, std::size_t step, ChartKind layout);

    float drive_at(float coordinate) const;

    /// The coordinates of the rows or columns that are of use, rising.
    std::vector<float> nodes;
    /// The drives at 0 and at 1, before they are limited to 255.
    float low = 0;
    float high = 0;
};

/// The highest drive of a graded step, before it is limited to 255.
float graded_drive_range(const GrayStep& step);

} // namespace ov::profilekit
