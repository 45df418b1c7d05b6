// Uncompressed single-strip TIFF files, written row by row, and the page files of "print to file" made with them.
#pragma once

#include "formats/gateway_stream.h"
#include "platform/files.h"

#include <filesystem>
#include <functional>

namespace ov {

/// `what()` is a whole message, without a line end.
class TiffError : public std::runtime_error {
public:
    enum Cause { Unsupported, FileFailure };

    TiffError(Cause cause, const std::string& message) : runtime_error(message), cause(cause) {}

    Cause cause;
};

struct TiffLayout {
    std::int64_t width = 0;
    std::int64_t height = 0;
    /// 1 is grey, 3 is RGB, 4 is CMYK.
    int samples_per_pixel = 0;
    /// For one sample: 0 is white, as ink amounts are, instead of black.
    bool white_is_zero = false;
    int bytes_per_sample = 1;
    int x_resolution = 0;
    int y_resolution = 0;
};

/// Whether `TiffStripWriter::finish` returns only once the file is on the disk. Such a file goes to the disk while it
/// is being written, which makes that wait short.
enum class TiffSync { Cached, OnDisk };

/// Everything throws TiffError. A file that is not finished is removed, so that it cannot pass for a whole one.
class TiffStripWriter {
public:
    /// Refuses a picture that is empty or does not fit the format's 32-bit offsets, before it creates the file.
    TiffStripWriter(std::filesystem::path path, const TiffLayout& layout, ByteView profile = {},
                    TiffSync sync = TiffSync::Cached);
    TiffStripWriter(const TiffStripWriter&) = delete;
    ~TiffStripWriter();

    /// Puts `bytes` of the strip into the file at `offset` itself.
    using Move = std::function<void(int file, std::uint64_t offset)>;

    /// Adds to the strip: rows in order, in pieces of any size. The file is written in large pieces that end on
    /// boundaries of their size, and what a piece can take whole from `samples` is written from there, uncopied.
    void write(ByteView samples);
    /// Adds `bytes` to the strip that `move` writes, once what came before them is in the file.
    void write_in_place(std::uint64_t bytes, const Move& move);
    void finish();

private:
    void take(std::uint64_t bytes);
    void write_out(ByteView bytes);
    void flush();

    std::filesystem::path path_;
    TiffSync sync_;
    Fd file_;
    WriteBehind write_behind_;
    std::uint64_t written_ = 0;
    Bytes pending_;
    Bytes tail_; ///< what follows the strip
    std::uint64_t strip_bytes_left_ = 0;
    bool finished_ = false;
};

/// "FileDriver.tif" for no name; a name that holds no ".tif" gets it appended.
std::filesystem::path file_driver_path(std::string name);

/// A page of the printable size with the rows of a gateway raster stream at their offsets, cut at the page's edges.
class FileDriverTiff {
public:
    /// A `profile` that is no readable file is not embedded.
    FileDriverTiff(const std::filesystem::path& path, const GatewayRasterHeader& header, float printable_width_in,
                   float printable_length_in, const std::filesystem::path& profile = {});

    /// Takes the stream's next row.
    void write_row(ByteView row);
    /// Puts the first `kept` bytes of each of the next `rows` into `file`, one after the other from `offset`, and
    /// drops the rest of them, as `RasterInput::move_rows` does.
    using RowMove = std::function<void(std::int64_t rows, std::size_t kept, int file, std::uint64_t offset)>;
    /// The stream's next rows, each `row_bytes` long, as many of `count` as the page has room for; `move` puts them
    /// into the file itself, all in one where they fill the page's width. Gives how many.
    std::int64_t write_rows_in_place(std::int64_t count, std::size_t row_bytes, const RowMove& move);
    void finish();

private:
    void fill_with_paper(std::int64_t up_to_row);

    TiffLayout page_;
    TiffStripWriter writer_;
    Bytes paper_row_;
    std::size_t left_bytes_;
    std::int64_t next_row_ = 0;
};

/// The paper in pixels, and where its printable area begins.
struct PaperPage {
    std::int64_t width = 0;
    std::int64_t length = 0;
    std::int64_t left_margin = 0;
    std::int64_t top_margin = 0;
};

/// A page of the paper's size with the rows of a gateway raster stream at their offsets within the printable area.
/// Rows are cut at the paper's right edge, and the page grows downwards until every row fits. One sample is an ink
/// amount (0 is white), 3 are RGB, 4 CMYK; 7 are 16-bit samples of a selector and two RGB triples, of which the
/// first is kept while the selector is below 65535 and the second otherwise, so that the file holds 16-bit RGB.
class PaperPageTiff {
public:
    /// Throws TiffError (Unsupported) for other samples. A `profile` that cannot be read is reported and left out.
    PaperPageTiff(const std::filesystem::path& path, const GatewayRasterHeader& header, const PaperPage& paper,
                  const std::filesystem::path& profile = {});

    /// Bytes past the edge are dropped; a short row is taken as far as it goes.
    void write_row(ByteView row);
    void finish();

    const TiffLayout& layout() const { return layout_; }

private:
    void fill_with_paper(std::int64_t up_to_row);

    TiffLayout layout_;
    bool selects_triples_;
    TiffStripWriter writer_;
    Bytes paper_row_;
    Bytes row_;
    std::size_t left_bytes_;
    std::int64_t first_row_;
    std::int64_t next_row_ = 0;
};

} // namespace ov
