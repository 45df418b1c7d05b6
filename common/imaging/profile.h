// An ICC profile as a value: cheap to copy, never changing, and equal to any other with the same bytes.
#pragma once

#include "imaging/raster.h"
#include "platform/bytes.h"
#include "profilekit/profilekit.h"

#include <filesystem>
#include <optional>

namespace ov::imaging {

class Profile {
public:
    /// Both throw ImagingError, with the name, for what is no profile.
    static Profile from_file(const std::filesystem::path& path);
    static Profile from_bytes(Bytes bytes, std::string name = "embedded profile");

    /// What a picture without a profile is taken to be: sRGB, gamma 2.2 or the generic press. Not for Lab.
    /// sRGB is built in; the others come from the data root's colour folder, or else from the product's.
    static Profile standard(ColourSpace space);
    /// The RGB printer that stands in when no paper is chosen.
    static Profile default_printer();

    const icProfile_t_tag* handle() const;
    /// The file name, for messages.
    const std::string& name() const;
    /// Nothing for a space that no picture has.
    std::optional<ColourSpace> space() const;
    /// A gray printer with a measured chart: it takes the amount of gray and two tint axes.
    bool has_gray_data() const;
    /// A hash of the bytes: equal profiles have equal digests, so that keys of transforms can tell profiles of one
    /// file name apart.
    std::uint64_t digest() const;

    bool operator==(const Profile& other) const;

private:
    struct Data;
    explicit Profile(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

    std::shared_ptr<const Data> data_;
};

} // namespace ov::imaging
