/*
 * Fetches the private tag of a printer profile, rebuilds it as a big-endian byte block and picks
 * the ink data out of it by item number. Failures travel as QmdtError up to the nearest
 * `unless_missing`, which turns them into nothing. How far out that wrapper sits decides whether
 * one field or the whole result is lost.
 */
#include "gateways/ink/curves/profile_inks.h"

#include "formats/ink_data.h"
#include "profilekit/profilekit.h"

#include <algorithm>

namespace ov::ink {

namespace {

constexpr std::uint16_t kFirstInkItem = 0;
// Items 7 to 10 are light cyan, dark cyan, light magenta and dark magenta, the order of the
// members of SplitCurves.
constexpr std::uint16_t kFirstSplitItem = 7;
constexpr std::uint16_t kFirstBlackItem = 13;
/// Far above any level that makes sense, and low enough for the hue model's sums to fit an int.
constexpr float kHighestHueLevel = 16;

// Catches QmdtError alone; any other exception passes through to the caller.
template <class Read>
auto unless_missing(const Read& read) -> std::optional<decltype(read())>
{
    try {
        return read();
    } catch (const QmdtError&) {
        return std::nullopt;
    }
}

// Reads `Count` consecutive items from `item` on, and throws if one of them cannot be read.
template <std::size_t Count>
std::array<Curve, Count> read_curves(const QmdtTable& items, std::uint16_t item)
{
    std::array<Curve, Count> curves;
    for (Curve& curve : curves)
        curve = items.get_qmdt_curve(item++);
    return curves;
}

SplitCurves read_splits(const QmdtTable& items)
{
    const auto curves = read_curves<4>(items, kFirstSplitItem);
    return {curves[0], curves[1], curves[2], curves[3]};
}

BlackCurves read_black(const QmdtTable& items)
{
    const auto curves = read_curves<2>(items, kFirstBlackItem);
    return {curves[0], curves[1]};
}

HueLevels read_hue_levels(const QmdtTable& items)
{
    const std::vector<float> factors = items.get_qmdt_fixed16s(2);
    return {std::clamp(factors[0], 0.0f, kHighestHueLevel), std::clamp(factors[1], 0.0f, kHighestHueLevel)};
}

GrayCurves read_gray(const QmdtTable& items)
{
    const std::vector<std::uint16_t> values = items.get_qmdt_u16s(kQmdtU16s45);
    // Exactly 4 * 256 = 1024 values are accepted. The exception ends in the wrapper around
    // `read_gray`, so another length costs only the gray curves.
    if (values.size() != 4 * kCurvePoints)
        throw QmdtError(QmdtError::kMalformed);
    GrayCurves gray;
    const std::uint16_t* next = values.data();
    // This is the order of the four blocks in the item, which the copying follows without any
    // further check.
    for (Curve* curve : {&gray.black, &gray.light_cyan, &gray.light_magenta, &gray.yellow}) {
        std::copy_n(next, kCurvePoints, curve->begin());
        next += kCurvePoints;
    }
    return gray;
}

} // namespace

QmdtTable load_qmdt_tag(const std::filesystem::path& path)
{
    icOwned<icProfile_t_tag> profile;
    if (icLoadProfile(path.c_str(), icOut(profile)) != 0)
        throw QmdtError(QmdtError::kProfileNotLoaded);
    icTagValue_t tag{};
    if (icTagGetById(profile.get(), kQmdtSignature, &tag) != 0)
        throw QmdtError(QmdtError::kMalformed);

    // The colour library hands the type over in the machine's byte order.
    const ByteView content(static_cast<const std::uint8_t*>(tag.data), tag.size);
    // The type is written anew in big-endian order, and the content follows from its fifth byte
    // on, unchanged.
    ByteWriter bytes(std::endian::big);
    bytes.u32(tag.type);
    // The minimum keeps the offset inside a tag shorter than four bytes, which then contributes
    // nothing beyond its type.
    bytes.bytes(content.subspan(std::min(content.size(), sizeof(tag.type))));
    // `content` points into the tag's data, so the tag is freed only once the bytes have been
    // copied.
    icTagFree(&tag);
    return QmdtTable(bytes.data());
}

std::optional<ProfileInks> read_profile_inks(const QmdtTable& items)
{
    // The ink curves have no wrapper of their own: when one fails, the exception leaves the inner
    // lambda and the whole result is nothing.
    return unless_missing([&] {
        return ProfileInks{
            .curves = read_curves<kBasicInks>(items, kFirstInkItem),
            .splits = unless_missing([&] { return read_splits(items); }),
            .black = unless_missing([&] { return read_black(items); }),
            .hue_levels = unless_missing([&] { return read_hue_levels(items); }),
            .gray = unless_missing([&] { return read_gray(items); }),
            .max_density = unless_missing([&] { return items.get_qmdt_fixed16s(3)[2]; }),
            .grid = unless_missing([&] { return items.get_qmdt_grid(); }),
        };
    });
}

std::optional<ProfileInks> read_profile_inks(const std::filesystem::path& profile)
{
    if (profile.empty())
        return std::nullopt;
    const std::optional<QmdtTable> items = unless_missing([&] { return load_qmdt_tag(profile); });
    return items ? read_profile_inks(*items) : std::nullopt;
}

} // namespace ov::ink
