// The histograms of a region's picture as the histograms panel counts them: of the preview's samples, one channel or
// all of them together, 256 bins, a 16-bit sample counted by its high byte.
#pragma once

#include "imaging/histogram.h"
#include "import/records/image_description.h"

namespace ov::app {

/// Channel 0 counts every sample of each pixel; channel c from 1 counts sample c - 1. Empty without preview pixels,
/// or with fewer than their size needs.
imaging::Histogram ComputeHistogram(const CImageDescription& picture, int channel);

} // namespace ov::app
