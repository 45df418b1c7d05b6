// The conversions from a page's gray, RGB, CMYK and Lab colours to the output, shared by all threads of a rendering.
//
// They run on LittleCMS, in whose form Poppler hands over the profiles that a document embeds.
#pragma once

#include "converters/pdf/colour_settings.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace ov::pdf {

/// Converts interleaved 8-bit pixels.
using PixelConversion = std::function<void(const std::uint8_t* in, std::uint8_t* out, std::size_t count)>;

/// A LittleCMS profile or transform.
using CmsHandle = std::shared_ptr<void>;

/// Gray, RGB or CMYK, with the profile that the document gives it, if any.
struct SampleSpace {
    int components = 0;
    CmsHandle profile;
    /// The number of the profile's object in the document.
    int profile_object = -1;
};

class ColourManager {
public:
    explicit ColourManager(const ColourSettings& settings);
    /// To CMYK, with gray and CMYK colours left as their numbers: black text must stay on one plate.
    static ColourManager for_plates(const ColourSettings& settings);

    int components() const { return components_; }
    /// Whether device CMYK reaches the output unchanged.
    bool keeps_cmyk() const { return components_ == kCmyk && !inputs_[kCmyk].profile; }

    /// The conversion is built on first use and lives as long as the manager.
    const PixelConversion& conversion(const SampleSpace& space);
    void convert(const Lab& colour, std::uint8_t* out);
    /// `values` run from 0 to 1.
    Lab lab_of(const SampleSpace& space, const double* values);

private:
    struct Input {
        CmsHandle profile;
        int intent = 0;
    };

    ColourManager(const ColourSettings& settings, bool separates);
    PixelConversion build_conversion(const SampleSpace& space) const;
    PixelConversion through_profile(const CmsHandle& profile, int components) const;
    PixelConversion from_srgb() const;

    int components_;
    bool separates_;
    CmsHandle output_;
    CmsHandle srgb_;
    CmsHandle lab_;
    CmsHandle blend_;
    /// By the number of components.
    std::array<Input, kCmyk + 1> inputs_;

    /// Guards the profiles too, which LittleCMS reads lazily.
    std::mutex mutex_;
    std::map<std::pair<int, int>, PixelConversion> conversions_;
    std::once_flag lab_prepared_;
    CmsHandle from_lab_;
};

} // namespace ov::pdf
