#include "gateways/runtime/modes.h"

#include "formats/byte_io.h"
#include "formats/ov_config.h"
#include "formats/tiff_writer.h"
#include "gateways/runtime/raster_input.h"
#include "platform/files.h"

#include <fmt/core.h>

namespace ov::gateway {
namespace {

constexpr std::size_t kFilePiece = 64 << 10;

Fd open_input_file(const std::string& path)
{
    try {
        return open_file(path);
    } catch (const std::system_error&) {
        throw ProgramError(ExitCode::BadInput, fmt::format("Error: couldn't open {}\n", path));
    }
}

void copy_to_port(const Fd& file, PrintJob& job)
{
    Bytes piece(kFilePiece);
    for (std::uint64_t sent = 0;;) {
        job.cancel().check();
        std::size_t count = 0;
        try {
            count = read_fully(file.get(), piece);
        } catch (const std::system_error&) {
            throw ProgramError(ExitCode::BadInput,
                               fmt::format("Error: couldn't read {}th char from input file.\n", sent));
        }
        if (count == 0)
            return;
        job.write_port(ByteView(piece).first(count));
        sent += count;
    }
}

void copy_raster_to_tiff(const JobOptions& options, Inches printable, const CancelWatcher& cancel)
{
    RasterInput input(kStandardInput, cancel.wait());
    const GatewayRasterHeader& header = input.header();
    FileDriverTiff page(file_driver_path(*options.file_output), header, printable.width, printable.length,
                        options.profile);
    // However wide the header says its rows are, no more than the page's width can show.
    const int shown = std::min(header.columns, nearest_dots(printable.width, header.x_resolution));
    Bytes row(static_cast<std::size_t>(shown) * header.pixel_bytes());
    std::int64_t y = 0;
    // The rows' samples go from the input into the file without passing through this program.
    if (!row.empty())
        y = page.write_rows_in_place(header.rows, header.row_bytes(),
                                     [&](std::int64_t rows, std::size_t kept, int file, std::uint64_t offset) {
                                         input.move_rows(rows, kept, file, offset);
                                     });
    // Those below the page are read all the same, and dropped.
    for (; y < header.rows && !row.empty(); ++y) {
        input.get_scanline(row);
        page.write_row(row);
    }
    cancel.check();
    page.finish();
}

} // namespace

std::string ReadPrinterAttributes(const JobOptions& options)
{
    const PortLookup entry = read_printer_port(options.printer, PrinterKey::FilePrefix);
    switch (entry.status) {
    case PortLookup::NoConfigFile:
        throw ProgramError(ExitCode::NoConfigFile,
                           fmt::format(" {} : can not open /etc/devattr file to read.\n", options.program));
    case PortLookup::ImproperEntry:
        throw ProgramError(ExitCode::NotConfigured, "Error: improper configuration file entry\n");
    case PortLookup::NotListed:
        throw ProgramError(ExitCode::NotConfigured,
                           fmt::format(" {} : printer attributes not found.\n", options.program));
    case PortLookup::Found:
        break;
    }
    return entry.device.empty() ? "/dev/plp" : entry.device;
}

std::string port_by_printer_name(const std::string& printer)
{
    const PortLookup entry = read_printer_port(printer, PrinterKey::Name);
    switch (entry.status) {
    case PortLookup::NoConfigFile:
        throw ProgramError(ExitCode::NoConfigFile, "can not open ov_config file to read.\n");
    case PortLookup::NotListed:
        throw ProgramError(ExitCode::NotConfigured, "printer attributes not found.\n");
    case PortLookup::ImproperEntry:
        break;
    case PortLookup::Found:
        if (!entry.device.empty())
            return entry.device;
        break;
    }
    throw ProgramError(ExitCode::NotConfigured, "Error: improper configuration file entry\n");
}

void write_answer(ByteView answer)
{
    write_all(kStandardOutput, answer);
}

int port_status(const std::string& port_name, const PortRules& rules)
{
    try {
        check_port(port_name, rules);
        return 0;
    } catch (const PortOpenError& error) {
        std::fputs(error.reason.c_str(), stderr);
        return error.status;
    }
}

void write_status(int status)
{
    write_answer(ByteWriter(std::endian::little).i32(status).data());
}

void send_file_to_port(const JobOptions& options, const std::string& port_name, const PortRules& rules,
                       const PrintJob::Sender& send_reset)
{
    const Fd file = open_input_file(*options.send_file);
    PrintJob job(options.printer);
    job.open(port_name, rules);
    job.run([&](PrintJob& open_job) { copy_to_port(file, open_job); }, send_reset);
}

void WriteFileDriverTiff(const JobOptions& options, Inches printable)
{
    const CancelWatcher cancel(options.printer);
    try {
        copy_raster_to_tiff(options, printable, cancel);
    } catch (const TiffError& error) {
        throw ProgramError(error.cause == TiffError::Unsupported ? ExitCode::Unsupported : ExitCode::PortFailure,
                           fmt::format("{}\n", error.what()));
    } catch (const ShortRaster&) {
        throw ProgramError(ExitCode::BadInput, "");
    } catch (const JobCancelled&) {
        throw ProgramError(ExitCode::Cancelled, fmt::format("{}: Job Cancelled\n", options.printer));
    }
}

void write_paper_page(RasterInput& input, const GatewayRasterHeader& header, const std::string& output_file,
                      const PaperPage& paper, const std::filesystem::path& profile)
{
    try {
        PaperPageTiff page(file_driver_path(output_file), header, paper, profile);
        Bytes row(header.row_bytes());
        for (int y = 0; y < header.rows; ++y) {
            input.get_scanline(row);
            page.write_row(row);
        }
        page.finish();
    } catch (const TiffError& error) {
        if (error.cause == TiffError::Unsupported)
            throw ProgramError(
                ExitCode::Unsupported,
                fmt::format("Unsupported Samples Per Pixel ({}) in ProcessFileImage()\n", header.samples_per_pixel));
        throw ProgramError(ExitCode::PortFailure, fmt::format("{}\n", error.what()));
    } catch (const ShortRaster&) {
        throw ProgramError(ExitCode::BadInput, "");
    }
}

} // namespace ov::gateway
