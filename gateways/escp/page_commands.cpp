/*
 * Builds ESC/P commands as little-endian bytes and hands them to the print job's port.
 * send_page_setup opens the page, the vertical moves feed the paper, and Reset ejects the page and
 * loads the printer's defaults. Each write names the exit code and message for its own failure.
 * Remote commands go out through write_remote_block, which enters and leaves remote mode around
 * them.
 */
#include "gateways/escp/page_commands.h"

#include "formats/byte_io.h"

namespace ov::escp {
namespace {

using namespace std::string_view_literals;
using gateway::ExitCode;

// The sv suffix keeps the zero bytes, here and in the constants below; read as a plain C string,
// this one would end before its first byte.
constexpr auto kJobPreamble = "\0\0\0\x1B\x01@EJL 1284.4\n@EJL     \n"sv;
constexpr auto kPrinterInit = "\x1B@"sv;
// The length 8 counts the zero byte and the seven characters of REMOTE1.
constexpr auto kEnterRemoteMode = "\x1B(R\x08\0\0REMOTE1"sv;
constexpr auto kExitRemoteMode = "\x1B\0\0\0"sv;
constexpr auto kPrintDirection = "\x1BU"sv;
constexpr auto kFormFeed = "\x0C"sv;
constexpr int kRasterResolutionBase = 14400;
constexpr int kLongestMove = 0xFFFF;

ByteWriter commands()
{
    return ByteWriter(std::endian::little);
}

/// Begins "ESC (" `letter`; the caller adds `length` bytes of parameters.
ByteWriter& extended(ByteWriter& out, char letter, std::size_t length)
{
    return out.bytes("\x1B(").u8(static_cast<std::uint8_t>(letter)).u16(static_cast<std::uint16_t>(length));
}

void write_remote_block(ByteWriter& out, const RemoteCommands& block)
{
    out.bytes(kEnterRemoteMode);
    for (const RemoteCommand& command : block) {
        // The length goes before the parameters, low byte first: PP with {0, 3, 0} is sent as P P
        // 03 00 00 03 00.
        out.bytes(command.name).u16(static_cast<std::uint16_t>(command.parameters.size()));
        for (const int parameter : command.parameters)
            out.u8(static_cast<std::uint8_t>(parameter));
    }
    out.bytes(kExitRemoteMode);
}

void write_geometry(ByteWriter& out, const PageSetup& setup)
{
    const auto vertical = static_cast<std::uint8_t>(setup.vertical_divisor);
    const auto horizontal = static_cast<std::uint8_t>(setup.horizontal_divisor);
    // The units go first, because the sizes below are counted in them.
    extended(out, 'U', 5).u8(vertical).u8(vertical).u8(horizontal).u16(static_cast<std::uint16_t>(setup.unit_base));
    extended(out, 'C', 4).i32(setup.length);
    extended(out, 'S', 8).i32(setup.width).i32(setup.length);
    extended(out, 'c', 8).i32(setup.top).i32(setup.bottom);
}

std::uint8_t raster_divisor(int per_inch)
{
    // 720 per inch gives 20, and 1440 gives 10. The quotient must fit a byte, so `per_inch` must
    // be at least 57; PageSetup starts with 0, which can't be divided by, so the caller has to set
    // it.
    return static_cast<std::uint8_t>(kRasterResolutionBase / per_inch);
}

} // namespace

void send_page_setup(gateway::PrintJob& job, const PageSetup& setup)
{
    ByteWriter out = commands();
    const auto send = [&](const gateway::WriteFailure& failure) {
        // Taking the bytes out leaves a fresh writer, so the next stage doesn't send them again.
        job.write_port(std::exchange(out, commands()).data(), failure);
    };
    out.bytes(kJobPreamble).bytes(kPrinterInit).bytes(kPrinterInit);
    write_remote_block(out, setup.remote);
    extended(out, 'G', 1).u8(1); // graphics mode
    write_geometry(out, setup);
    out.bytes(kPrintDirection).u8(setup.bidirectional ? 0 : 1);
    extended(out, 'e', 2).u8(0).u8(setup.dot_size);
    send(PageSetup::kSetupFailure);

    extended(out, 'i', setup.microweave.size()).bytes(setup.microweave);
    send(setup.microweave_failure);

    extended(out, 'D', 4).u16(kRasterResolutionBase);
    out.u8(raster_divisor(setup.band_rows_per_inch)).u8(raster_divisor(setup.band_dots_per_inch));
    send(PageSetup::kSetupFailure);

    if (setup.print_method) {
        extended(out, 'm', 1).u8(*setup.print_method);
        send({ExitCode::SetupFailure, "Error: unable to send EscpPrintMethod.\n"});
    }
}

void append_vertical_move(Bytes& out, int feed)
{
    // The printer takes 16 bits of a move, so a long gap goes out as several.
    ByteWriter moves = commands();
    // 70000 goes out as 65535 and then 4465; zero or less adds nothing.
    for (; feed > 0; feed -= kLongestMove)
        extended(moves, 'v', 4).i32(std::min(feed, kLongestMove));
    out.insert(out.end(), moves.data().begin(), moves.data().end());
}

void set_vertical_position(gateway::PrintJob& job, int feed)
{
    Bytes moves;
    append_vertical_move(moves, feed);
    job.write_port(moves, {ExitCode::PortFailure, "Error: couldn't set vertical position.\n"});
}

void Reset(gateway::PrintJob& job, JobEnd end)
{
    job.write_port(commands().bytes(kFormFeed).bytes(kPrinterInit).data(),
                   {ExitCode::SetupFailure, "Error: unable to send Reset.\n"});

    RemoteCommands block;
    if (end == JobEnd::AnnounceAndLoadDefaults)
        block = {{"IR", {0, 2}}, {"JE", {0}}};
    block.push_back({"LD", {}});
    ByteWriter out = commands();
    write_remote_block(out, block);
    job.write_port(out.data(), PageSetup::kSetupFailure);
}

} // namespace ov::escp
