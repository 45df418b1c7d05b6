/*
 * Runs one call of the gateway: it answers a query, status or description request, writes the
 * raster from standard input to a TIFF file, or prints it. run fixes the order: settings,
 * compressor, configuration, the printer's location, an optional rebuild of its folder, the media
 * database, and then the job. Later steps depend on earlier ones, since the database reads the
 * documents that a rebuild stores and the job setup reads the database. Many failures leave as a
 * ProgramError that carries an exit code.
 */
#include "gateways/canon_xml/gateway.h"

#include "discovery/discovery.h"
#include "formats/byte_io.h"
#include "formats/ov_config.h"
#include "formats/text.h"
#include "formats/tiff_writer.h"
#include "gateways/canon_xml/capability.h"
#include "gateways/canon_xml/download.h"
#include "gateways/canon_xml/job_setup.h"
#include "gateways/canon_xml/raster_stream.h"
#include "gateways/runtime/modes.h"
#include "platform/paths.h"

#include <fmt/core.h>

namespace ov::canon {
namespace {

namespace fs = std::filesystem;
using gateway::ExitCode;

constexpr std::string_view kUsbPort = "usb";
constexpr std::uint32_t kReplyFlags = 0xE0000208;
constexpr int kQueryResolution = 300;

// The reply is a little-endian block of 500 bytes with fields at fixed offsets. Each zeros call
// pads from the current size to the next offset: the fourteen four-byte values at the start take
// 56 bytes, so 72 zeros bring "Dummy" to offset 128. Fields added before an offset must still fit
// below it, as the subtraction is unsigned and would wrap.
Bytes query_reply(const Model& model)
{
    ByteWriter out(std::endian::little);
    out.u32(0).u32(kReplyFlags);
    // The type code fills the upper bytes and the sub code the lowest: type 0x12 and sub code 0x03
    // give 0x26301203.
    out.u32(static_cast<std::uint32_t>(((model.type_code | 0x263000) << 8) | model.sub_code));
    // Inches become dots at 300 per inch, so a width of 24 inches is sent as 7200.
    out.u32(static_cast<std::uint32_t>(model.max_width_in * kQueryResolution));
    out.u32(static_cast<std::uint32_t>(model.max_length_in * kQueryResolution));
    out.f32(model.max_width_in).f32(model.max_length_in);
    out.u32(kQueryResolution).u32(0).u32(0).u32(1).u32(1);
    out.f32(model.max_width_in).f32(model.max_length_in);
    out.zeros(128 - out.size()).bytes("Dummy");
    out.zeros(248 - out.size()).bytes("fine");
    out.zeros(368 - out.size()).u32(1).u32(100);
    out.zeros(452 - out.size()).u32(2).u32(300).u32(600);
    return out.zeros(500 - out.size()).take();
}

/// The printer's device field: a network address, "usb", "client", or what starts a search.
std::string read_device(const JobSettings& settings)
{
    const PortLookup entry = read_printer_port(settings.printer, PrinterKey::Name);
    // Every status but Found throws, so the code after the switch can rely on an entry.
    switch (entry.status) {
    case PortLookup::NoConfigFile:
        throw ProgramError(ExitCode::NoConfigFile, "can not open ov_config file to read.\n");
    case PortLookup::ImproperEntry:
        throw ProgramError(ExitCode::NotConfigured, "Error: improper configuration file entry\n");
    case PortLookup::NotListed:
        throw ProgramError(ExitCode::NotConfigured, "printer attributes not found.\n");
    case PortLookup::Found:
        break;
    }
    if (entry.device.empty())
        throw ProgramError(ExitCode::NotConfigured,
                           fmt::format("Error: the printer {} has no port in ov_config.\n", settings.printer));
    return entry.device;
}

bool file_exists(const fs::path& path)
{
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

// port_name may be "usb" straight from the device field while usb_port is empty; usb_port is
// filled only when the search finds a printer. Code that needs the actual port therefore tests
// both.
struct Printer {
    std::string port_name; ///< "usb" or the host
    std::string usb_port;  ///< the device's port, such as "USB001"
};

/// The device field's host, or where the printer was found: on USB first, then on the network.
Printer locate_printer(const JobSettings& settings, const std::string& device, bool search)
{
    // Whatever follows a slash is dropped: "printer/queue" gives the host "printer", and a field
    // without a slash is taken whole.
    Printer printer{device.substr(0, device.find('/')), ""};
    // A name that does not resolve within this time is as good as none.
    if (!search || gateway::is_tcp_address(device, {std::chrono::seconds(20)}))
        return printer;
    // A hit on USB replaces the host of the device field and returns, so the network is searched
    // only when no USB printer is found.
    printer.usb_port = discovery::FindCanonUsbPort(settings.model.discovery_name);
    if (!printer.usb_port.empty()) {
        printer.port_name = kUsbPort;
        return printer;
    }
    const std::string found = discovery::DiscoverNetworkPrinter(std::string(settings.model.discovery_name),
                                                                discovery::stored_discovery_settings(stderr));
    // When nothing was found, the name from the device field stays and later steps try it as it
    // is.
    if (!found.empty())
        printer.port_name = found;
    return printer;
}

void rebuild(const Printer& printer, const PrinterFolder& folder, XmlFiles& files, const MachineSettings& machine,
             const Documents& documents)
{
    // The outcome of the rebuild is not handed back: after a failure run goes on with whatever the
    // folder holds.
    const ProgressPoster progress;
    if (printer.port_name == kUsbPort && !printer.usb_port.empty()) {
        progress.post("Deploying initial XML database..");
        // Declared ahead of the source, which keeps a reference to the library and must not
        // outlive it.
        const std::unique_ptr<PrinterInformation> info = PrinterInformation::open();
        if (!info)
            return;
        rebuild_media_database(*usb_source(*info, printer.usb_port), folder, files, progress);
        return;
    }
    rebuild_media_database(*network_source(printer.port_name, machine, documents), folder, files, progress);
}

/// The page's paper, and where its printable area begins, in pixels of the raster.
PaperPage paper_of(const JobSettings& settings, const CanonPageSize& page, const GatewayRasterHeader& header)
{
    // Margins run top, left, bottom, right; a second set of four, starting at index 4, is for
    // borderless pages.
    const std::size_t first = uses_borderless_margins(settings, page) ? 4 : 0;
    // The margin is first cut to whole hundredths of a millimetre and then scaled in single
    // precision, so the result can differ from a direct product. At 600 dpi, 0.25 inch becomes 635
    // hundredths, back to 0.25, then 150.5, and so 150 dots.
    const auto margin_dots = [&](double inches, int resolution) {
        const float back = static_cast<float>(static_cast<long>(inches * 2540)) / 2540.0f;
        return static_cast<std::int64_t>(back * static_cast<float>(resolution) + 0.5f);
    };
    // Adding 0.5 before the cast rounds to the nearest dot: 8.5 inches at 600 dpi give 5100.
    return {.width = static_cast<std::int64_t>(header.x_resolution * page.width_in + 0.5),
            .length = static_cast<std::int64_t>(header.y_resolution * page.height_in + 0.5),
            .left_margin = margin_dots(page.margins[first + 1], header.x_resolution),
            .top_margin = margin_dots(page.margins[first], header.y_resolution)};
}

void write_file(const JobSettings& settings, const JobSetup& setup)
{
    try {
        gateway::RasterInput input(kStandardInput);
        const GatewayRasterHeader& header = input.header();
        // The TIFF takes its layout from the raster's header, so the input has to be opened first.
        PaperPageTiff page(file_driver_path(*settings.file_output), header, paper_of(settings, setup.page, header),
                           settings.profile);
        // One buffer of a row's size is reused for all rows; each is written before the next is
        // read.
        Bytes row(header.row_bytes());
        for (int y = 0; y < header.rows; ++y) {
            input.get_scanline(row);
            page.write_row(row);
        }
        page.finish();
    } catch (const TiffError& error) {
        // Only an unsupported format keeps its own exit code; other TIFF errors are reported as a
        // failure of the output.
        throw ProgramError(error.cause == TiffError::Unsupported ? ExitCode::Unsupported : ExitCode::PortFailure,
                           fmt::format("{}\n", error.what()));
    } catch (const gateway::ShortRaster&) {
        throw ProgramError(ExitCode::BadInput, "Error in fread image\n");
    }
}

std::unique_ptr<gateway::Port> open_printer_port(const Printer& printer, const JobSettings& settings,
                                                 const MachineSettings& machine, Wait wait)
{
    try {
        if (printer.port_name == kUsbPort) {
            // The port is looked up afresh here, so printer.usb_port plays no part in opening the
            // connection.
            const std::string port = discovery::FindCanonUsbPort(settings.model.discovery_name);
            if (port.empty())
                throw ProgramError(ExitCode::PortFailure, "Couldn't open usb device.\n");
            return gateway::open_usb(
                port, {.maker = "Canon", .missing_usb_status = 7, .missing_usb_reason = "Couldn't open usb device.\n"});
        }
        // A broadcast address names no single host, so it is refused before any connection is
        // tried.
        if (printer.port_name == "255.255.255.255")
            throw ProgramError(ExitCode::PortFailure, "driver: unknown host\n");
        return gateway::connect_to_server(fmt::format("{}/{}", printer.port_name, machine.print_port), wait);
    } catch (const gateway::PortOpenError& error) {
        throw ProgramError(ExitCode::PortFailure, error.reason + error.verdict);
    }
}

void print(const JobSettings& settings, const JobSetup& setup, const Printer& printer, const MachineSettings& machine,
           const Documents& documents, XmlFiles& files, const PrinterFolder& folder, const RowCompressor& compressor)
{
    // Created before the raster is read, because the job's cancel wait lets the user stop the job
    // while the input is still being read.
    gateway::PrintJob job(settings.printer);
    // An optional lets the input be constructed inside the try block and still live until the last
    // row is sent.
    std::optional<gateway::RasterInput> read;
    try {
        read.emplace(kStandardInput, job.cancel().wait(), gateway::ResolutionDown::Read, nullptr,
                     [](const GatewayRasterHeader& header) {
                         // Checked as soon as the header is known, so an unsupported raster ends
                         // the job before a port is opened.
                         if (header.samples_per_pixel != 3)
                             throw ProgramError(ExitCode::Unsupported,
                                                fmt::format("Unsupported Samples Per Pixel({}) in get_image()\n",
                                                            header.samples_per_pixel));
                         if (header.bytes_per_sample != 1 && header.bytes_per_sample != 2)
                             throw ProgramError(ExitCode::Unsupported,
                                                fmt::format("Unsupported Bytes Per Samples({}) in get_image()\n",
                                                            header.bytes_per_sample));
                     });
    } catch (const gateway::JobCancelled&) {
        // Nothing has reached the printer, so nothing needs to be ended.
        std::fputs(fmt::format("{}: Job Cancelled\n", settings.printer).c_str(), stderr);
        return;
    }
    gateway::RasterInput& input = *read;
    const GatewayRasterHeader& header = input.header();
    RasterStream::Head head{header.x_resolution, header.y_resolution, header.x_offset, header.y_offset};
    if (settings.shift_down) {
        const std::vector<double>& margins = setup.page.margins;
        // Only sheets move down, by the bottom margin less the top one. With 20 mm and 3 mm at 600
        // dpi that is 0.669 inch, or 401 dots after truncation. Rolls, and pages with fewer than
        // three margins, get no shift.
        const double shift = settings.sheet && margins.size() >= 3 ? margins[2] - margins[0] : 0;
        head.y_offset += static_cast<int>(header.y_resolution * shift);
    }
    // A profile whose tables do not load prints with identity tables instead of failing the job.
    const ink::ChannelTables tables =
        ink::ChannelTables::load(settings.profile).value_or(ink::ChannelTables::identity());
    const std::optional<imaging::InvertedLabToRgb> lab =
        settings.gray() ? std::optional(imaging::InvertedLabToRgb(imaging::kCanonLabMatrix)) : std::nullopt;
    // The conversion points at the tables and the Lab converter without owning them; both are
    // locals declared earlier, so they outlive the stream that uses it. The Lab pointer is null
    // unless the job is gray.
    const RowConversion conversion{.columns = header.columns,
                                   .bytes_per_sample = header.bytes_per_sample,
                                   .bits = setup.bits,
                                   .tables = &tables,
                                   .lab = lab ? &*lab : nullptr};
    // Composed before the port is opened, so a failure here leaves the printer untouched.
    const std::string configuration = build_set_configuration(documents, settings, setup, files, folder);

    job.open(open_printer_port(printer, settings, machine, job.cancel().wait()));
    RasterStream stream(job, documents, compressor, conversion, head);
    job.run_in_order(
        [&](gateway::PrintJob& open_job) {
            // The start of the job, the command that announces a configuration and the
            // configuration itself go out in this order, ahead of the first row.
            for (const std::string& document :
                 {documents.start_job(settings.job_name), documents.set_job_configuration(), configuration})
                open_job.write_port(bytes_of(document));
            stream.send_rows(input, header.rows);
            stream.finish();
            open_job.write_port(bytes_of(documents.end_job()));
        },
        [&](gateway::PrintJob& open_job) {
            // The raster may be part-sent at this point. It is closed only if that has not
            // happened yet, so the end of the job follows a finished raster.
            if (!stream.finished())
                stream.finish();
            open_job.write_port(bytes_of(documents.end_job()));
        });
}

} // namespace

int run(const Arguments& arguments)
{
    const JobSettings settings(arguments);
    // Answered from the model alone, so a query works without a configuration file or a reachable
    // printer.
    if (settings.query) {
        gateway::write_answer(query_reply(settings.model));
        return 0;
    }
    const bool printing = !settings.describe && !settings.status && !settings.file_output;
    // Without the compressor the printer cannot be sent a page, so nothing else is tried.
    std::optional<RowCompressor> compressor;
    if (printing)
        compressor.emplace(RowCompressor::load());

    const MachineSettings machine = read_machine_settings();
    const Documents documents({machine.command_namespace, machine.maker_namespace});
    const std::string device = read_device(settings);
    const bool client = equals_ignoring_case(device, "client");
    const PrinterFolder folder{GetPrinterFolder(settings.printer)};
    XmlFiles files;

    // A description rebuilds the folder when a document is missing, or on demand when both sizes
    // are below -10: -11 by -11 forces it, while -11 by 8.5 does not.
    const bool rebuilding = settings.describe && !client &&
                            ((settings.width_in < -10 && settings.height_in < -10) ||
                             !file_exists(folder.capability()) || !file_exists(folder.media_list()));
    // Describing from a folder that is already complete needs no printer, so the slow search is
    // skipped.
    const bool search = rebuilding || settings.status || !settings.describe;
    const Printer printer = locate_printer(settings, device, search);

    if (settings.status) {
        const int status = printer.port_name == kUsbPort && !printer.usb_port.empty()
                               ? usb_status(printer.usb_port, folder)
                               : network_status(printer.port_name, folder, machine, documents);
        // The status travels in the answer, so the process returns 0 even when the printer did not
        // reply.
        gateway::write_status(status);
        return 0;
    }
    if (rebuilding)
        rebuild(printer, folder, files, machine, documents);
    // Loaded only after a possible rebuild, so that it sees the new documents. For "client" it
    // stays unloaded and the built-in description is used.
    MediaDatabase database(settings.model, folder, files);
    if (!client)
        database.load();
    if (settings.describe) {
        const std::string payload = client
                                        ? std::string(built_in_description(settings.model.built_in))
                                        : capability_document(settings.model, database.media(), database.page_sizes());
        gateway::write_answer(capability_block(payload));
        return 0;
    }
    const JobSetup setup = set_up_job(settings, database, folder, files);
    if (settings.file_output)
        write_file(settings, setup);
    else
        print(settings, setup, printer, machine, documents, files, folder, *compressor);
    return 0;
}

} // namespace ov::canon
