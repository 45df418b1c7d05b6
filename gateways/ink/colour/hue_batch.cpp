/*
 * Finds the hue of each pixel in a batch, replaces part of its gray with black, and corrects its
 * colours by the weights of its hue step. `find_hues` has to run first, because the other two read
 * the arrays that it fills. They change only the amounts, so the hue stays that of the colour as
 * it came in. Each loop covers the whole batch, and choices are mostly made by arithmetic or by
 * vector masks.
 */
#include "gateways/ink/colour/hue_batch.h"

#include "platform/simd.h"

#include <algorithm>
#include <cstring>

namespace ov::ink {

namespace {

constexpr std::size_t kPixels = HueBatch::kPixels;
constexpr int kStepsPerSector = kHueSteps / SectorCount;

using Amounts = HueBatch::Array<int>;

// Vectors of eight, which no call takes or gives, so the way processors without AVX would pass them does not matter.
#pragma GCC diagnostic ignored "-Wpsabi"

constexpr int kLanes = 8;
using Floats = float __attribute__((vector_size(kLanes * sizeof(float))));
using Ints = std::int32_t __attribute__((vector_size(kLanes * sizeof(std::int32_t))));
// The batch must split into whole vectors, and `weight_at` finds the weights of all hue steps in
// exactly three.
static_assert(kPixels % kLanes == 0 && kHueSteps == 3 * kLanes);

[[gnu::always_inline]] inline Ints ints_at(const int* values)
{
    Ints ints;
    // A copy needs no alignment, whereas reading through a pointer to the vector type would
    // require that of the whole vector.
    std::memcpy(&ints, values, sizeof ints);
    return ints;
}

[[gnu::always_inline]] inline Floats floats_at(const float* values)
{
    Floats floats;
    std::memcpy(&floats, values, sizeof floats);
    return floats;
}

/// The values at eight indices below kLanes.
[[gnu::always_inline]] inline Floats permuted(Floats values, Ints index)
{
#if defined(__clang__)
    // Clang has no permutation by variable indices; its builds choose no vector code at run time either.
    Floats out;
    for (int lane = 0; lane < kLanes; ++lane)
        out[lane] = values[index[lane]];
    return out;
#else
    return __builtin_shuffle(values, index);
#endif
}

/// The weights of eight hue steps, each below kHueSteps.
[[gnu::always_inline]] inline Floats weight_at(const std::array<float, kHueSteps>& by_step, Ints step)
{
    // The low three bits give the lane and the comparisons below give the vector. Step 13 is lane
    // 5 of the second vector, which is entry 13.
    const Ints within = step & (kLanes - 1);
    const Floats first = permuted(floats_at(&by_step[0]), within);
    const Floats second = permuted(floats_at(&by_step[kLanes]), within);
    const Floats third = permuted(floats_at(&by_step[2 * kLanes]), within);
    return step < kLanes ? first : step < 2 * kLanes ? second : third;
}

/// A choice written as arithmetic, which the compiler does not turn into a branch.
int choose(bool condition, int if_true, int if_false)
{
    // The mask is all ones if the condition holds, which turns `if_false` into `if_true`, and
    // otherwise zero, which leaves it. Both values are worked out beforehand in either case.
    return if_false ^ ((if_true ^ if_false) & -static_cast<int>(condition));
}

/// Of equal colours cyan comes first, then yellow.
int colour_with(int amount, int cyan, int yellow)
{
    return choose(cyan == amount, Cyan, choose(yellow == amount, Yellow, Magenta));
}

/// Each primary has two sectors; in the first, the colour that follows it is the smallest.
int sector_of(int largest, int smallest)
{
    // Relies on cyan, magenta and yellow being numbered 0, 1 and 2. With yellow largest, cyan as
    // the smallest gives sector 0, red to yellow, and magenta as the smallest gives sector 1,
    // yellow to green.
    const int following = choose(largest == Yellow, Cyan, largest + 1);
    return 2 * following + (smallest != following);
}

/// The whole steps in `part` of `range`. Vectors compare where they cannot divide.
int steps_in(int part, int range)
{
    // For a part of 60 in a range of 100, 240 reaches 100 and 200 but not 300, so the result is 2.
    // A range of 0 passes all four comparisons and gives 4, which `find_hues` has to override.
    const int scaled = kStepsPerSector * part;
    return (scaled >= range) + (scaled >= 2 * range) + (scaled >= 3 * range) + (scaled >= 4 * range);
}

/// 0 of nothing.
float share_of(int part, int whole)
{
    // The division is carried out for every pixel, so a whole of 0 is replaced by 1. The part is
    // then 0 as well, and so is the share.
    return static_cast<float>(part) / static_cast<float>(choose(whole == 0, 1, whole));
}

/// Between the neutral amounts and those of a saturated colour, which it replaces.
OV_VECTORIZED void between_by_saturation(const HueBatch& batch, const Amounts& neutral, Amounts& saturated)
{
    for (std::size_t i = 0; i < kPixels; ++i)
        saturated[i] = between(neutral[i], saturated[i], batch.saturation[i]);
}

// What each colour loses at each pixel, depending on whether it is the smallest, the middle or the
// largest. The middle's loss runs from `middle_start` to `largest`. These are references, and one
// array may serve for all three.
struct Losses {
    const Amounts& smallest;
    const Amounts& middle_start;
    const Amounts& largest;
};

OV_VECTORIZED void remove_colour(HueBatch& batch, int colour, Losses losses)
{
    Amounts left;
    for (std::size_t i = 0; i < kPixels; ++i) {
        const int amount = batch.amounts[colour][i];
        // With a start of 1000, a largest loss of 3000 and a fraction of 0.25, the middle colour
        // loses 1500.
        const int of_middle = between(losses.middle_start[i], losses.largest[i], batch.fraction[i]);
        // The smallest is told by its ink and not by its amount, so only one colour counts as such
        // in a tie. Two colours that share the peak both take the largest's loss. In a gray the
        // saturation is 0, which has already made all the losses neutral.
        const int loss = choose(batch.smallest[i] == colour, losses.smallest[i],
                                choose(amount == batch.peak[i], losses.largest[i], of_middle));
        left[i] = std::max(amount - loss, 0);
    }
    batch.amounts[colour] = left;
}

} // namespace

// All amounts of the three colours, up to the end of the batch, must lie between 0 and full ink,
// because the gray found here later serves as a table index.
OV_VECTORIZED void find_hues(HueBatch& batch, HueBorders borders)
{
    const bool ascending = borders == HueBorders::Ascending;
    for (std::size_t i = 0; i < kPixels; ++i) {
        const int cyan = batch.amounts[Cyan][i];
        const int magenta = batch.amounts[Magenta][i];
        const int yellow = batch.amounts[Yellow][i];
        const int peak = std::max(std::max(cyan, magenta), yellow);
        const int gray = std::min(std::min(cyan, magenta), yellow);
        const int range = peak - gray;
        // The sum without the peak and one gray is the middle colour; the second gray is taken off
        // to measure from there. For 200, 120 and 40 this is 360 - 200 - 80 = 80, in a range of
        // 160.
        const int middle_above_gray = cyan + magenta + yellow - peak - 2 * gray;

        const int smallest = colour_with(gray, cyan, yellow);
        const int sector = sector_of(colour_with(peak, cyan, yellow), smallest);
        const int from_primary = steps_in(middle_above_gray, range);
        const int from_secondary = steps_in(range - middle_above_gray, range);
        // In odd sectors the hue moves from primary to secondary, so steps count from the primary;
        // even sectors run the other way. Cyan 200, magenta 120 and yellow 40 lie in sector 3,
        // exactly between two wedges: ascending gives step 12 + 2 = 14, descending 12 + 3 - 2 =
        // 13.
        const int on_the_rise = choose(ascending, from_primary, kStepsPerSector - 1 - from_secondary);
        const int step = sector * kStepsPerSector + choose(sector & 1, on_the_rise, from_secondary);

        batch.gray[i] = gray;
        batch.peak[i] = peak;
        batch.smallest[i] = smallest;
        batch.sector[i] = sector;
        // A gray has no hue, and `steps_in` cannot place it, so it is given step 0.
        batch.step[i] = choose((range == 0) | (step == kHueSteps), 0, step);
        batch.fraction[i] = share_of(middle_above_gray, range);
        // Measured against the room above the gray, so it is 1 whenever the largest is at full ink
        // and the gray is not.
        batch.saturation[i] = share_of(range, kFullInk - gray);
    }
}

// Keeps the address of the table, which must stay in place as long as the lookup is used.
GrayReplacement::Lookup::Lookup(const Table& table) : table(&table), entries(Entries::Looked)
{
    // The shortcuts hold only for a table with an entry for each amount; an empty one would pass
    // both tests.
    if (table.size() != kFullInk + 1)
        return;
    std::size_t index = 0;
    if (std::all_of(table.begin(), table.end(), [](std::uint16_t entry) { return entry == 0; }))
        entries = Entries::Nothing;
    else if (std::all_of(table.begin(), table.end(), [&](std::uint16_t entry) { return entry == index++; }))
        entries = Entries::Index;
}

// The lookups point into `tables_`, not into the parameter, so `tables_` has to be declared before
// them in the class.
GrayReplacement::GrayReplacement(BlackRemoval tables)
    : tables_(std::move(tables)), removal_(tables_.removal), black_(tables_.black)
{
    if (const std::optional<SaturatedRemoval>& saturated = tables_.saturated) {
        saturated_.emplace(
            std::array{Lookup(saturated->from_largest), Lookup(saturated->from_smallest), Lookup(saturated->black)});
        // The tables are compared in full once here, which lets `apply` skip the blending for each
        // batch.
        smallest_as_neutral_ = saturated->from_smallest == tables_.removal;
        black_as_neutral_ = saturated->black == tables_.black;
    }
}

const Amounts& GrayReplacement::look_up(const Lookup& lookup, const Amounts& indices, Amounts& room)
{
    if (lookup.entries == Entries::Index)
        return indices;
    if (lookup.entries == Entries::Nothing)
        room.fill(0);
    else
        for (std::size_t i = 0; i < kPixels; ++i)
            room[i] = (*lookup.table)[indices[i]];
    return room;
}

const Amounts& GrayReplacement::by_saturation(const HueBatch& batch, const Amounts& neutral, const Lookup& saturated,
                                              bool same_as_neutral, Amounts& room)
{
    // Between a value and itself lies only that value.
    if (same_as_neutral)
        return neutral;
    // A table that gives its index returns the batch's own gray. That must not be overwritten, so
    // it is copied before the blending works in place.
    if (&look_up(saturated, batch.gray, room) != &room)
        room = batch.gray;
    between_by_saturation(batch, neutral, room);
    return room;
}

void GrayReplacement::apply(HueBatch& batch) const
{
    // The amounts are copied only where a step changes them.
    Amounts neutral_room;
    Amounts black_room;
    const Amounts& neutral = look_up(removal_, batch.gray, neutral_room);
    // Copying the neutral black into the batch frees `black_room` for the saturated black at the
    // end.
    batch.amounts[Black] = look_up(black_, batch.gray, black_room);
    if (!saturated_) {
        for (const Ink colour : {Cyan, Magenta, Yellow})
            remove_colour(batch, colour, {neutral, neutral, neutral});
        return;
    }
    const auto& [from_largest, from_smallest, black] = *saturated_;
    Amounts smallest_room;
    Amounts largest_room;
    const Amounts& smallest = by_saturation(batch, neutral, from_smallest, smallest_as_neutral_, smallest_room);
    const Amounts& largest = by_saturation(batch, neutral, from_largest, false, largest_room);
    // This decides what a middle colour loses when it is hardly above the smallest: the same as
    // the smallest, or the neutral loss.
    const Amounts& middle_start = tables_.middle == BlackRemoval::Middle::FromSmallest ? smallest : neutral;
    for (const Ink colour : {Cyan, Magenta, Yellow})
        remove_colour(batch, colour, {smallest, middle_start, largest});
    if (!black_as_neutral_)
        batch.amounts[Black] = by_saturation(batch, batch.amounts[Black], black, false, black_room);
}

// The model has the step outermost. Here it is innermost, so that the weights of eight successive
// steps can be loaded as one vector.
HueWeights::HueWeights(const HueModel& model)
{
    for (int step = 0; step < kHueSteps; ++step)
        for (const Ink colour : {Cyan, Magenta, Yellow})
            for (const Ink source : {Cyan, Magenta, Yellow})
                by_step[colour][source][step] = model[step][colour][source];
}

OV_VECTORIZED void apply_hue_model(HueBatch& batch, const HueWeights& weights)
{
    // A permutation reads a weight for eight pixels at once, where copying nine weights for each pixel took more than
    // the sums.
    for (std::size_t i = 0; i < kPixels; i += kLanes) {
        const Ints step = ints_at(&batch.step[i]);
        // All three colours are read before any is written, since each result replaces an amount
        // that the other sums still need.
        const std::array<Floats, 3> in{__builtin_convertvector(ints_at(&batch.amounts[Cyan][i]), Floats),
                                       __builtin_convertvector(ints_at(&batch.amounts[Magenta][i]), Floats),
                                       __builtin_convertvector(ints_at(&batch.amounts[Yellow][i]), Floats)};
        for (const Ink colour : {Cyan, Magenta, Yellow}) {
            const auto& weight = weights.by_step[colour];
            const Floats sum = weight_at(weight[Cyan], step) * in[Cyan] +
                               weight_at(weight[Magenta], step) * in[Magenta] +
                               weight_at(weight[Yellow], step) * in[Yellow];
            // The conversion cuts toward zero, so adding a half rounds positive sums to the
            // nearest: 99.6 becomes 100. Negative sums are then raised to 0.
            const Ints rounded = __builtin_convertvector(sum + 0.5f, Ints);
            const Ints positive = rounded < 0 ? 0 : rounded;
            const Ints limited = kFullInk < positive ? kFullInk : positive;
            std::memcpy(&batch.amounts[colour][i], &limited, sizeof limited);
        }
    }
}

} // namespace ov::ink
