/*
 * Parses the four LUT tag types into a LutTag and writes the two table types back. read_lut_tag
 * reads the type and channel counts and hands the same reader on: read_table_lut takes its parts
 * strictly in the order they are stored, while read_staged_lut seeks to each stage by its offset.
 * Both widen samples through read_values and check a grid's size with grid_size before reading it.
 * Staged Lab curves are rescaled after reading, so that later code sees one Lab encoding.
 * write_lut_tag mirrors read_table_lut field for field, so a change of layout must be made in
 * both.
 */
#include "profilekit/profile/lut_tag.h"

#include "numerics/rounding.h"
#include "profilekit/profile/records.h"

namespace ov::profilekit {
namespace {

constexpr std::size_t kLut8Entries = 256;
/// A table is stored with zeros behind it: this many bytes, less those of one sample.
constexpr int kStoredLutPadding = 4;
constexpr AffineMatrix kIdentity = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};

bool is_channel_count(int count)
{
    return count >= 1 && count <= kMaxChannels;
}

// Bytes are widened by byte_step: with 257, 255 becomes 65535 and 128 becomes 32896. Two-byte
// samples are taken as they are.
Table read_values(ByteReader& in, std::uint64_t count, int sample_bytes, int byte_step = 257)
{
    if (sample_bytes == 2)
        return in.array<std::uint16_t>(count);
    const ByteView bytes = in.bytes(count);
    Table values(count);
    std::transform(bytes.begin(), bytes.end(), values.begin(), [&](int value) { return value * byte_step; });
    return values;
}

std::vector<Table> read_tables(ByteReader& in, int channels, std::size_t entries, int sample_bytes, int byte_step = 257)
{
    // Interpolation needs a first and a last entry, so shorter tables are refused before anything
    // is read.
    require(entries >= 2, icBadTag);
    std::vector<Table> tables;
    for (int channel = 0; channel < channels; ++channel)
        tables.push_back(read_values(in, entries, sample_bytes, byte_step));
    return tables;
}

void read_grid(ByteReader& in, const GridHeader& header, LutTag& lut)
{
    // Callers have checked that there is at least one input, so min_element has something to point
    // at. A single point per input would leave no interval to interpolate in.
    require(*std::min_element(header.points.begin(), header.points.end()) >= 2, icBadTag);
    lut.grid_points = header.points;
    lut.grid = read_values(in, grid_size(header.points, lut.outputs), header.sample_bytes);
}

/// A matrix has a meaning only for three channels.
std::optional<AffineMatrix> read_matrix(ByteReader& in, int channels, bool has_offsets)
{
    AffineMatrix matrix{};
    for (auto& row : matrix) {
        for (float& factor : std::span(row).first(3))
            factor = static_cast<float>(in.i32()) / kFixedOne;
    }
    // The offsets follow all nine factors in the tag, hence a second pass. They are not divided by
    // kFixedOne: a stored 1.0 stays 65536, which is in the units of 16-bit samples.
    for (auto& row : matrix)
        row[3] = has_offsets ? static_cast<float>(in.i32()) : 0;
    // Decided after reading, so that the reader stands behind the matrix even when it is dropped.
    if (channels != 3 || matrix == kIdentity)
        return std::nullopt;
    return matrix;
}

void read_table_lut(ByteReader& in, icSignature in_space, icSignature out_space, LutTag& lut)
{
    const int sample_bytes = lut.type == 'mft1' ? 1 : 2;
    const GridHeader grid{std::vector<int>(lut.inputs, in.u8()), sample_bytes};
    in.skip(1);
    lut.matrix = read_matrix(in, lut.inputs, false);
    // The 16-bit form alone stores its entry counts, the one for the inputs first, so these two
    // lines must keep their order.
    const std::size_t input_entries = sample_bytes == 1 ? kLut8Entries : in.u16();
    const std::size_t output_entries = sample_bytes == 1 ? kLut8Entries : in.u16();

    lut.middle = read_tables(in, lut.inputs, input_entries, sample_bytes);
    // The last of the 256 entries belongs to byte 255, whose 16-bit value depends on how in_space
    // encodes bytes. The entries themselves were widened by the default 257.
    if (sample_bytes == 1)
        lut.middle_top = 255 * byte_step(in_space);
    read_grid(in, grid, lut);
    lut.last = read_tables(in, lut.outputs, output_entries, sample_bytes, byte_step(out_space));
}

// The reader is taken by value, so seeking here leaves the caller's position alone. Offset 0 gives
// an empty vector, which means an absent stage.
std::vector<Table> read_curves(ByteReader in, std::uint32_t offset, int channels)
{
    std::vector<Table> tables;
    in.seek(offset);
    for (int channel = 0; offset != 0 && channel < channels; ++channel) {
        // The first curve starts exactly at the offset; the step to the next one is needed just
        // between curves.
        if (channel > 0)
            skip_to_next_curve(in);
        tables.push_back(read_tone_curve(in).sampled16(kSampledCurveSize));
    }
    return tables;
}

// Staged tags have L* 100 at 65535, the library at 65280; the same ratio holds for a* and b*.
constexpr double kLabStretch = static_cast<double>(kFullScale) / kLabWhite;

// Makes a curve that accepts the library's Lab values although the stored one expects staged
// values. Entry i takes the old curve at i / (size - 1) * 257/256: for a linear curve, entry 128
// of 257 reads position 0.50195 and gives about 32895.
Table lutLabInputCurve(const Table& curve)
{
    // With 257 entries, L* 100 falls on one of them.
    Table stretched(std::max<std::size_t>(curve.size(), 257));
    for (std::size_t i = 0; i < stretched.size(); ++i) {
        // Without the limit the last entry would ask for position 1.0039, past the end of the
        // curve.
        const double x =
            std::min(1.0, static_cast<double>(i) / static_cast<double>(stretched.size() - 1) * kLabStretch);
        stretched[i] = numerics::round_to_u16(interpolate(curve, x * static_cast<double>(curve.size() - 1)));
    }
    return stretched;
}

// The opposite direction works on the results, not the positions: 65535 becomes 65280, and 32896
// becomes 32768.
Table lutLabOutputCurve(const Table& curve)
{
    Table shrunk;
    for (const std::uint16_t value : curve)
        shrunk.push_back(numerics::round_to_u16(value / kLabStretch));
    return shrunk;
}

void adapt_to_lab(std::vector<Table>& curves, int channels, Table (*adapt)(const Table&))
{
    // An absent stage must be rescaled too, so it first becomes one linear table per channel.
    // Curves that were read already have this count and are not changed by the resize.
    curves.resize(channels, identity_table(2));
    std::transform(curves.begin(), curves.end(), curves.begin(), adapt);
}

void read_staged_lut(ByteReader& in, icSignature in_space, icSignature out_space, LutTag& lut)
{
    in.skip(2);
    // Braces evaluate from left to right, so the offsets are read in the order in which
    // StageOffsets declares them.
    const StageOffsets offsets{in.u32(), in.u32(), in.u32(), in.u32(), in.u32()};
    const bool a_to_b = lut.type == 'mAB ';
    // The M curves and the matrix lie on the same side of the grid as the B curves. An 'mAB ' tag
    // with 4 inputs and 3 outputs therefore has 3 of each.
    const int b_channels = a_to_b ? lut.outputs : lut.inputs;

    lut.first = read_curves(in, a_to_b ? offsets.a_curves : offsets.b_curves, lut.inputs);
    lut.middle = read_curves(in, offsets.m_curves, b_channels);
    lut.last = read_curves(in, a_to_b ? offsets.b_curves : offsets.a_curves, lut.outputs);
    if (offsets.matrix != 0) {
        in.seek(offsets.matrix);
        lut.matrix = read_matrix(in, b_channels, true);
    }
    if (offsets.grid != 0) {
        in.seek(offsets.grid);
        read_grid(in, read_grid_header(in, lut.inputs), lut);
    } else {
        // Nothing but the grid can change the number of channels.
        require(lut.inputs == lut.outputs, icBadTag);
    }

    // The Lab side is the input of an 'mBA ' tag and the output of an 'mAB ' tag, so at most one
    // of these two steps applies.
    if (!a_to_b && in_space == 'Lab ')
        adapt_to_lab(lut.first, lut.inputs, lutLabInputCurve);
    if (a_to_b && out_space == 'Lab ')
        adapt_to_lab(lut.last, lut.outputs, lutLabOutputCurve);
}

void write_values(ByteWriter& out, const Table& values, int sample_bytes, int byte_step = 257)
{
    for (const std::uint16_t value : values)
        sample_bytes == 1 ? out.u8(value / byte_step) : out.u16(value);
}

} // namespace

