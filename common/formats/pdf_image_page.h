// A PDF document of one page that shows one 8-bit RGB picture, for the system's printers. The picture's rows go out as
// they come, in the run-length code of PDF, which PackBits rows make up.
#pragma once

#include "platform/bytes.h"

#include <functional>

namespace ov {

/// Where the picture lies on the paper, in points from the paper's top left corner.
struct PdfImageGeometry {
    double paper_width_pt = 0;
    double paper_length_pt = 0;
    double x_pt = 0;
    double y_pt = 0;
    double width_pt = 0;
    double length_pt = 0;
    int columns = 0;
    int rows = 0;
};

class PdfImagePage {
public:
    using Sink = std::function<void(ByteView)>;

    /// Writes everything before the picture's rows. Throws std::invalid_argument for a picture without rows or
    /// columns, or a paper without area.
    PdfImagePage(Sink sink, const PdfImageGeometry& geometry);

    /// Takes rows in order, each packed whole by `pack_row`: any number of them at once.
    void write_packed_rows(ByteView packed);
    /// Ends the picture and the document.
    void finish();

private:
    void put(std::string_view text);

    Sink sink_;
    std::uint64_t written_ = 0;
    std::uint64_t image_start_ = 0;
    std::vector<std::uint64_t> offsets_;
};

} // namespace ov
