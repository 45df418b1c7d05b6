// A picture continued beyond its edges by mirroring it again and again, as a gallery wrap's margins show it.
#pragma once

#include "imaging/raster.h"

#include <vector>

namespace ov::imaging {

/// Along one axis, a stretch of the page that shows one stretch of the picture, forwards or backwards.
struct Reflection {
    Range page;
    Range picture;
    bool reversed = false;

    bool operator==(const Reflection&) const = default;
};

/// Cuts `page` into such stretches, for a picture of `length` that begins at `start`: the picture itself, then its
/// mirror image on either side, then the picture again, however far the page reaches.
std::vector<Reflection> reflections(Range page, int start, int length);

} // namespace ov::imaging
