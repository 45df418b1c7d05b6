/*
 * Screens ink rows by comparing them with cuts prepared in advance. The constructor turns each
 * distinct plane rule into a table of cuts, laid out in the order in which the kernels read it.
 * Row::load() deals an ink row into lanes, and halftone_row() may then be called for any number of
 * dot rows. For each plane and phase, halftone_plane() picks the tile row's cuts and the lanes,
 * and a kernel packs the bytes. The layouts in make_cuts(), the lanes and the kernels must change
 * together.
 */
#include "gateways/ink/screen/screen.h"

#include "platform/parallel.h"
#include "platform/simd.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace ov::ink {

namespace {

/// The kernels make this many bytes at a time: the width of the widest vector.
constexpr int kBlockBytes = 64;
// Reached with 1-bit dots; with 2-bit dots only the first four lanes are set and read.
constexpr int kMaxDotsPerByte = 8;

// Rounds up: 1001 dots in groups of 8 take 126 bytes.
std::size_t divide_up(std::size_t count, std::size_t group)
{
    return (count + group - 1) / group;
}

/// For each dot of a byte, its lane.
using LaneValues = std::array<const std::uint16_t*, kMaxDotsPerByte>;

struct KernelInput {
    LaneValues lanes;
    /// Across the tile once.
    std::span<const std::int16_t> cuts;
};

/// Values and cuts alike moved down by half their range, from 0 to 65535 to -32768 to 32767, so that a signed
/// comparison, which vector units make in one step, orders them as the unsigned values.
constexpr std::int16_t biased(std::uint16_t value)
{
    return static_cast<std::int16_t>(value ^ 0x8000);
}

/// Sixteen dots at once, each in a lane of its own, whose sum of comparisons is that dot's code.
constexpr int kVectorDots = 16;
using DotValues = std::int16_t __attribute__((vector_size(kVectorDots * sizeof(std::int16_t))));
using DotBytes = std::uint8_t __attribute__((vector_size(kVectorDots * sizeof(std::int16_t))));

// Makes 64 bytes, one from each index of the lanes, and so reads 64 values from every lane in use
// even where fewer bytes are wanted.
template <int Bits>
[[gnu::always_inline]] inline void screen_block(const LaneValues& lanes, std::size_t start, const std::int16_t* cuts,
                                                std::uint8_t* __restrict out)
{
    constexpr int kSizes = (1 << Bits) - 1;
    const DotValues bias = DotValues{} + biased(0);
    for (int i = 0; i < kBlockBytes; i += kVectorDots) {
        // The codes are summed in 16-bit lanes, where the comparisons leave their answers (-1 for true), and only
        // the finished bytes are narrowed.
        DotValues byte{};
#pragma GCC unroll 8
        for (int dot = 0; dot < 8 / Bits; ++dot) {
            // Earlier dots move up, so the first one ends in the highest bits. A 2-bit code of 2
            // followed by three empty dots gives 2 << 6 = 0x80.
            byte <<= Bits;
            DotValues value;
            std::memcpy(&value, &lanes[dot][start + i], sizeof value);
            value ^= bias;
#pragma GCC unroll 3
            for (int size = 0; size < kSizes; ++size) {
                DotValues cut;
                std::memcpy(&cut, &cuts[(dot * kSizes + size) * kBlockBytes + i], sizeof cut);
                // Subtracting -1 adds one for each cut exceeded: the value 250 against cuts of
                // 100, 200 and 300 gets code 2. The code never outgrows its bits, so it cannot
                // carry into the dot before it.
                byte -= value > cut;
            }
        }
        const auto halves = (DotBytes)byte; // the same bits
        const auto low_bytes =
            __builtin_shufflevector(halves, halves, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30);
        // Each 16-bit lane holds a finished byte in its lower half, which on a little-endian
        // machine is the even-numbered one.
        std::memcpy(&out[i], &low_bytes, sizeof low_bytes);
    }
}

template <int Bits>
[[gnu::always_inline]] inline void screen_blocks(const KernelInput& input, ByteSpan out)
{
    // Must equal what make_cuts() writes for one block, or the cuts drift out of step with the
    // dots.
    constexpr std::size_t kCutsPerBlock = 8 / Bits * ((1 << Bits) - 1) * kBlockBytes;
    const LaneValues lanes = input.lanes;
    std::uint8_t last_block[kBlockBytes];
    for (std::size_t start = 0, cut = 0; start < out.size(); start += kBlockBytes) {
        const bool is_whole = start + kBlockBytes <= out.size();
        // A plane need not end on a block, so the last one may be made aside and only its wanted
        // part copied, which keeps the write inside `out`.
        screen_block<Bits>(lanes, start, &input.cuts[cut], is_whole ? &out[start] : last_block);
        if (!is_whole)
            std::copy_n(last_block, out.size() - start, &out[start]);
        cut += kCutsPerBlock;
        // The tile starts again here. The test for equality works because `cuts` holds a whole
        // number of blocks.
        if (cut == input.cuts.size())
            cut = 0;
    }
}

OV_VECTORIZED void screen_one_bit(const KernelInput& input, ByteSpan out)
{
    screen_blocks<1>(input, out);
}

OV_VECTORIZED void screen_two_bits(const KernelInput& input, ByteSpan out)
{
    screen_blocks<2>(input, out);
}

// Goes through all values without an early exit, a loop that suits vector instructions.
OV_VECTORIZED bool has_ink(std::span<const std::uint16_t> values)
{
    std::uint16_t any = 0;
    for (const std::uint16_t value : values)
        any |= value;
    return any != 0;
}

} // namespace

