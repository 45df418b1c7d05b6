// Where the copies of a picture lie on the page: position, step and repeat, and gallery wrap.
#pragma once

#include "formats/job_description.h"
#include "imaging/reflections.h"
#include "ovbatch/engine/geometry.h"

namespace ov::engine {

/// One copy. It may lie partly or wholly off the page.
struct Stamp {
    /// What the copy covers. Where that reaches beyond the picture, the picture is mirrored outwards.
    Area box;
    /// Where the picture's top left corner lies.
    int left = 0;
    int top = 0;

    bool operator==(const Stamp&) const = default;
};

struct Placement {
    /// Of the picture in every copy, without a wrap.
    Size picture;
    /// Row by row.
    std::vector<Stamp> stamps;
    /// All copies with the spacing between them.
    Area extent;

    /// The part of the picture that shows in `page_area`, in any of the copies.
    Area shown_in(Area page_area) const;
};

using GalleryWrap = std::optional<std::array<float, 2>>;

/// `natural` is the size, after turning, that stands in for one which the job leaves open.
Placement place(const JobPlacement& wanted, Size natural, const GalleryWrap& wrap, int dpi);

using imaging::Reflection;
using imaging::reflections;

} // namespace ov::engine
