#include "gateways/escp/band.h"

#include "formats/packbits.h"

#include <cstring>
#include <memory>

namespace ov::escp {
namespace {

struct Colour {
    ink::Ink plane;
    std::uint8_t code;
};

// In the order of sending.
constexpr Colour kColours[ink::kMaxInks] = {
    {ink::Black, 0x00},     {ink::Cyan, 0x02},         {ink::Magenta, 0x01},    {ink::Yellow, 0x04},
    {ink::LightCyan, 0x12}, {ink::LightMagenta, 0x11}, {ink::LightBlack, 0x10}, {ink::LightLightBlack, 0x30},
    {ink::Orange, 0x0A},    {ink::Green, 0x0B},
};

constexpr std::uint8_t kEscape = 0x1B;
constexpr std::uint8_t kCarriageReturn = 0x0D;
/// With eight passes, the empty dot of a spread row stands this many print dots from its neighbour.
constexpr int kSpreadStep = 4;

bool holds_a_dot(ByteView rows)
{
    return !rows.empty() && (rows[0] != 0 || std::memcmp(rows.data(), rows.data() + 1, rows.size() - 1) != 0);
}

/// Each byte of four dots becomes two, with an empty dot after each dot, or before it for `second_place`.
Bytes spread_2bit_pixels(ByteView rows, bool second_place)
{
    const int shift = second_place ? 2 : 0;
    Bytes spread(rows.size() * 2);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const unsigned dots = rows[i];
        spread[2 * i] = static_cast<std::uint8_t>(((dots & 0xC0) | (dots & 0x30) >> 2) >> shift);
        spread[2 * i + 1] = static_cast<std::uint8_t>(((dots & 0x0C) << 4 | (dots & 0x03) << 2) >> shift);
    }
    return spread;
}

/// Room to pack a band's planes in, kept from plane to plane and never cleared, since packing writes every byte that
/// it then reads; it goes with the band, so that no thread keeps a plane's worth once its bands are made.
class PackingRoom {
public:
    ByteSpan Take(std::size_t size)
    {
        if (size > size_) {
            bytes_ = std::make_unique_for_overwrite<std::uint8_t[]>(size);
            size_ = size;
        }
        return {bytes_.get(), size};
    }

private:
    std::unique_ptr<std::uint8_t[]> bytes_;
    std::size_t size_ = 0;
};

/// Appends the rows run-length coded if that makes them shorter, else as they are. True for the former.
bool append_rows(Bytes& out, PackingRoom& packing, ByteView rows, std::size_t row_bytes)
{
    const ByteSpan room = packing.Take(rows.size() + packed_size_limit(row_bytes));
    std::size_t packed = 0;
    for (std::size_t done = 0; done < rows.size() && packed < rows.size(); done += row_bytes)
        packed += pack_row(room.subspan(packed), rows.subspan(done, row_bytes));

    const bool shorter = packed < rows.size();
    const ByteView chosen = shorter ? ByteView(room).first(packed) : rows;
    out.insert(out.end(), chosen.begin(), chosen.end());
    return shorter;
}

void append_little_endian(Bytes& out, std::uint32_t value, int bytes)
{
    for (int byte = 0; byte < bytes; ++byte)
        out.push_back(static_cast<std::uint8_t>(value >> 8 * byte));
}

void append_plane(Bytes& out, PackingRoom& room, const BandFormat& format, std::uint8_t colour, int column,
                  ByteView rows)
{
    const std::size_t row_bytes = format.row_bytes * (format.spread ? 2 : 1);
    const auto position = static_cast<std::uint32_t>((format.x_dots + column) * format.units_per_dot);
    // The head goes straight into the band, where a writer of its own for each plane grew for each field.
    out.insert(out.end(), {kEscape, '(', '$', 4, 0});
    append_little_endian(out, position, 4);
    out.insert(out.end(), {kEscape, 'i', colour});
    const std::size_t compression_byte = out.size();
    out.insert(out.end(), {0, static_cast<std::uint8_t>(format.bits_per_dot)});
    append_little_endian(out, static_cast<std::uint16_t>(row_bytes), 2);
    append_little_endian(out, static_cast<std::uint16_t>(rows.size() / row_bytes), 2);
    const bool compressed = append_rows(out, room, rows, row_bytes);
    out[compression_byte] = compressed;
    if (format.carriage_return)
        out.push_back(kCarriageReturn);
}

} // namespace

HeadStart align_head_start(int x_dots, int dots_per_inch)
{
    const int grid = dots_per_inch * 32 / 720;
    return {x_dots / grid * grid, x_dots % grid};
}

void append_band(Bytes& out, const BandFormat& format, int column, const PlaneRows& rows_of)
{
    PackingRoom room;
    for (const Colour& colour : std::span(kColours).first(static_cast<std::size_t>(format.planes))) {
        const ByteView rows = rows_of(colour.plane);
        if (!holds_a_dot(rows))
            continue;
        if (format.spread && format.spread_from_column)
            append_plane(out, room, format, colour.code, column, spread_2bit_pixels(rows, false));
        else if (format.spread)
            append_plane(out, room, format, colour.code, column % kSpreadStep,
                         spread_2bit_pixels(rows, column >= kSpreadStep));
        else
            append_plane(out, room, format, colour.code, column, rows);
    }
}

void send_band(gateway::PrintJob& job, ByteView bands)
{
    job.cancel().check();
    job.write_port(bands, {gateway::ExitCode::PortFailure, "Error: couldn't send yellow row.\n"});
}

} // namespace ov::escp
