// A PDF file and what can be told about it without drawing a page.
//
// The headers of this folder are the whole interface to PDF; only its subfolders and sources know Poppler.
#pragma once

#include "platform/bytes.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace ov::pdf {

/// The file is damaged or protected, or lacks what was asked for.
class PdfError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The file is no PDF at all.
class NotPdfError : public PdfError {
public:
    using PdfError::PdfError;
};

/// Of the page as it is shown: its crop box, turned as the page says.
struct PageSize {
    double width_pt = 0;
    double height_pt = 0;
};

class Source;

/// Pages count from 0. One thread at a time may use a document.
class Document {
public:
    explicit Document(const std::filesystem::path& path);
    ~Document();

    const std::filesystem::path& path() const { return path_; }
    int page_count() const;
    PageSize page_size(int page) const;
    /// The ICC profile of an output intent, the first one's when `index` is out of range. Empty when there is none.
    Bytes output_intent(int index) const;
    /// The unpacked bytes of the stream that is object `number`; empty when that is no stream.
    Bytes stream(int number, int generation) const;
    /// What Adobe Illustrator keeps with the page for itself, unpacked. Empty when there is nothing.
    std::string illustrator_data(int page) const;

    Source& source() const { return *source_; }

private:
    std::filesystem::path path_;
    std::unique_ptr<Source> source_;
};

} // namespace ov::pdf
