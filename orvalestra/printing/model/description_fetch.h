// The description query's work away from the user-interface thread: it runs the gateway with `-Q`, reads the one
// block of its answer and parses it into a value of its own, which the printer state installs once it is back.
#pragma once

#include "formats/printer_description.h"
#include "printing/model/canon_media_catalog.h"
#include "printing/model/latex_media_catalog.h"
#include "printing/model/plist_media_catalog_ex.h"

#include <QString>
#include <filesystem>
#include <variant>

namespace ov::app {

struct DescriptionQuery {
    std::filesystem::path gateway;
    std::vector<std::string> arguments;
    /// Wider page sizes of a property list are left out.
    float max_printable_width_in = 0;
};

/// A parsed answer: nothing, a binary description or one filled catalogue.
using ParsedDescription = std::variant<std::monostate, ov::PrinterDescription, CPListMediaCatalog, CPListMediaCatalogEx,
                                       CCanonMediaCatalog, CLatexMediaCatalog>;

struct FetchedDescription {
    /// What the progress window shows at the end: "Done" or why the gateway gave no answer.
    QString result;
    /// Not empty when the answer came but could not be read; the user is told once.
    QString reader_error;
    ParsedDescription description;
};

/// Blocks until the gateway has ended. Safe on any thread: it touches nothing but its arguments.
FetchedDescription FetchPrinterDescription(const DescriptionQuery& query);

} // namespace ov::app
