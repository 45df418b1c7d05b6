/*
 * Loads ICC profiles and keeps each in one shared block of constant data, so that copies of a
 * Profile cost a pointer. All ways of making one end in from_bytes(), which parses, checks and
 * hashes the bytes before the block is shared; the accessors just read what it stored.
 */
#include "imaging/profile.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "profilekit/builtin_srgb/srgb.h"

#include <fmt/core.h>

namespace ov::imaging {

namespace {

constexpr icTagSignature kGrayDataTag = 'qmgd';

// A file in the colour folder takes precedence over the product's file of the same name.
Profile supplied(const char* file_name)
{
    const std::filesystem::path own = GetColorFolder() / file_name;
    return Profile::from_file(exists(own) ? own : GetProgramsFolder() / "tmpl/color" / file_name);
}

bool has_tag(const icProfile_t_tag* profile, icTagSignature signature)
{
    icTagValue_t value{};
    if (icTagGetById(profile, signature, &value) != icOk)
        return false;
    // Only the tag's presence matters, but a value that was fetched still has to be freed.
    icTagFree(&value);
    return true;
}

/// FNV-1a over 64 bits.
std::uint64_t digest_of(ByteView bytes)
{
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const std::uint8_t byte : bytes)
        hash = (hash ^ byte) * 0x100000001b3;
    return hash;
}

} // namespace

// The handle is declared after the bytes, so it is released before them.
struct Profile::Data {
    Bytes bytes;
    std::string name;
    icOwned<icProfile_t_tag> handle;
    icHeader header;
    bool has_gray_data;
    std::uint64_t digest;
};

Profile Profile::from_file(const std::filesystem::path& path)
{
    std::string content;
    try {
        content = read_file(path);
    } catch (const std::system_error& error) {
        // Turned into an ImagingError, so that an unreadable file and an invalid profile reach the
        // caller as one type.
        throw ImagingError(fmt::format("can't read profile {}: {}", path.string(), error.code().message()));
    }
    return from_bytes({content.begin(), content.end()}, path.filename());
}

Profile Profile::from_bytes(Bytes bytes, std::string name)
{
    auto data = std::make_shared<Data>();
    int code = icProfileLoadFromBuffer(nullptr, bytes.data(), bytes.size(), icOut(data->handle));
    if (code == icOk)
        code = icProfileGetHeader(data->handle.get(), &data->header);
    // The header is looked at only when both calls succeeded; `name` is still needed here, before
    // it is moved.
    if (code != icOk || data->header.magic != 'acsp')
        throw ImagingError(fmt::format("{} is not a valid ICC profile", name));
    // The digest must be taken before the next line moves the bytes away.
    data->digest = digest_of(bytes);
    data->bytes = std::move(bytes);
    data->name = std::move(name);
    data->has_gray_data = data->header.colorSpace == 'GRAY' && has_tag(data->handle.get(), kGrayDataTag);
    return Profile(std::move(data));
}

Profile Profile::standard(ColourSpace space)
{
    switch (space) {
    case ColourSpace::Gray:
        return supplied("Gray Gamma 2.2.icc");
    case ColourSpace::Rgb:
        return from_bytes({builtin_srgb_profile().begin(), builtin_srgb_profile().end()}, "built-in sRGB");
    case ColourSpace::Cmyk:
        return supplied("DefCmykBlend.icm");
    default:
        // This is a logic error and no ImagingError, so handlers for bad profiles don't catch it.
        // Callers must deal with Lab beforehand, as make_print_chain() does.
        throw std::invalid_argument("Lab has no profile");
    }
}

Profile Profile::default_printer()
{
    return supplied("defaultprinter.icm");
}

const icProfile_t_tag* Profile::handle() const
{
    return data_->handle.get();
}

const std::string& Profile::name() const
{
    return data_->name;
}

std::optional<ColourSpace> Profile::space() const
{
    // Signatures are four characters long, so the blanks in 'RGB ' and 'Lab ' count.
    switch (data_->header.colorSpace) {
    case 'GRAY':
        return ColourSpace::Gray;
    case 'RGB ':
        return ColourSpace::Rgb;
    case 'CMYK':
        return ColourSpace::Cmyk;
    case 'Lab ':
        return ColourSpace::Lab;
    default:
        return std::nullopt;
    }
}

bool Profile::has_gray_data() const
{
    return data_->has_gray_data;
}

std::uint64_t Profile::digest() const
{
    return data_->digest;
}

bool Profile::operator==(const Profile& other) const
{
    // A shared block or differing digests settle most cases quickly. Equal digests still need the
    // bytes compared, since different contents can collide. Names don't count.
    return data_ == other.data_ || (data_->digest == other.data_->digest && data_->bytes == other.data_->bytes);
}

} // namespace ov::imaging
