// The copies of a full-resolution picture that far-out zooms draw from: reduced a power of two times by the same
// interpolating scaler as the engine reduces with, so that a fitted picture of many megapixels is a few tiles. A
// sharpened copy is reduced from sharpened full-resolution pixels, as the print sharpens before it scales.
#pragma once

#include "corrections/core/hires_data_record.h"
#include "imaging/sharpener.h"
#include "jobcolour/preview_image.h"

#include <optional>

namespace ov::app {

/// Fills `copy` (a new record, in memory) with the picture reduced `reduction` times, each side rounded up; 8-bit
/// samples stay 8-bit unless the copy is sharpened, which gives 16 bits. False, with `copy` unusable, when `cancel`
/// was set between bands. Tiles of a sharpened copy are made without sharpening them again. Throws as the record's
/// reads do.
bool MakeReducedCopy(const HiResDataRecord& picture, int reduction,
                     const std::optional<imaging::Sharpening>& sharpening, HiResDataRecord& copy,
                     const jobcolour::CancelToken& cancel = {});

} // namespace ov::app