std::uint64_t grid_size(std::span<const int> points, int outputs)
{
    std::uint64_t size = outputs;
    for (const int count : points) {
        // Checking after each factor keeps the product far from 64-bit overflow. With 33 points, 4
        // inputs and 3 outputs it reaches 3557763; with 255 points it passes INT32_MAX at the
        // fourth input and throws.
        size *= count;
        require(size <= INT32_MAX, icBadTag);
    }
    return size;
}

GridHeader read_grid_header(ByteReader& in, int inputs)
{
    require(is_channel_count(inputs), icBadTag);
    // The field has a fixed length of kMaxChannels bytes, and those beyond the inputs are skipped
    // with it.
    const ByteView points = in.bytes(kMaxChannels).first(inputs);
    const GridHeader header{{points.begin(), points.end()}, in.u8()};
    require(header.sample_bytes == 1 || header.sample_bytes == 2, icBadTag);
    in.skip(3);
    return header;
}

LutTag read_lut_tag(ByteView tag, icSignature in_space, icSignature out_space)
{
    ByteReader in = tag_reader(tag);
    LutTag lut{.type = in.u32()};
    in.skip(4);
    lut.inputs = in.u8();
    lut.outputs = in.u8();
    // Both parsers size their vectors by these counts, so the check must come before either of
    // them runs.
    require(is_channel_count(lut.inputs) && is_channel_count(lut.outputs), icBadTag);
    (is_table_lut_type(lut.type) ? read_table_lut : read_staged_lut)(in, in_space, out_space, lut);
    return lut;
}