// dots_per_byte() reads bits_per_dot_, which therefore has to stay declared ahead of the members
// computed with it. Two dot sizes also take 2 bits; their third cut is 65535 and is never
// exceeded. A block of 1-bit dots in one phase spans 512 columns, so a tile of 1024 has 2 blocks,
// and a narrower tile still gets one.
Screen::Screen(const ScreenDesign& design, const DotMap& map, int interleave)
    : bits_per_dot_(design.planes.front().rule.dot_sizes == 1 ? 1 : 2), interleave_(interleave),
      dots_per_row_(map.dots()), plane_bytes_(divide_up(dots_per_row_, interleave * dots_per_byte())),
      tile_rows_(design.tile_rows()),
      tile_blocks_(std::max(design.tile_columns() / (interleave * dots_per_byte() * kBlockBytes), 1)),
      lanes_(map, interleave * dots_per_byte())
{
    std::vector<PlaneScreen> distinct;
    for (const PlaneScreen& plane : design.planes) {
        const auto alike = std::find_if(distinct.begin(), distinct.end(), [&](const PlaneScreen& other) {
            return other.rule == plane.rule && other.column_shift == plane.column_shift;
        });
        // If no plane is alike, this index is the place that the new entry takes just below. The
        // row shift stays with the plane, as it only selects a row of the table.
        planes_.push_back({static_cast<std::size_t>(alike - distinct.begin()), plane.row_shift});
        if (alike == distinct.end())
            distinct.push_back(plane);
    }
    cuts_.resize(distinct.size());
    // The table is sized beforehand, so each task writes to an element of its own.
    parallel_for(cuts_.size(), 1, [&](std::size_t i, std::size_t) { cuts_[i] = make_cuts(design, distinct[i]); });
}

std::size_t Screen::cuts_per_phase() const
{
    return tile_blocks_ * dots_per_byte() * dot_sizes() * kBlockBytes;
}

