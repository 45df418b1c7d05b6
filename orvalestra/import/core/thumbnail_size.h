// The size of a browser's picture of a file: it fits into 128 × 128 and keeps the file's proportions.
#pragma once

#include "imaging/row_stages.h"

#include <functional>
#include <stdexcept>

namespace ov::app {

inline constexpr int kThumbnailSide = 128;

struct ThumbnailSize {
    int columns = 0;
    int rows = 0;

    bool operator==(const ThumbnailSize&) const = default;
};

/// A picture within 128 × 128 keeps its size; otherwise its longer side becomes 128 (the width when both are equal)
/// and the other at least 1. `round_to_4` then rounds both sides up to a multiple of 4.
ThumbnailSize FitThumbnail(int columns, int rows, bool round_to_4);

/// The scaling of a picture cannot be set up for the sizes asked.
struct ScaleSetupError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Pulls the rows of a picture of `format` from `next_row` and returns them scaled to `size`, one after another.
/// Throws ScaleSetupError when the picture cannot be scaled so.
Bytes ScaleThumbnailRows(const imaging::RasterFormat& format, ThumbnailSize size,
                         const std::function<void(ByteSpan)>& next_row);

} // namespace ov::app
