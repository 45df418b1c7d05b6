#include "gateways/stylus7600/weave.h"

namespace ov::stylus7600 {
namespace {

// Neighbouring rows and columns are printed as far apart in time as can be, so that the ink has dried.
constexpr int kPhasesOf4[] = {3, 1, 2, 0};
constexpr int kPhasesOf8[] = {7, 3, 5, 1, 6, 4, 0, 2};
constexpr int kColumnsOf8[] = {0, 4, 2, 6, 1, 3, 7, 5};
constexpr int kColumnsOf4[] = {0, 2, 1, 3};

int floor_mod(int value, int modulus)
{
    return (value % modulus + modulus) % modulus;
}

int round_up(int value, int multiple)
{
    return value + floor_mod(-value, multiple);
}

int phase_of_pass(int pass, int pitch)
{
    return (pitch == 8 ? kPhasesOf8 : kPhasesOf4)[floor_mod(pass, pitch)];
}

int column_of_turn(int turn, int passes)
{
    turn = floor_mod(turn, passes);
    if (passes <= 2)
        return turn;
    return (passes == 8 ? kColumnsOf8 : kColumnsOf4)[turn];
}

/// Always the same numbers, so that a job always gives the same bytes.
class FeatherRandom {
public:
    static constexpr int kLargest = 32767;

    int next()
    {
        state_ = state_ * 214013 + 2531011;
        return static_cast<int>(state_ >> 16) & kLargest;
    }

private:
    std::uint32_t state_ = 1;
};

} // namespace

WeaveGeometry::WeaveGeometry(int nozzles, int pitch, int passes)
    : pitch(pitch), passes(passes), feather(nozzles - nozzles / ((pitch + 1) * passes) * pitch * passes),
      used(nozzles - feather), step(used / passes / pitch * pitch)
{
}

int WeaveGeometry::lead_in() const
{
    int rows = 0;
    for (int pass = 0; pass < pitch * passes; ++pass)
        rows += floor_mod(phase_of_pass(pass + 1, pitch) - phase_of_pass(pass, pitch), pitch);
    return round_up(rows, pitch);
}

int WeaveGeometry::row_of_pass(int pass) const
{
    return pass * step - pitch + phase_of_pass(pass, pitch);
}

Weave::Weave(const WeaveGeometry& geometry, const WeaveExtent& extent, std::size_t row_bytes, int bits_per_dot)
    : geometry_(geometry), extent_(extent), passes_of_phase_(static_cast<std::size_t>(geometry.pitch)),
      pass_(extent.first_row / geometry.step - 1)
{
    while (geometry_.row_of_pass(pass_) < extent_.first_row)
        ++pass_;
    make_feather(row_bytes, bits_per_dot);
}

// From row to row of the feather, the upper nozzles take over more of the dots.
void Weave::make_feather(std::size_t row_bytes, int bits_per_dot)
{
    const unsigned dot = (1u << bits_per_dot) - 1;
    FeatherRandom random;
    for (int row = 0; row < geometry_.feather; ++row) {
        const int threshold = (row + 1) * FeatherRandom::kLargest / (geometry_.feather + 1);
        FeatherRow& shares = feather_.emplace_back();
        while (shares.upper.size() < row_bytes) {
            unsigned upper = 0;
            for (int bit = 0; bit < 8; bit += bits_per_dot)
                upper = upper << bits_per_dot | (random.next() < threshold ? dot : 0);
            shares.upper.push_back(static_cast<std::uint8_t>(upper));
            shares.lower.push_back(static_cast<std::uint8_t>(~upper));
        }
    }
}

std::optional<escp::Pass> Weave::next_pass()
{
    const int pitch = geometry_.pitch;
    const int top_row = geometry_.row_of_pass(pass_) - (geometry_.used - 1) * pitch;
    if (top_row > extent_.last_row || extent_.last_row < extent_.first_row)
        return std::nullopt;

    const int phase = phase_of_pass(pass_, pitch);
    const int earlier_passes = passes_of_phase_[static_cast<std::size_t>(phase)]++;
    const int head_row = choose_head_row(top_row);
    escp::Pass pass{.feed = head_row - extent_.head_row,
                    .column = column_of_turn(earlier_passes - 1 - phase, geometry_.passes),
                    .top_row = top_row - extent_.first_row};

    // Where the head is not where the pattern has it, other nozzles take the pattern's rows, and the rest stay idle.
    const int end_row = std::min(top_row + (geometry_.used + geometry_.feather) * pitch, extent_.last_row + 1);
    for (int row = head_row; row < end_row; row += pitch) {
        if (row < top_row)
            pass.nozzles.push_back({.row = escp::Pass::kIdle});
        else
            pass.nozzles.push_back({.row = row - extent_.first_row,
                                    .share = share_of((row - top_row) / pitch, earlier_passes >= geometry_.passes)});
    }
    extent_.head_row = head_row;
    ++pass_;
    return pass;
}

int Weave::choose_head_row(int top_row) const
{
    const int pitch = geometry_.pitch;
    int head_row = top_row;
    // Near the bottom the head holds back, so that the printer keeps its grip on the paper.
    const int reach = geometry_.row_of_pass(pass_) + extent_.bottom_reserve;
    if (reach > extent_.page_bottom)
        head_row -= round_up(reach - extent_.last_row, pitch);
    // It never goes back: it takes the next row of the same phase.
    if (head_row < extent_.head_row)
        head_row += round_up(extent_.head_row - head_row, pitch);
    return head_row;
}

ByteView Weave::share_of(int nozzle, bool follows_a_pass) const
{
    if (nozzle >= geometry_.used)
        return feather_[static_cast<std::size_t>(nozzle - geometry_.used)].lower;
    if (nozzle < geometry_.feather && follows_a_pass)
        return feather_[static_cast<std::size_t>(nozzle)].upper;
    return {};
}

} // namespace ov::stylus7600
