// What the printer is told before a page's dots, and where on the page those begin.
#pragma once

#include "gateways/stylus7600/settings.h"

namespace ov::stylus7600 {

/// The page from top to bottom, in 1/360 inch.
struct PageFrame {
    int top = 0;    ///< where the head starts, from the paper's top edge
    int bottom = 0; ///< the margin
    /// How far the paper is fed at least before the image's area begins, when the gateway weaves.
    int top_feed = 0;
    /// Added to the image's place.
    int image_shift = 0;
    /// The page ends this far below the image, if it is not shorter anyway.
    std::optional<int> room_below_image;
};

PageFrame page_frame(const JobSettings& settings);

escp::PageSetup make_page_setup(const JobSettings& settings, const gateway::Placement& image);

} // namespace ov::stylus7600
