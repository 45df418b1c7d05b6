// The stages of one transform. They are put together once and then only read.
#pragma once

#include "profilekit/pixels/curves.h"
#include "profilekit/profile/lut_tag.h"

#include <limits>

struct icKernel {
    using Block = ov::profilekit::Block;

    int in_channels = 3;
    int out_channels = 3;

    /// The curves at the two ends, where there are any, stand apart: a combined transform takes them over as its own
    /// tables and samples only what lies between.
    std::unique_ptr<const ov::profilekit::Curves> entry;
    std::vector<std::unique_ptr<const ov::profilekit::Stage>> body;
    std::unique_ptr<const ov::profilekit::Curves> exit;

    /// What one step of an 8-bit sample is worth: going in, coming out, and coming out when 8 bits went in too.
    int in_byte_step = 257;
    int out_byte_step = 257;
    int out_byte_step_from_bytes = 257;

    /// What an 'mft1' or 'mft2' transform was made from, so that it can be stored in a profile.
    std::optional<ov::profilekit::LutTag> table;

    struct Ends {
        bool entry = true;
        bool exit = true;
    };
    void apply(Block& block, Ends ends) const;

    /// Packed pixels; `out` may be `in` when its pixels are no wider.
    template <class In, class Out>
    void convert(const In* in, Out* out, std::ptrdiff_t count) const
    {
        const int out_step = sizeof(In) == 1 ? out_byte_step_from_bytes : out_byte_step;
        const float in_scale = sizeof(In) == 1 ? static_cast<float>(in_byte_step) : 1;
        const float out_scale = sizeof(Out) == 1 ? 1 / static_cast<float>(out_step) : 1;
        using ov::profilekit::kFullScale;
        // Straight curves at the ends only limit values to the 16-bit range. Samples loaded from pixels lie within it
        // already; and storing limits them again, to a top that the 16-bit top reaches, so values above it come out
        // the same.
        const bool within_range = sizeof(In) == 2 || in_scale * 255 <= kFullScale;
        const float out_top = std::numeric_limits<Out>::max();
        const bool top_reached = ov::profilekit::limited(kFullScale * out_scale + 0.5f, out_top) == out_top;
        const bool needs_entry = entry && !(within_range && entry->only_limits());
        const bool needs_exit = exit && !(top_reached && exit->only_limits());
        Block block;
        for (std::ptrdiff_t done = 0; done < count; done += block.count) {
            block.count = static_cast<int>(std::min<std::ptrdiff_t>(count - done, ov::profilekit::kBlockPixels));
            load_pixels(in + done * in_channels, in_channels, in_scale, block);
            apply(block, {.entry = needs_entry, .exit = needs_exit});
            store_pixels(block, out_channels, out_scale, out + done * out_channels);
        }
    }
};

inline void icKernel::apply(Block& block, Ends ends) const
{
    if (entry && ends.entry)
        entry->apply(block);
    for (const auto& stage : body)
        stage->apply(block);
    if (exit && ends.exit)
        exit->apply(block);
}
