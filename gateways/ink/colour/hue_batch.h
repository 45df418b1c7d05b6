// The arithmetic of the 16-bit colour paths, on a batch of pixels at a time: each step is a short loop without
// branches over arrays that stay in the nearest cache.
#pragma once

#include "gateways/ink/colour/black_removal.h"
#include "gateways/ink/colour/hue_model.h"

namespace ov::ink {

/// Which wedge gets a hue that lies exactly between two, where the middle colour is on the rise.
enum class HueBorders { Ascending, Descending };

/// The six sectors of the hue circle, four hue steps each. Which one a gray is given does not matter.
enum Sector { RedToYellow, YellowToGreen, GreenToCyan, CyanToBlue, BlueToMagenta, MagentaToRed, SectorCount };

/// The value a `share` of the way from one to the other, cut to a whole number.
inline int between(int from, int to, float share)
{
    return static_cast<int>(static_cast<float>(from) + static_cast<float>(to - from) * share);
}

/// A batch is not cleared when it is made: each step fills what it reads.
struct HueBatch {
    static constexpr std::size_t kPixels = 256;
    template <class T>
    using Array = std::array<T, kPixels>;

    /// Cyan, magenta, yellow and black, which the steps change in place.
    std::array<Array<int>, 4> amounts;

    // The hues of the colours as they came in.
    Array<int> gray;     ///< the least of the three
    Array<int> peak;     ///< the most
    Array<int> smallest; ///< the Ink that has the least
    Array<int> sector;
    Array<int> step;
    Array<float> fraction; ///< 0 at the sector's primary, 1 at its secondary
    Array<float> saturation;
};

void find_hues(HueBatch& batch, HueBorders borders);

/// Takes gray out of the colours, and sets the black that stands in for it.
class GrayReplacement {
public:
    explicit GrayReplacement(BlackRemoval tables);

    void apply(HueBatch& batch) const;

private:
    /// Tables that give their index, or nothing, need not be looked up; many removals have them.
    enum class Entries { Index, Nothing, Looked };
    struct Lookup {
        explicit Lookup(const Table& table);

        const Table* table;
        Entries entries;
    };
    using Amounts = HueBatch::Array<int>;

    /// Each gives the amounts that it made in `room`, or others that it was given.
    static const Amounts& look_up(const Lookup& lookup, const Amounts& indices, Amounts& room);
    /// The neutral amounts themselves where the saturated colour's table is the neutral one.
    static const Amounts& by_saturation(const HueBatch& batch, const Amounts& neutral, const Lookup& saturated,
                                        bool same_as_neutral, Amounts& room);

    BlackRemoval tables_;
    Lookup removal_;
    Lookup black_;
    std::optional<std::array<Lookup, 3>> saturated_; ///< from the largest, from the smallest, black
    bool smallest_as_neutral_ = false;
    bool black_as_neutral_ = false;
};

/// The hue model laid out for `apply_hue_model`: for each colour and each colour that it takes from, a weight for each
/// hue step.
struct HueWeights {
    explicit HueWeights(const HueModel& model);

    alignas(32) std::array<std::array<std::array<float, kHueSteps>, 3>, 3> by_step;
};

void apply_hue_model(HueBatch& batch, const HueWeights& weights);

} // namespace ov::ink
