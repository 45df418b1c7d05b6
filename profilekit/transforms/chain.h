// A chain of transforms with the steps that it needs between them.
#pragma once

#include "profilekit/profilekit.h"

#include <deque>
#include <optional>
#include <span>
#include <vector>

namespace ov::profilekit {

using GivenChain = std::span<const icXformInternal* const>;

/// The index of the first transform that is empty or cannot follow the one before it.
std::optional<int> icCheckXformChain(GivenChain given);

class Chain {
public:
    /// `given` must fit and outlive this. Without a flare setting no flare steps are put in, not even for a display.
    Chain(GivenChain given, std::optional<int> flare);

    const std::vector<const icXformInternal*>& steps() const { return steps_; }
    const icXformInternal& first() const { return *steps_.front(); }
    const icXformInternal& last() const { return *steps_.back(); }

private:
    void append_made(icXformInternal step);
    void convert_to(icSignature space);
    void scale_to_media_white(const icXformInternal& source);
    void add_source_flare(const icXformInternal& source, int flare);
    void append_xyz_flare(const icXformInternal& like, float amount);

    std::deque<icXformInternal> made_;
    std::vector<const icXformInternal*> steps_;
};

inline bool ends_at_rgb_display(const icXformInternal& xform)
{
    return xform.outSpace == 'RGB ' && xform.deviceClass == 'mntr';
}

} // namespace ov::profilekit
