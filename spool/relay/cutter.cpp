/*
 * Turns a byte stream that may be split anywhere into a header and whole rows, and the rows into
 * TIFF files that a PageSink names and takes over. `write` first fills the header, then completes
 * a row left over from the last call, then passes on the whole rows and keeps the rest.
 * `take_rows` opens a page at its first row and closes it at its last, so pages follow each other
 * with no mark between them. After a failure the object is spent: `write` and `finish` only throw.
 */
#include "spool/relay/cutter.h"

#include "formats/tiff_writer.h"

#include <fmt/core.h>

namespace ov::relay {

struct PageCutter::Page {
    // The page is handed over only once it is on the disk: the disk takes it while it arrives.
    Page(const std::filesystem::path& path, const TiffLayout& layout) : tiff(path, layout, {}, TiffSync::OnDisk) {}

    TiffStripWriter tiff;
};

PageCutter::PageCutter(PageSink& sink) : sink_(sink) {}

PageCutter::~PageCutter()
{
    if (page_) {
        page_.reset();
        sink_.abandon_page();
    }
}

void PageCutter::write(ByteView bytes)
{
    if (failed_)
        throw RelayError("the document has failed already");
    if (!header_) {
        take_header(bytes);
        if (!header_)
            return;
    }
    const std::size_t stride = header_->row_stride;
    // With a stride of 17 and 10 bytes kept, a write of 30 gives 7 to complete the row, 17 as a
    // row of their own, and 6 to keep.
    if (!carry_.empty()) {
        const std::size_t wanted = std::min(stride - carry_.size(), bytes.size());
        carry_.insert(carry_.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(wanted));
        bytes = bytes.subspan(wanted);
        if (carry_.size() < stride)
            return;
        take_rows(carry_, 1);
        carry_.clear();
    }
    // For unpadded rows the count stops at the page's end, since `take_rows` fills one page at a
    // time: at row 1 of 4, six whole rows at hand give 3, then 3 for the next page.
    while (bytes.size() >= stride) {
        // Rows without padding go to the file together, as they came.
        const std::size_t rows = std::size_t{3} * header_->width == stride
                                     ? std::min<std::size_t>(bytes.size() / stride, header_->height - rows_)
                                     : 1;
        take_rows(bytes.first(rows * stride), rows);
        bytes = bytes.subspan(rows * stride);
    }
    carry_.assign(bytes.begin(), bytes.end());
}

void PageCutter::finish()
{
    if (failed_)
        throw RelayError("the document has failed already");
    if (!header_)
        fail(header_bytes_.empty()
                 ? "The print data are empty."
                 : fmt::format("The print data end after {} bytes, inside the relay header.", header_bytes_.size()));
    if (page_ || !carry_.empty())
        fail(fmt::format("The print data end inside page {}, after {} of its {} rows.", pages_finished_ + 1, rows_,
                         header_->height));
    if (pages_finished_ == 0)
        fail("The print data hold no page.");
}

void PageCutter::take_header(ByteView& bytes)
{
    // The header may come in pieces of any size.
    const std::size_t wanted = std::min(kRelayHeaderSize - header_bytes_.size(), bytes.size());
    header_bytes_.insert(header_bytes_.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(wanted));
    bytes = bytes.subspan(wanted);
    if (header_bytes_.size() >= kRelayHeaderSignature && !starts_relay_header(header_bytes_))
        fail("The print data do not begin with a relay header.");
    if (header_bytes_.size() < kRelayHeaderSize)
        return;
    try {
        header_ = decode_relay_header(header_bytes_);
    } catch (const RelayHeaderError& error) {
        fail(fmt::format("The relay header is not valid: {}.", error.what()));
    }
}

void PageCutter::start_page()
{
    std::filesystem::path path;
    try {
        // No page is abandoned here: a sink that throws from `start_page` has to clean up itself,
        // as RelayHandover does.
        path = sink_.start_page(*header_, pages_finished_ + 1);
    } catch (...) {
        failed_ = true;
        throw;
    }
    const auto resolution = static_cast<int>(header_->image_resolution);
    try {
        page_ = std::make_unique<Page>(path, TiffLayout{.width = header_->width,
                                                        .height = header_->height,
                                                        .samples_per_pixel = 3,
                                                        .x_resolution = resolution,
                                                        .y_resolution = resolution});
    } catch (const TiffError& error) {
        // `page_` is still null when the writer cannot be made, so `fail` would not abandon the
        // page.
        sink_.abandon_page();
        fail(fmt::format("Page {} cannot be written: {}", pages_finished_ + 1, error.what()));
    }
    rows_ = 0;
}

void PageCutter::take_rows(ByteView rows, std::size_t count)
{
    if (!page_)
        start_page();
    try {
        page_->tiff.write(count == 1 ? rows.first(std::size_t{3} * header_->width) : rows);
        rows_ += static_cast<std::uint32_t>(count);
        if (rows_ < header_->height)
            return;
        // Back to 0 at once, so that `finish` counts no rows of this page when the data end in the
        // next one's first row.
        rows_ = 0;
        page_->tiff.finish();
    } catch (const TiffError& error) {
        fail(fmt::format("Page {} cannot be written: {}", pages_finished_ + 1, error.what()));
    }
    page_.reset();
    try {
        // `page_` is already null, so neither `fail` nor the destructor would abandon a page whose
        // handover throws.
        sink_.finish_page();
    } catch (...) {
        sink_.abandon_page();
        failed_ = true;
        throw;
    }
    ++pages_finished_;
}

void PageCutter::fail(const std::string& message)
{
    failed_ = true;
    if (page_) {
        page_.reset();
        sink_.abandon_page();
    }
    throw RelayError(message);
}

} // namespace ov::relay
