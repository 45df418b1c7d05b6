// The file behind a block, asked first for its size and then for the picture at the size that it gets on the page.
#pragma once

#include "ovbatch/engine/pictures/picture.h"

namespace ov::engine {

struct PictureRequest {
    const JobRegionRecord& region;
    /// The block's own, or the plane's.
    const JobPlacement& placement;
    /// Null unless this is one plane of a separated page.
    const JobSeparation* plane;
    std::filesystem::path file;
};

/// What all pictures of a page share.
struct OriginalContext {
    Converters& converters;
    JobColours& colours;
    int dpi;
    imaging::ScaleMode scale_mode;
};

/// Everything throws ProgramError for a file that cannot be printed.
class Original {
public:
    Original(PictureRequest request, const OriginalContext& context) : request_(std::move(request)), context_(context)
    {
    }
    virtual ~Original() = default;

    /// In dots, cropped and turned.
    virtual Size natural_size() const = 0;
    /// `shown` is the part of the picture, at this size, that the page needs.
    virtual Picture plan(Size size, Area shown) const = 0;

protected:
    Orientation orientation() const { return orientation_of(request_.placement.rotation, request_.region.flip); }
    /// The block's crop of a source of this size.
    Area crop_of(Size source) const;
    /// The natural size of a crop whose pixels are this many dots wide and high.
    Size turned_dots(Area crop, double dots_across, double dots_down) const;
    /// Fills in what comes from the block alone: sharpening, colour and opacity.
    void finish_in_colour(Picture& picture, PictureSamples::Origin origin, bool with_carried_profile) const;

    PictureRequest request_;
    OriginalContext context_;
};

/// Runs the converter for the file's header.
std::unique_ptr<Original> open_original(const PictureRequest& request, const OriginalContext& context);

} // namespace ov::engine
