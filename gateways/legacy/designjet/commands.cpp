/*
 * Frames a raster job for the printer: PJL settings and PCL commands go out before the first row,
 * and closing commands after the last. start_graphics sends the preamble, the position and the
 * raster configuration, then opens the graphics; end_job closes them and returns the printer to
 * PJL. Both write straight to the job's port, and each write carries the exit code and message to
 * use if it fails. The order of the writes is part of the protocol.
 */
#include "gateways/legacy/designjet/commands.h"

#include "formats/byte_io.h"
#include "gateways/legacy/designjet/halftone.h"

#include <fmt/core.h>

#include <cmath>

namespace ov::designjet {
namespace {

using gateway::ExitCode;
using gateway::WriteFailure;

constexpr std::string_view kUniversalExit = "\x1b%-12345X";
/// 7 mm that the printer adds to either size of the paper.
constexpr double kPaperAllowanceIn = 0.2755905511811024;
// Single precision, like the length it is added to, so that sum is rounded as a float before it is
// scaled.
constexpr float kPaperAllowanceFloatIn = 0.27559057f;
constexpr int kPjlUnitsPerInch = 720;
constexpr int kCursorStep = 32;
// One component block is written for each entry, while the header states kInks, so the two must
// agree.
constexpr std::uint8_t kComponentIds[] = {0, 1, 2, 3, 52, 53};

constexpr WriteFailure kStartPjl{ExitCode::PortFailure, "Error: couldn't send rtlStartPJL\n"};
constexpr WriteFailure kPjlSetting{ExitCode::PortFailure, "Error: couldn't send SET RESOLUTION\n"};
constexpr WriteFailure kMediaSource{ExitCode::PortFailure, "Error: couldn't send job preamble\n"};
constexpr WriteFailure kEnterLanguage{ExitCode::PortFailure, "Error: couldn't send pjlExitPJL\n"};
constexpr WriteFailure kPosition{ExitCode::SetupFailure, "Error: unable to send rtlPosition.\n"};
constexpr WriteFailure kCrd{ExitCode::SetupFailure, "Error: unable to send rtlCrd.\n"};
constexpr WriteFailure kStartGraphics{ExitCode::SetupFailure, "Error: unable to send rtlStartGraf.\n"};
constexpr WriteFailure kCompression{ExitCode::PortFailure, "Error: couldn't send rtlTIFComp\n "};
constexpr WriteFailure kEndGraphics{ExitCode::SetupFailure, "Error: unable to send rtlEndGraf.\n"};
constexpr WriteFailure kFormFeed{ExitCode::SetupFailure, "Error: unable to send FormFeed.\n"};
constexpr WriteFailure kEndOfJob{ExitCode::SetupFailure, "Error: unable to send rtlReset.\n"};

// Halves go up for negative values too: -2.5 gives -2, where std::lround would give -3.
int round_half_up(double value)
{
    return static_cast<int>(std::floor(value + 0.5));
}

void send(gateway::PrintJob& job, std::string_view text, const WriteFailure& failure)
{
    job.write_port(bytes_of(text), failure);
}

void send_preamble(gateway::PrintJob& job, const JobSettings& settings, float length_in)
{
    send(job, kUniversalExit, kStartPjl);
    std::string settings_lines =
        fmt::format("@PJL SET MAXDETAIL = {}\n@PJL SET PRINTQUALITY = {}\n@PJL SET RET = OFF\n",
                    settings.quality.max_detail, settings.quality.print_quality);
    // A width of 24 in gives (24 + 0.27559) × 720 = 17478.4, sent as 17478.
    settings_lines += fmt::format("@PJL SET PAPERWIDTH = {}\n",
                                  round_half_up((settings.paper.width + kPaperAllowanceIn) * kPjlUnitsPerInch));
    settings_lines += fmt::format("@PJL SET PAPERLENGTH = {}\n",
                                  round_half_up((length_in + kPaperAllowanceFloatIn) * kPjlUnitsPerInch));
    send(job, settings_lines, kPjlSetting);
    send(job, fmt::format("@PJL SET MEDIASOURCE = {}\n", kMediaSources[settings.media_source]), kMediaSource);
    // Nothing is sent when the option is off, so the printer keeps its own cutter setting.
    if (settings.options.auto_cut)
        send(job, "@PJL SET CUTTER = ON\n", kPjlSetting);
    // Must come last: from here the printer reads PCL, not PJL, until the next universal exit.
    send(job, "@PJL ENTER LANGUAGE=PCL3GUI\n", kEnterLanguage);
}

} // namespace

int halftone_levels(const JobSettings& settings)
{
    return settings.model.sheet_model && settings.quality_index != 0 ? 3 : 2;
}

// With six components, Format7 takes 4 + 6 × 8 = 52 bytes and the other form 2 + 6 × 6 = 38.
Bytes configure_raster_data(const JobSettings& settings)
{
    const int resolution = settings.quality.resolution;
    const bool format7 = settings.model.configuration == RasterConfiguration::Format7;
    ByteWriter data(std::endian::big);
    if (format7)
        data.u8(7).u8(kInks).u8(1).u8(0);
    else
        data.u8(2).u8(kInks);
    // Fewer levels at the finest resolution of the roll models.
    const std::uint8_t levels = format7 && resolution == 1200 ? 2 : 4;
    for (const std::uint8_t id : kComponentIds) {
        data.u16(static_cast<std::uint16_t>(resolution)).u16(static_cast<std::uint16_t>(resolution));
        data.u8(0).u8(levels);
        if (format7)
            data.u8(1).u8(id);
    }
    // The payload is finished first because its size stands in decimal in front of it, as in
    // `*g52W`.
    const Bytes payload = data.take();
    ByteWriter command(std::endian::big);
    command.bytes(bytes_of(fmt::format("\x1b*g{}W", payload.size()))).bytes(payload);
    return command.take();
}

void start_graphics(gateway::PrintJob& job, const JobSettings& settings, const PagePlacement& placement)
{
    send_preamble(job, settings, placement.length_in);
    const int resolution = settings.quality.resolution;
    // The unit of cursor moves is set here, before the move below that is counted in it.
    std::string position = fmt::format("\x1b&l{}M\x1b&u{}D", settings.media_type, resolution);
    position += fmt::format("\x1b*r{}S", round_half_up(settings.printable.width * resolution));
    // Integer division rounds x down to a multiple of 32, so 100 becomes 96; y is sent unchanged.
    position += fmt::format("\x1b*p{}x{}Y", placement.x_dots / kCursorStep * kCursorStep, placement.y_dots);
    send(job, position, kPosition);
    job.write_port(configure_raster_data(settings), kCrd);
    send(job, "\x1b*r1A", kStartGraphics);
    // Mode 2 is TIFF PackBits, so the rows that follow must be packed that way.
    send(job, "\x1b*b2M", kCompression);
}

void end_job(gateway::PrintJob& job, bool cancelled)
{
    // The explicit length keeps the zero bytes, at which a plain C string would end: five bytes of
    // command and the five that `5W` announces.
    if (cancelled)
        send(job, std::string_view("\x1b*o5W\x45\x9f\x00\x00\x00", 10), kEndGraphics);
    send(job, "\x1b*rC", kEndGraphics);
    // A cancelled job gets no form feed.
    if (!cancelled)
        send(job, "\f", kFormFeed);
    // The universal exit must precede EOJ, which is a PJL command and would not be understood
    // inside PCL.
    send(job, std::string(kUniversalExit) + "@PJL EOJ\n", kEndOfJob);
}

} // namespace ov::designjet
