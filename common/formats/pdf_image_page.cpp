/*
 * Writes a one-page PDF front to back into a sink, without seeking back. The constructor emits all
 * objects up to the start of the image data, write_packed_rows() passes the rows through, and
 * finish() adds the image's length and the cross-reference table. All output runs through
 * write_packed_rows(), whose byte count supplies the offsets that the table needs. finish() is to
 * be called once, after the last row.
 */
#include "formats/pdf_image_page.h"

#include <fmt/core.h>

#include <stdexcept>

namespace ov {
namespace {

// The objects of the document, numbered from 1 in this order.
enum Object { kCatalog = 1, kPages, kPage, kContents, kImage, kImageLength, kObjectCount = kImageLength };

/// Ends the run-length data.
constexpr std::uint8_t kEndOfData = 128;

} // namespace

PdfImagePage::PdfImagePage(Sink sink, const PdfImageGeometry& geometry) : sink_(std::move(sink))
{
    // Checked before the first byte goes out. The negated comparisons refuse NaN as well as zero
    // and negative sizes.
    if (geometry.columns <= 0 || geometry.rows <= 0 || !(geometry.paper_width_pt > 0) ||
        !(geometry.paper_length_pt > 0))
        throw std::invalid_argument("a PDF page needs a paper and a picture");
    // The binary comment tells transports that the file is not text.
    put("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    // Offsets are stored by position, not by number, so the objects must be written in the order
    // of the enumeration.
    const auto object = [&](int number, const std::string& body) {
        offsets_.push_back(written_);
        put(fmt::format("{} 0 obj\n{}\nendobj\n", number, body));
    };
    // The plus turns the enumerator into an int, which fmt can print.
    object(kCatalog, fmt::format("<< /Type /Catalog /Pages {} 0 R >>", +kPages));
    object(kPages, fmt::format("<< /Type /Pages /Kids [{} 0 R] /Count 1 >>", +kPage));
    object(kPage, fmt::format("<< /Type /Page /Parent {} 0 R /MediaBox [0 0 {:.4f} {:.4f}] /Resources << /XObject "
                              "<< /Im0 {} 0 R >> >> /Contents {} 0 R >>",
                              +kPages, geometry.paper_width_pt, geometry.paper_length_pt, +kImage, +kContents));
    // PDF measures upwards from the bottom edge.
    const double bottom = geometry.paper_length_pt - geometry.y_pt - geometry.length_pt;
    const std::string drawing = fmt::format("q {:.4f} 0 0 {:.4f} {:.4f} {:.4f} cm /Im0 Do Q\n", geometry.width_pt,
                                            geometry.length_pt, geometry.x_pt, bottom);
    // The drawing ends with its own LF, which the length includes.
    object(kContents, fmt::format("<< /Length {} >>\nstream\n{}endstream", drawing.size(), drawing));
    offsets_.push_back(written_);
    // The length refers to a later object because the packed size is unknown until the last row
    // has passed.
    put(fmt::format("{} 0 obj\n<< /Type /XObject /Subtype /Image /Width {} /Height {} /ColorSpace /DeviceRGB "
                    "/BitsPerComponent 8 /Filter /RunLengthDecode /Length {} 0 R >>\nstream\n",
                    +kImage, geometry.columns, geometry.rows, +kImageLength));
    image_start_ = written_;
}

void PdfImagePage::write_packed_rows(ByteView packed)
{
    sink_(packed);
    written_ += packed.size();
}

void PdfImagePage::finish()
{
    const std::uint8_t end = kEndOfData;
    write_packed_rows({&end, 1});
    // Taken after the end marker and before the closing text, so the marker belongs to the
    // stream's length.
    const std::uint64_t length = written_ - image_start_;
    put("\nendstream\nendobj\n");
    offsets_.push_back(written_);
    put(fmt::format("{} 0 obj\n{}\nendobj\n", +kImageLength, length));
    const std::uint64_t xref = written_;
    // Six objects make seven entries, since number 0 heads the list of free ones. An entry must be
    // exactly 20 bytes, which is why there is a blank before the line end.
    std::string table = fmt::format("xref\n0 {}\n0000000000 65535 f \n", kObjectCount + 1);
    for (const std::uint64_t offset : offsets_)
        table += fmt::format("{:010} 00000 n \n", offset);
    table +=
        fmt::format("trailer\n<< /Size {} /Root {} 0 R >>\nstartxref\n{}\n%%EOF\n", kObjectCount + 1, +kCatalog, xref);
    put(table);
}

void PdfImagePage::put(std::string_view text)
{
    write_packed_rows(bytes_of(text));
}

} // namespace ov
