// Reading the cut contours that a PDF file or a Photoshop document carries, through their converters.
#pragma once

#include "contours/core/contour_set.h"
#include "platform/fd.h"

#include <QString>

#include <filesystem>

namespace ov::app {

/// What a reading of a file's contours came to; anything but `Read` leaves the set as it was.
enum class ContourReadResult {
    Read = 0,
    /// The converter could not be started.
    NoConverter,
    /// The converter's stream ended early, failed or describes no picture.
    Failed,
    /// The file carries no cut contours.
    NoContours,
};

/// The cut lines of a PDF page on a picture of `width` × `height` pixels, at most `max_count`, each marked as read
/// from the file. `page` counts from 0; a negative one reads the converter's default. A raised `stop` kills the
/// converter and fails the reading.
ContourReadResult ReadContoursViaPdfraster(const std::filesystem::path& filters_folder, const QString& path, int page,
                                           std::int32_t width, std::int32_t height, CContourSet& set,
                                           std::size_t max_count, const Interrupter* stop = nullptr);
/// A Photoshop document's saved paths, else the contour document it keeps, on a picture of `width` × `height`.
ContourReadResult ReadContoursViaPsdraster(const std::filesystem::path& filters_folder, const QString& path,
                                           std::int32_t width, std::int32_t height, CContourSet& set,
                                           std::size_t max_count, const Interrupter* stop = nullptr);

} // namespace ov::app
