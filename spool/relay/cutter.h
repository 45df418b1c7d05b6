// Cuts a relay document (a header, then the rows of its pages) into one TIFF file per page, however the bytes arrive.
#pragma once

#include "formats/relay_port.h"

#include <filesystem>
#include <memory>

namespace ov::relay {

/// A page that could not be printed. `what()` is the whole message, for an "ERROR:" line.
class RelayError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Where the pages go (handover.h). A page that fails is abandoned: nothing of it may stay behind.
class PageSink {
public:
    virtual ~PageSink() = default;
    /// Page `page` (1 for the first) begins. Returns the path of its TIFF file, which the call has created.
    virtual std::filesystem::path start_page(const RelayPortHeader& header, int page) = 0;
    /// Its TIFF file is whole: hand the page over.
    virtual void finish_page() = 0;
    /// Removes what `start_page` made.
    virtual void abandon_page() noexcept = 0;
};

class PageCutter {
public:
    explicit PageCutter(PageSink& sink);
    PageCutter(const PageCutter&) = delete;
    /// Abandons a page that is not finished.
    ~PageCutter();

    /// Throws RelayError; the page in progress is then abandoned.
    void write(ByteView bytes);
    /// The document has ended. Throws RelayError, abandoning the page, when it ended inside one or had no header.
    void finish();

    int pages_finished() const { return pages_finished_; }

private:
    void take_header(ByteView& bytes);
    void start_page();
    /// `count` rows without padding, or one row of the stride.
    void take_rows(ByteView rows, std::size_t count);
    void fail(const std::string& message);

    struct Page;

    PageSink& sink_;
    Bytes header_bytes_;
    std::optional<RelayPortHeader> header_;
    /// The beginning of a row that a write ended inside of.
    Bytes carry_;
    std::unique_ptr<Page> page_;
    std::uint32_t rows_ = 0; ///< of the page in progress
    int pages_finished_ = 0;
    bool failed_ = false;
};

} // namespace ov::relay