std::vector<std::int16_t> Screen::make_cuts(const ScreenDesign& design, const PlaneScreen& plane) const
{
    const int top = design.array->top;
    // Finding a cut takes 16 trials of the rule, so it is done once for each threshold rather than
    // for each position of the tile.
    PlanarRow cut_of_threshold(dot_sizes(), top + 1);
    for (int size = 0; size < dot_sizes(); ++size)
        for (int threshold = 0; threshold <= top; ++threshold)
            cut_of_threshold[size][threshold] = plane.rule.last_value_below(size + 1, threshold, top);

    std::vector<std::int16_t> cuts(tile_rows_ * interleave_ * cuts_per_phase());
    std::int16_t* out = cuts.data();
    // Writes 64 cuts for each dot size and moves `out` on, so the loops below must run in the
    // kernels' reading order. With 1-bit dots and 2 phases, dot 3 of phase 1 starts at column 3 *
    // 2 + 1 = 7 past the shift, and its bytes are 16 columns apart.
    const auto add_lane = [&](int row, int first_column) {
        for (int byte = 0; byte < kBlockBytes; ++byte) {
            const int threshold = design.threshold(row, first_column + byte * dots_per_byte() * interleave_);
            for (int size = 0; size < dot_sizes(); ++size)
                out[size * kBlockBytes + byte] = biased(cut_of_threshold[size][threshold]);
        }
        out += dot_sizes() * kBlockBytes;
    };
    for (int row = 0; row < tile_rows_; ++row)
        for (int phase = 0; phase < interleave_; ++phase)
            for (int block = 0; block < tile_blocks_; ++block)
                for (int dot = 0; dot < dots_per_byte(); ++dot)
                    add_lane(row,
                             plane.column_shift + (block * kBlockBytes * dots_per_byte() + dot) * interleave_ + phase);
    return cuts;
}

Screen::Row::Row(const Screen& screen) : screen_(screen), has_ink_(screen.planes())
{
    // Rounded up to whole blocks because the kernels read whole ones: 126 bytes need 128 places.
    // Places outside the image keep their initial zeros, which exceed no cut and so give no dots.
    const std::size_t whole_blocks = divide_up(screen.plane_bytes_, kBlockBytes) * kBlockBytes;
    dealt_.assign(screen.planes(), PlanarRow(screen.lanes_.distinct(), whole_blocks));
}

void Screen::Row::load(const PlanarRow& inks)
{
    for (int plane = 0; plane < screen_.planes(); ++plane) {
        has_ink_[plane] = has_ink(inks[plane]);
        // An empty plane keeps the values of an earlier row, which halftone_plane() does not read
        // while the flag is false.
        if (has_ink_[plane])
            screen_.lanes_.deal(inks[plane], dealt_[plane]);
    }
}

void Screen::Row::halftone_row(int number, ByteSpan out) const
{
    for (int phase = 0; phase < screen_.interleave_; ++phase) {
        for (int plane = 0; plane < screen_.planes(); ++plane) {
            halftone_plane(number, plane, phase, out.first(screen_.plane_bytes_));
            out = out.subspan(screen_.plane_bytes_);
        }
    }
}

void Screen::Row::halftone_plane(int number, int plane, int phase, ByteSpan out) const
{
    if (!has_ink_[plane])
        return std::fill(out.begin(), out.end(), std::uint8_t{0});

    const int phases = screen_.interleave_;
    const std::size_t cuts_per_phase = screen_.cuts_per_phase();
    const auto [cut_table, row_shift] = screen_.planes_[plane];
    // Table rows are ordered by tile row, then phase. With 4 tile rows and 2 phases, row 5 at
    // shift 1 is tile row 2, so phase 1 starts at 2 * 2 + 1 = 5 times the cuts of a phase. The sum
    // must not be negative, or the remainder would be too.
    const std::size_t first_cut = ((number + row_shift) % screen_.tile_rows_ * phases + phase) * cuts_per_phase;
    KernelInput input{.cuts = std::span(screen_.cuts_[cut_table]).subspan(first_cut, cuts_per_phase)};
    for (int dot = 0; dot < screen_.dots_per_byte(); ++dot)
        input.lanes[dot] = dealt_[plane][screen_.lanes_.plane_of(dot * phases + phase)].data();
    const auto kernel = screen_.bits_per_dot_ == 1 ? screen_one_bit : screen_two_bits;
    kernel(input, out);
}

} // namespace ov::ink
