// The profiles that a job names, and the colour plan of each of its pictures.
#pragma once

#include "formats/job_description.h"
#include "imaging/colour_pipeline.h"
#include "jobcolour/chain_cache.h"
#include "jobcolour/device_space.h"
#include "platform/bytes.h"

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

namespace ov::jobcolour {

/// The way from a picture's samples to the page's.
struct ColourPlan {
    imaging::PictureColour picture;
    /// Never null. Holding it keeps the chain in the cache for the next picture of the same colours.
    ChainCache::PrinterChain chain;
    /// From a gray ink set's samples on to sRGB, when the page goes to a file; null otherwise.
    ChainCache::MonitorChain display;
    /// What follows the picture's own profile; nothing without a printer profile.
    std::optional<imaging::ChainSettings> settings;
};

struct NamedProfile {
    std::filesystem::path path;
    imaging::Profile profile;
};

/// What is known of a picture's samples.
struct PictureSamples {
    enum Origin {
        File,
        /// The converter has already taken it to the profile that it carries.
        PdfPage,
        /// Drawn by the layout program, in sRGB.
        Drawn,
    };

    Origin origin = File;
    imaging::ColourSpace space = imaging::ColourSpace::Rgb;
    bool eight_bits = true;
    /// The profile that the stream carries, if it is to be used.
    Bytes profile;
};

/// Loads each profile, and builds each transform, once.
class JobColours {
public:
    /// Throws ProgramError with an "Error: " line, as do the other functions, for a profile that is missing or damaged.
    /// Chains come from `cache`, which may be shared with other jobs and previews, or else from a cache of its own.
    explicit JobColours(const JobDescription& job, std::shared_ptr<ChainCache> cache = nullptr);

    /// Of the page's pixels.
    DeviceSpace space() const { return space_; }
    /// The printer profile that describes them, or null.
    const NamedProfile* page_profile() const;

    /// Null for a name that stands for no profile.
    const NamedProfile* find(const std::string& name);
    /// The block's own, or else the page's.
    const NamedProfile* printer_of(const JobRegionRecord& region);

    /// Throws ImagingError when the profiles give no transform.
    ColourPlan plan(const JobRegionRecord& region, const PictureSamples& samples);

private:
    /// The source and the intent that leads away from it.
    std::pair<imaging::SourceColour, int> source_of(const JobRegionRecord& region, const PictureSamples& samples);
    std::optional<imaging::ChainSettings> settings_for(const JobRegionRecord& region, int intent, bool with_proofer);
    ColourPlan chains_for(const imaging::SourceColour& source, const std::optional<imaging::ChainSettings>& settings);

    std::map<std::string, NamedProfile> profiles_;
    std::shared_ptr<ChainCache> cache_;
    /// What the job has planned stays built until it ends.
    std::vector<ColourPlan> held_;
    const NamedProfile* printer_ = nullptr;
    DeviceSpace space_ = DeviceSpace::Rgb;
    /// A gray ink set's samples would look like nothing on a screen, so a file gets what they print, in sRGB.
    bool shows_toned_gray_ = false;
};

} // namespace ov::jobcolour
