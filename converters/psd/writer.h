// The writer of flat, uncompressed Photoshop documents: a picture as a converter delivers it, with its profile, its
// resolution and its cut contours, so that they travel with the file.
#pragma once

#include "formats/converter_stream.h"
#include "platform/files.h"

#include <optional>
#include <stdexcept>

namespace ov::converters {

/// A picture that the format cannot hold, or rows that do not make the picture up.
class PsdWriteError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The document is written beside the target and takes its place only in `Finish`: until then, and whenever writing
/// fails, the target stays as it was.
class CPSDWriter {
public:
    /// Rows and columns of a Photoshop document, not of a large one.
    static constexpr std::int32_t kMaxSide = 30000;

    explicit CPSDWriter(std::filesystem::path target) : target_(std::move(target)) {}

    /// Resources are written in the order added, and must be added before the header.
    void AddICCProfileResource(ByteView profile);
    /// A contour document, as the contour files keep it.
    void AddContourResource(ByteView contour_document);
    void AddResolutionResource(float dots_per_inch);

    /// Takes the picture's form from a converter's header: its data rows and columns, samples, alpha and Lab. Throws
    /// PsdWriteError for a form that a document cannot have, std::system_error when the file cannot be made.
    void WriteHeader(const ConverterRasterHeader& format);
    /// One row as the stream has it: pixels interleaved, alpha first, 16-bit samples little-endian, CMYK as ink.
    /// Rows may come in any order.
    void WriteRows(std::int32_t row, ByteView pixels);
    /// Puts the document in the target's place once every row has been written.
    void Finish();

private:
    struct Resource {
        std::uint16_t id;
        std::string name;
        Bytes data;
    };

    Bytes image_resources() const;

    std::filesystem::path target_;
    std::vector<Resource> resources_;
    ConverterRasterHeader format_;
    std::optional<ReplacementFile> file_;
    std::uint64_t data_position_ = 0;
    std::uint64_t plane_size_ = 0;
    std::vector<bool> written_;
    std::int32_t rows_written_ = 0;
    Bytes plane_row_;
};

} // namespace ov::converters
