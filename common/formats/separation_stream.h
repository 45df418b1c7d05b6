// The planes of a separated PDF page as the PDF converter delivers them: the converter's header and profile, the count
// of planes, each row of every plane in turn, then the planes' names and the converter's two XML reports on its inks.
#pragma once

#include "formats/converter_stream.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ov {

/// The planes would need more memory than the reader was allowed.
class SeparationTooLarge : public StreamError {
public:
    using StreamError::StreamError;
};

struct SeparationReading {
    /// The request named its planes, so that the first count gives them; without names a second count follows it
    /// with the page's own separations, to which the first adds the white underlay.
    bool named = true;
    /// The request asked for the names after the rows.
    bool names = true;
    /// The most bytes that all planes together may take.
    std::uint64_t byte_limit = UINT64_MAX;
};

struct SeparationStream {
    ConverterRasterHeader header;
    /// Of each plane.
    int columns = 0;
    int rows = 0;
    /// One byte a pixel, rows top first; 255 is no ink.
    std::vector<Bytes> planes;
    /// One a plane, as the converter spells them: UTF-8, at most 1023 bytes.
    std::vector<std::string> names;
    /// The "Inks" and the "Labs" documents; empty when the stream ends before them.
    Bytes ink_list;
    Bytes ink_colours;
};

/// The whole stream, read to its end. The converter has no failure header: an empty or short stream, one whose
/// counts describe no planes or that is cut short anywhere throws StreamError, and planes past the byte limit throw
/// SeparationTooLarge before they are read.
SeparationStream read_separation_stream(InputStream& in, const SeparationReading& how = {});

} // namespace ov
