// What a gateway does other than printing: answering questions, sending a file, and printing to a file.
#pragma once

#include "formats/tiff_writer.h"
#include "gateways/runtime/page.h"
#include "gateways/runtime/print_job.h"
#include "gateways/runtime/raster_input.h"

namespace ov::gateway {

/// The port of the `-p` printer in ov_config; "/dev/plp" when its line has none. Ends the program without an entry.
std::string ReadPrinterAttributes(const JobOptions& options);

/// The port in the device field of the line that names `printer` in ov_config. Ends the program without an entry, or
/// with a line that gives no port.
std::string port_by_printer_name(const std::string& printer);

/// To standard output, in one piece.
void write_answer(ByteView answer);

/// `-S`: 0 when the port opens, otherwise why not.
int port_status(const std::string& port_name, const PortRules& rules);
void write_status(int status);

/// `-T`: the file's bytes go to the port unchanged. `send_reset` ends a job that is cancelled.
void send_file_to_port(const JobOptions& options, const std::string& port_name, const PortRules& rules,
                       const PrintJob::Sender& send_reset);

/// `-o`: the raster on standard input becomes a TIFF file of the printable size.
void WriteFileDriverTiff(const JobOptions& options, Inches printable);

/// `-o` for a gateway that places the raster on the paper: the rest of `input`, read as `header` describes it, becomes
/// `paper`'s page in the file driver's folder. A TIFF that cannot be written, or a raster that ends early, ends the
/// program.
void write_paper_page(RasterInput& input, const GatewayRasterHeader& header, const std::string& output_file,
                      const PaperPage& paper, const std::filesystem::path& profile);

} // namespace ov::gateway
