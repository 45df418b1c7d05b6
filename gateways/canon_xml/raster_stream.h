// The page in the printer's raster language: three colour planes, each row compressed against the row before it,
// cut into SendData blocks of 65,534 bytes.
#pragma once

#include "gateways/canon_xml/documents.h"
#include "gateways/canon_xml/maker_libraries.h"
#include "gateways/ink/curves/channel_tables.h"
#include "gateways/runtime/print_job.h"
#include "gateways/runtime/raster_input.h"
#include "imaging/inverted_lab.h"

#include <optional>

namespace ov::canon {

inline constexpr std::size_t kBlockBytes = 65534;

/// How a raster row becomes the rows of the three planes.
struct RowConversion {
    int columns = 0;
    int bytes_per_sample = 1;
    /// 8, or 9 to 16.
    int bits = 8;
    const ink::ChannelTables* tables = nullptr;
    /// For gray jobs, whose rows are inverted CIELAB.
    const imaging::InvertedLabToRgb* lab = nullptr;

    /// R, G, B for 8 bits; the high and then the low bytes of R, G and B for more.
    int byte_rows() const { return bits > 8 ? 6 : 3; }
    /// Converts one raster row (changing it) into `byte_rows()` rows of `columns` bytes.
    void convert(ByteSpan raster_row, ByteSpan planes) const;
};

/// Everything after the configuration documents, up to the end of the raster.
class RasterStream {
public:
    struct Head {
        int x_resolution = 0;
        int y_resolution = 0;
        int x_offset = 0;
        int y_offset = 0;
    };

    RasterStream(gateway::PrintJob& job, const Documents& documents, const RowCompressor& compressor,
                 const RowConversion& conversion, const Head& head);

    /// Sends the rows of the input, converted and compressed ahead on the pool. Throws JobCancelled between rows once
    /// the job is cancelled, and ShortRaster after the last whole row of a raster that ends early.
    void send_rows(gateway::RasterInput& input, int rows);
    /// Ends the raster: the trailer and the last blocks. Sends the head first when nothing has gone out yet.
    void finish();
    bool finished() const { return finished_; }

private:
    struct StripBuffers;

    void start();
    void send_bytes(ByteView bytes);
    void send_text(std::string_view text) { send_bytes(bytes_of(text)); }
    void flush_block(bool more);
    /// Converts and compresses the strip's rows, on the pool.
    void make_strip(StripBuffers& strip) const;
    /// Sends what `make_strip` made, row by row.
    void send_strip(const StripBuffers& strip);

    gateway::PrintJob& job_;
    const Documents& documents_;
    RowConversion conversion_;
    Head head_;
    mutable RowCompressors compressors_;
    /// Room for the longest SendData document, then the block's data.
    Bytes block_;
    std::size_t document_room_ = 0;
    std::size_t block_bytes_ = 0;
    /// The planes of the last row sent, while the next row may be compressed against them.
    Bytes previous_;
    bool seed_valid_ = false;
    int skipped_rows_ = 0;
    bool started_ = false;
    bool finished_ = false;
};

} // namespace ov::canon
