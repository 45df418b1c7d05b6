// What a printer's gateway tells of it for its relay queue: the query reply and, when the reply announces one, the
// first block of its description, read into the records below.
#pragma once

#include "formats/printer_description.h"
#include "platform/fd.h"

namespace ov::setup {

/// A page size of a property-list description, in inches.
struct DescriptionPageSize {
    std::string name;
    double width = 0;
    double height = 0;

    bool operator==(const DescriptionPageSize&) const = default;
};

struct DescriptionMedia {
    std::string name;
    bool supports_photo = false;
    bool supports_matte = false;

    bool operator==(const DescriptionMedia&) const = default;
};

/// A description of kind 7 (`PListDescription`) or kind 8 (`PListDescriptionEx`).
struct PListDescription {
    std::vector<DescriptionPageSize> page_sizes;
    std::vector<std::string> ink_sets;
    std::vector<DescriptionMedia> media;
    std::vector<std::string> paper_sources;
};

enum class MediaChoice { Photo, Matte };
/// The names of the media that support the choice, in list order.
std::vector<std::string> MediaNamesSupporting(const PListDescription& description, MediaChoice choice);

struct RelayCapabilities {
    PrinterQueryReply reply;
    /// At most one of these three is there: the kind of the description's first block.
    std::optional<PrinterDescription> binary;
    std::optional<PListDescription> plist;    ///< kind 7
    std::optional<PListDescription> plist_ex; ///< kind 8
};

/// Reads a property-list description. Kind 7 keeps only the page sizes narrower than `max_width_in` plus 0.1.
/// A text that is no property list gives an empty record.
PListDescription read_plist_description(ByteView text, DescriptionKind kind, float max_width_in);

/// Runs the gateway with `-q`, and with `-Q` when the reply asks for it. Throws SetupError, naming the step, when
/// the gateway cannot start, answers short or sends a binary block that does not hold what it announces.
RelayCapabilities QueryPrinterCapabilities(const std::string& printer, const std::string& gateway, Wait wait);

} // namespace ov::setup
