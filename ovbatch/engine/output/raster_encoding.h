// The last step of a band: from the page's 16-bit pixels to the samples that the gateway takes.
#pragma once

#include "formats/gateway_stream.h"
#include "imaging/inverted_lab.h"
#include "ovbatch/engine/page/page.h"

namespace ov::engine {

/// What the rows are for.
struct Destination {
    enum Kind { File, ColourInks, GrayInks };

    Kind kind = ColourInks;
    bool sixteen_bits = false;
    /// For gray inks: RGB goes as inverted CIELAB, made through this row.
    const imaging::LabMatrix* lab = nullptr;
};

class RasterEncoding {
public:
    /// Throws ProgramError for a gray ink set's pixels and colour inks, which would flood the paper.
    RasterEncoding(DeviceSpace space, Destination destination);

    GatewayRasterHeader header_for(const Page& page) const;
    /// Works in place, on any number of pixels.
    ByteView encode(std::span<std::uint16_t> pixels) const;

private:
    DeviceSpace space_;
    Destination destination_;
};

} // namespace ov::engine
