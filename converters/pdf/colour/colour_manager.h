// The conversions from a page's gray, RGB, CMYK and Lab colours to the output, shared by all threads of a rendering.
//
// They run on profilekit. A profile that the document embeds is read from its own stream in the file.
#pragma once

#include "converters/pdf/colour_settings.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

struct icProfileInternal;
struct icXformInternal;

namespace ov::pdf {

/// Converts interleaved 8-bit pixels.
using PixelConversion = std::function<void(const std::uint8_t* in, std::uint8_t* out, std::size_t count)>;

using ColourProfile = std::shared_ptr<icProfileInternal>;
using ColourTransform = std::shared_ptr<icXformInternal>;

/// An object of the document, by its number and generation.
struct ObjectId {
    int number = -1;
    int generation = 0;

    auto operator<=>(const ObjectId&) const = default;
};

/// The bytes of a stream of the document; empty when there is no such stream.
using StreamReader = std::function<Bytes(ObjectId)>;

/// Gray, RGB or CMYK, with the object of the profile that the document gives it, if any.
struct SampleSpace {
    int components = 0;
    ObjectId profile;
};

class ColourManager {
public:
    /// `read_profile` fetches the profiles that the document embeds; it is called by one thread at a time.
    explicit ColourManager(const ColourSettings& settings, StreamReader read_profile = {});
    /// To CMYK, with gray and CMYK colours left as their numbers: black text must stay on one plate.
    static ColourManager for_plates(const ColourSettings& settings, StreamReader read_profile = {});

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
        ColourProfile profile;
        int intent = 0;
    };

    ColourManager(const ColourSettings& settings, bool separates, StreamReader read_profile);
    /// Null when the document gives none, or one of another colour space.
    ColourProfile embedded_profile(const SampleSpace& space);
    PixelConversion build_conversion(const SampleSpace& space);
    PixelConversion through_profile(const ColourProfile& profile, int components) const;
    PixelConversion from_srgb() const;

    int components_;
    bool separates_;
    StreamReader read_profile_;
    ColourProfile output_;
    ColourProfile srgb_;
    ColourProfile blend_;
    /// By the number of components.
    std::array<Input, kCmyk + 1> inputs_;

    std::mutex mutex_;
    std::map<ObjectId, ColourProfile> embedded_;
    std::map<std::pair<int, ObjectId>, PixelConversion> conversions_;
    std::once_flag lab_prepared_;
    /// From Lab in 16 bits.
    std::function<void(const std::uint16_t* lab, std::uint8_t* out)> from_lab_;
};

} // namespace ov::pdf
