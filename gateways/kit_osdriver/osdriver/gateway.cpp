/*
 * Runs one gateway job from its command line to its exit code. `run` reads the settings, and their
 * mode decides between an answer, a page file and a print job. For printing, the queue's name, the
 * colour curves and the queue's capabilities are settled before the raster is read from standard
 * input; then size, margins and paper follow in that order, because each builds on the one before.
 * Failures travel as ProgramError, which carries the exit code and the message.
 */
#include "gateways/kit_osdriver/osdriver/gateway.h"

#include "formats/tiff_writer.h"
#include "gateways/kit_osdriver/osdriver/answers.h"
#include "gateways/kit_osdriver/osdriver/canon_settings.h"
#include "gateways/kit_osdriver/osdriver/system_page.h"
#include "gateways/runtime/exit_code.h"
#include "gateways/runtime/job_options.h"
#include "gateways/runtime/modes.h"
#include "platform/fd.h"
#include "platform/memory.h"

#include <fmt/core.h>

namespace ov::osdriver {
namespace {

/// The printer's profile cannot be read, or holds no curves.
constexpr int kNoColourSetUp = 14;
// The queue cannot be asked for its capabilities. `print_on_queue` ends with the same number when
// the queue takes no job or fails during one.
constexpr int kPrinterFailure = 15;
/// A profile of this name stands for the driver's own colour.
constexpr std::string_view kDriverProfile = "defaultprinter.icm";

std::string queue_of(const JobSettings& settings)
{
    if (settings.printer.empty())
        throw ProgramError(gateway::ExitCode::NotConfigured, "printer attributes not found.\n");
    return gateway::port_by_printer_name(settings.printer);
}

// No tables means that the rows go to the queue uncorrected, which only the driver's own profile
// asks for. An empty name or a profile without curves ends the job instead.
std::optional<ink::ChannelTables> load_colour_tables(const JobSettings& settings)
{
    // Found anywhere in the argument, so a path that ends in this name counts as well. The
    // comparison minds letter case.
    if (settings.profile.find(kDriverProfile) != std::string::npos)
        return std::nullopt;
    if (settings.profile.empty())
        throw ProgramError(kNoColourSetUp, "Error: a job on this printer needs its printer profile (-P).\n");
    auto tables = ink::ChannelTables::load(gateway::make_color_path(settings.profile));
    if (!tables)
        throw ProgramError(kNoColourSetUp,
                           fmt::format("Error: the printer profile {} holds no colour curves.\n", settings.profile));
    return tables;
}

gateway::RasterInput read_raster_header()
{
    try {
        return gateway::RasterInput(kStandardInput);
    } catch (const ProgramError& error) {
        // Only the message is replaced here, the exit code stays the same. Errors with another
        // code pass through as they came.
        if (error.exit_code() == static_cast<int>(gateway::ExitCode::BadInput))
            throw ProgramError(gateway::ExitCode::BadInput, "Error in fread DoProcessRaster()\n");
        throw;
    }
}

/// The queue's keyword for the medium that the job names. Its name would be no keyword: the queue would find no
/// medium of that name and print on its default without a word.
std::optional<std::string> media_type_on_queue(const JobSettings& settings, const QueueCapabilities& details,
                                               const std::string& queue)
{
    if (settings.media_name.empty())
        return std::nullopt;
    // An empty result makes `job_attributes` leave the media type out, so the missing medium is a
    // notice and not an error.
    std::optional<std::string> type = queue_media_type(details, settings.media_name);
    if (!type)
        std::fputs(fmt::format("The queue {} has no media type for {}: it prints on its default medium.\n", queue,
                               settings.media_name)
                       .c_str(),
                   stderr);
    return type;
}

/// The paper is the page in effect; without one, as large as the raster needs.
void write_file_page(JobSettings& settings)
{
    gateway::RasterInput input = read_raster_header();
    const GatewayRasterHeader& header = input.header();
    gateway::write_paper_page(input, header, settings.output_file, file_paper(settings, header), settings.profile);
}

void print_job(JobSettings& settings)
{
    // A job without a printer or a usable profile ends here, before the queue is asked and before
    // a byte of the raster is taken.
    const std::string queue = queue_of(settings);
    const std::optional<ink::ChannelTables> tables = load_colour_tables(settings);
    QueueCapabilities details;
    try {
        details = read_queue_capabilities(queue);
    } catch (const std::system_error& error) {
        throw ProgramError(kPrinterFailure, fmt::format("Can't open printer {}: {}\n", queue, error.what()));
    }
    gateway::RasterInput input = read_raster_header();
    const GatewayRasterHeader& header = input.header();
    // `pack_strip` counts three samples to a pixel, so a raster of four inks must stop here.
    if (header.samples_per_pixel != 3)
        throw ProgramError(
            gateway::ExitCode::Unsupported,
            fmt::format("Error: this printer takes RGB rows, not {} samples.\n", header.samples_per_pixel));
    // The size comes first: the margins depend on the width in effect, and `compute_margins` may
    // lengthen the page that the paper is then chosen for.
    take_requested_size(settings);
    compute_margins(settings);
    const std::vector<DriverPaper> papers = driver_papers(details.papers);
    constexpr float kHundredthsPerInch = 2540.0f;
    PaperInEffect paper{static_cast<int>(settings.width_in * kHundredthsPerInch + 0.5f),
                        static_cast<int>(settings.length_in * kHundredthsPerInch + 0.5f)};
    // Stays empty for the Canon, whose media type `job_attributes` works out from the settings.
    std::optional<std::string> media_type;
    if (settings.is_canon()) {
        const DevmodeBlock block = canon_devmode(settings, papers, details.media_types);
        // Medium and quality decide the resolution here, in place of `-R`. It must be set before
        // `job_attributes` copies it into the job.
        settings.resolution = canon_quality(canon_media_number(settings), settings.quality).resolution;
        paper = paper_in_effect(block.fields, papers);
    } else {
        paper = paper_in_effect(epson_devmode(settings, papers).fields, papers);
        media_type = media_type_on_queue(settings, details, queue);
    }
    // The tables go by pointer into the optional above, which outlives the call; null stands for
    // no correction.
    print_on_queue({.queue = queue,
                    .title = job_title(settings),
                    .attributes = job_attributes(settings, paper, media_type),
                    .geometry = page_geometry(settings, header, paper),
                    .tables = tables ? &*tables : nullptr},
                   input);
}

} // namespace

int run(const Arguments& arguments)
{
    keep_freed_memory();
    JobSettings settings = read_settings(arguments);
    switch (settings.mode) {
    case Mode::Query:
        gateway::write_answer(query_reply(settings));
        break;
    case Mode::Describe:
        gateway::write_answer(printer_description(settings));
        break;
    // Needs a printer's name and nothing else: the status written is 0.
    case Mode::Status:
        if (settings.printer.empty())
            throw ProgramError(gateway::ExitCode::NotConfigured, "printer attributes not found.\n");
        gateway::write_status(0);
        break;
    // No option sets this mode by itself: `read_settings` turns Print into File when `-o` names a
    // file.
    case Mode::File:
        write_file_page(settings);
        break;
    case Mode::Print:
        print_job(settings);
        break;
    }
    return static_cast<int>(gateway::ExitCode::Success);
}

} // namespace ov::osdriver
