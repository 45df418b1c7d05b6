// A page as it will be printed: a plain list of layers with placed boxes. Lengths are dots from the corner of the
// printable area.
#pragma once

#include "ovbatch/engine/page/placement.h"
#include "ovbatch/engine/page/registration.h"
#include "ovbatch/engine/pictures/picture.h"

namespace ov::engine {

struct Layer {
    /// The number of the description's block; nothing for marks.
    std::optional<int> block;
    Placement placement;
    /// Nothing when the block draws nothing or lies off the page.
    std::optional<Picture> picture;
    /// Filled with solid black.
    std::vector<Area> marks;
};

struct Page {
    Size size;
    int dpi = 0;
    DeviceSpace space = DeviceSpace::Rgb;
    /// The lowest first.
    std::vector<Layer> layers;
    /// For a page that is to be cut: where its cut is measured from.
    std::optional<Registration> registration;
};

} // namespace ov::engine