LutTag blank_lut16(int inputs, int input_entries, int grid_points, int outputs, int output_entries)
{
    const auto linear_tables = [](int channels, int entries) {
        require(is_channel_count(channels) && entries >= 0 && entries <= kMaxTableEntries, icBadTransform);
        return std::vector<Table>(channels, identity_table(std::max(entries, 2)));
    };
    require(grid_points >= 2 && grid_points <= kMaxGridPoints, icBadTransform);
    LutTag lut{.type = 'mft2', .inputs = inputs, .outputs = outputs};
    // linear_tables also checks the channel counts, so it has to run before they size the grid.
    // Entry counts of 0 and 1 both give two entries.
    lut.middle = linear_tables(inputs, input_entries);
    lut.last = linear_tables(outputs, output_entries);
    lut.grid_points.assign(inputs, grid_points);
    lut.grid.resize(grid_size(lut.grid_points, outputs));
    return lut;
}

// The table must have grid points, middle and last tables, since the first of each is written as
// the count for all. Inputs with differing grid points cannot be expressed in this form.
Bytes write_lut_tag(const LutTag& lut, icSignature out_space)
{
    const int sample_bytes = lut.type == 'mft1' ? 1 : 2;
    ByteWriter out(std::endian::big);
    out.u32(lut.type).u32(0).u8(lut.inputs).u8(lut.outputs).u8(lut.grid_points.front()).u8(0);
    for (const auto& row : lut.matrix.value_or(kIdentity)) {
        // The limit matters for a stored 0x7fffffff: as a float it rounds up to 2147483648, which
        // no longer fits when it is written back.
        for (const float factor : std::span(row).first(3))
            out.i32(static_cast<std::int32_t>(std::min<double>(factor * kFixedOne, INT32_MAX)));
    }
    if (sample_bytes == 2)
        out.u16(lut.middle.front().size()).u16(lut.last.front().size());
    for (const Table& table : lut.middle)
        write_values(out, table, sample_bytes);
    write_values(out, lut.grid, sample_bytes);
    // Output tables are narrowed by the step they were widened with, input tables and grid by the
    // default.
    for (const Table& table : lut.last)
        write_values(out, table, sample_bytes, byte_step(out_space));
    return out.zeros(kStoredLutPadding - sample_bytes).take();
}

} // namespace ov::profilekit
