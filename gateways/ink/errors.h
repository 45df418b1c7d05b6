// How the ink pipeline refuses a raster.
#pragma once

#include "platform/program.h"

namespace ov::ink {

class UnsupportedRaster : public ProgramError {
public:
    static constexpr int kExitCode = 2;

    explicit UnsupportedRaster(const std::string& message = "Unsupported Samples Per Pixel in get_image()\n")
        : ProgramError(kExitCode, message)
    {
    }
};

} // namespace ov::ink
