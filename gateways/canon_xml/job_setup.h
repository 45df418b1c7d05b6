// What the printer is told before the raster of a page: the page size and its margins, the medium, the tray and
// the quality, the printable area, and the configuration document that carries them.
#pragma once

#include "gateways/canon_xml/documents.h"
#include "gateways/canon_xml/media.h"
#include "gateways/canon_xml/settings.h"

namespace ov::canon {

/// The job's page: a listed one (-s), or the size of -w and -h.
CanonPageSize choose_page_size(const JobSettings& settings, const std::vector<CanonPageSize>& table);

/// Whether the job prints without borders on this page: it asks to, and the page has borderless margins.
bool uses_borderless_margins(const JobSettings& settings, const CanonPageSize& page);

struct PageArea {
    /// All in hundredths of a millimetre.
    long left = 0;
    long top = 0;
    long width = 0;
    long height = 0;
};

/// Throws ProgramError (2) for a page without four margins.
PageArea printable_area(const JobSettings& settings, const CanonPageSize& page);

/// What the job's choices come to on the printer.
struct JobSetup {
    CanonPageSize page;
    PageArea area;
    std::string medium_id;
    std::string input_bin;
    std::string print_quality;
    int resolution = 0;
    int bits = 8;
    /// The printable area in dots.
    long width_dots = 0;
    long height_dots = 0;
};

/// Ends the program with 127 for a tray and 129 for a quality that the printer does not offer, and with 2 for a
/// page that is not in the table or has no margins.
JobSetup set_up_job(const JobSettings& settings, const MediaDatabase& database, const PrinterFolder& folder,
                    XmlFiles& files);

std::string build_set_configuration(const Documents& documents, const JobSettings& settings, const JobSetup& setup,
                                    XmlFiles& files, const PrinterFolder& folder);

} // namespace ov::canon
