// The page of a system-printer gateway: one CUPS job of one PDF page, with the job's settings as IPP attributes.
#pragma once

#include "formats/pdf_image_page.h"
#include "formats/tiff_writer.h"
#include "gateways/ink/curves/channel_tables.h"
#include "gateways/kit_osdriver/osdriver/devmode.h"
#include "gateways/runtime/raster_input.h"

namespace ov::osdriver {

/// What the queue is asked for besides the document. `media_type` is the queue's own keyword for the Epson models'
/// medium; without one the queue prints on its default medium.
std::vector<JobAttribute> job_attributes(const JobSettings& settings, PaperInEffect paper,
                                         const std::optional<std::string>& media_type);

/// Where the raster lies on the paper, and how large the paper is.
PdfImageGeometry page_geometry(const JobSettings& settings, const GatewayRasterHeader& header, PaperInEffect paper);

/// What the queue is to print.
struct QueueJob {
    std::string queue;
    std::string title;
    std::vector<JobAttribute> attributes;
    PdfImageGeometry geometry;
    /// None: samples pass as they are.
    const ink::ChannelTables* tables = nullptr;
};

/// The paper of a page written to a file: the size asked for, else the page size in effect (the printer context's
/// own when it brought one), else as wide as the raster reaches and only as long as its rows make it.
PaperPage file_paper(const JobSettings& settings, const GatewayRasterHeader& header);

/// The job's name: the one given, else the gateway's.
std::string job_title(const JobSettings& settings);

/// Reads the rows, converts them through the job's tables, and sends the page. A job that does not reach the scheduler
/// whole is withdrawn. Throws ProgramError: 15 when the queue fails, 1 for a short raster.
void print_on_queue(const QueueJob& job, gateway::RasterInput& input);

} // namespace ov::osdriver
