/*
 * Builds what the colour tests feed to the library and turns its error codes into exceptions. The
 * tag writers compose big-endian bytes, `make_profile` sets them into a new profile in memory,
 * `get` draws a transform for one direction from a profile, and `combine` chains such transforms;
 * `join` does all of that from two paths. Nothing here checks that a tag makes sense, so a test
 * can also hand over odd ones.
 */
#include "fixtures.h"

#include "platform/files.h"

#include <cmath>
#include <random>

namespace ov::test {
namespace {

// The byte order is fixed to big-endian whatever the host, so that 'curv' is stored in reading
// order. The type and the four zero bytes after it take up offsets 0 to 7.
ByteWriter start_tag(icTagTypeSignature type)
{
    ByteWriter out(std::endian::big);
    out.u32(type).u32(0);
    return out;
}

// Signed 16.16 fixed point, rounded to the nearest step: 0.4361 becomes 28580. Values must lie
// from -32768 to just under 32768, as nothing clips them.
void write_fixed(ByteWriter& out, const std::vector<double>& values)
{
    for (const double value : values)
        out.i32(static_cast<std::int32_t>(std::lround(value * 65536)));
}

void write_samples(ByteWriter& out, const Samples& values, int times = 1)
{
    for (int i = 0; i < times; ++i) {
        for (const std::uint16_t value : values)
            out.u16(value);
    }
}

} // namespace

std::filesystem::path system_profile(const std::string& name)
{
    return "/usr/share/color/icc/" + name;
}

std::filesystem::path default_profile(const std::string& name)
{
    return product_dir() / "tmpl/color" / name;
}

std::filesystem::path model_profile(const std::string& name)
{
    return build_dir() / "test_profiles" / name;
}

std::filesystem::path srgb_profile()
{
    return default_profile("sRGB Color Space Profile.icm");
}

std::filesystem::path press_profile()
{
    return default_profile("DefCmykBlend.icm");
}

void require_ok(int code)
{
    if (code != icOk)
        throw std::runtime_error("the library answered " + std::to_string(code));
}

Profile load(const std::filesystem::path& path)
{
    Profile profile;
    require_ok(icLoadProfile(path.c_str(), icOut(profile)));
    return profile;
}

Profile make_profile(icSignature device_class, icSignature space, icSignature pcs, const Tags& tags)
{
    Profile profile;
    require_ok(icProfileCreate(nullptr, icOut(profile)));
    icHeader header;
    // Read back first, so that the fields not set below keep what the library gave the new
    // profile.
    require_ok(icProfileGetHeader(profile.get(), &header));
    header.deviceClass = device_class;
    header.colorSpace = space;
    header.pcs = pcs;
    require_ok(icProfileSetHeader(profile.get(), &header));
    for (const auto& [sig, bytes] : tags)
        require_ok(icTagAdd(profile.get(), sig, bytes.size(), bytes.data()));
    return profile;
}

// The three colorants add up to 0.9642, 1, 0.8249, which is D50, so full red, green and blue
// together give the white of the PCS. Changing one column alone would tint every neutral.
Profile rgb_profile(const Bytes& red_curve, const Bytes& green_curve, const Bytes& blue_curve)
{
    return make_profile('mntr', 'RGB ', 'XYZ ',
                        {{'rTRC', red_curve},
                         {'gTRC', green_curve},
                         {'bTRC', blue_curve},
                         {'rXYZ', xyz_tag(0.4361, 0.2225, 0.0139)},
                         {'gXYZ', xyz_tag(0.3851, 0.7169, 0.0971)},
                         {'bXYZ', xyz_tag(0.1430, 0.0606, 0.7139)}});
}

Bytes saved(const Profile& profile)
{
    const TempDir folder;
    require_ok(icProfileSaveProfile(profile.get(), (folder / "p").c_str()));
    // Read whole into memory while `folder` still exists.
    const std::string content = read_file(folder / "p");
    return {content.begin(), content.end()};
}

Xform get(const Profile& profile, icTransType direction, icRenderingIntent intent)
{
    Xform xform;
    require_ok(icXformGet(profile.get(), intent, direction, icOut(xform)));
    return xform;
}

// The loaded profile is a temporary that ends with this call, while the transform lives on.
Xform get(const std::filesystem::path& path, icTransType direction, icRenderingIntent intent)
{
    return get(load(path), direction, intent);
}

Xform combine(std::vector<icXform_t_tag*> chain, std::optional<int> flare, unsigned flags)
{
    Xform xform;
    const int count = static_cast<int>(chain.size());
    // This asks whether a flare was given, not whether it is zero: 0 still goes through the form
    // with flare, and only `nullopt` takes the plain one. The two can choose different grids.
    if (flare)
        require_ok(icCombineXforms(count, chain.data(), icOut(xform), *flare, nullptr, nullptr, nullptr, flags));
    else
        require_ok(icCombineXforms(count, chain.data(), icOut(xform), nullptr, nullptr, nullptr, flags));
    return xform;
}

Xform join(const std::filesystem::path& source, const std::filesystem::path& target, icRenderingIntent intent,
           std::optional<int> flare, unsigned flags)
{
    // Both transforms are temporaries that last until `combine` has returned, so the borrowed
    // pointers in the chain hold for as long as they are used.
    return combine({get(source, icDeviceToPcs, intent).get(), get(target, icPcsToDevice, intent).get()}, flare, flags);
}

Samples random_samples(std::size_t count)
{
    // The fixed seed gives the same samples on every run, so a failure can be repeated.
    std::mt19937 chance(7);
    Samples samples(count);
    for (std::uint16_t& sample : samples)
        sample = static_cast<std::uint16_t>(chance());
    return samples;
}

int largest_difference(const Samples& a, const Samples& b)
{
    // Unequal sizes give INT_MAX, so a result of the wrong length can't pass as near, whatever its
    // common part holds.
    int largest = a.size() == b.size() ? 0 : INT_MAX;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        largest = std::max(largest, std::abs(a[i] - b[i]));
    return largest;
}

// No entries means the identity, and a single entry is a gamma in 8.8 fixed point, so {512} is a
// power of 2. From two entries on, they are samples of the curve.
Bytes curve_tag(const Samples& entries)
{
    ByteWriter out = start_tag('curv');
    write_samples(out.u32(entries.size()), entries);
    return out.take();
}

Bytes parametric_tag(int function, const std::vector<double>& parameters)
{
    ByteWriter out = start_tag('para');
    write_fixed(out.u16(function).u16(0), parameters);
    return out.take();
}

Bytes xyz_tag(double x, double y, double z)
{
    ByteWriter out = start_tag('XYZ ');
    write_fixed(out, {x, y, z});
    return out.take();
}

// `grid` must hold points^inputs * outputs values, such as 27 * 4 for three inputs, four outputs
// and three points. The matrix is the identity.
Bytes lut16_tag(int inputs, int outputs, int points, const Samples& grid, const Samples& input_table,
                const Samples& output_table)
{
    ByteWriter out = start_tag('mft2');
    write_fixed(out.u8(inputs).u8(outputs).u8(points).u8(0), {1, 0, 0, 0, 1, 0, 0, 0, 1});
    out.u16(input_table.size()).u16(output_table.size());
    write_samples(out, input_table, inputs);
    write_samples(out, grid);
    write_samples(out, output_table, outputs);
    return out.take();
}

// The 32-byte head starts with all five stage offsets at zero. Each stage that is present patches
// its own field once its place is known, and an absent one keeps the zero.
Bytes StagedLut::tag() const
{
    ByteWriter out = start_tag(type);
    out.u8(inputs).u8(outputs).zeros(22);
    // The unsigned negation wraps, so a size of 33 asks for 3 bytes and a size of 32 for none.
    const auto align = [&]() -> ByteWriter& { return out.zeros(-out.size() % 4); };
    // `align()` is evaluated before the argument `out.size()`, so the offset stored is the one
    // after the padding. It counts from the start of the tag.
    const auto begin_stage = [&](std::size_t offset_field) { align().patch_u32(offset_field, out.size()); };
    const auto write_curves = [&](std::size_t offset_field, const Bytes& curve, int channels) {
        if (curve.empty())
            return;
        begin_stage(offset_field);
        for (int i = 0; i < channels; ++i)
            align().bytes(curve);
    };

    // B and M curves stand on the PCS side and A curves on the device side. An 'mAB ' tag from
    // four inks to Lab thus has three B, three M and four A curves.
    write_curves(12, b_curve, type == 'mAB ' ? outputs : inputs);
    if (!matrix.empty()) {
        begin_stage(16);
        write_fixed(out, matrix);
    }
    write_curves(20, m_curve, type == 'mAB ' ? outputs : inputs);
    if (!points.empty()) {
        begin_stage(24);
        // One byte per input, padded to 16, so `points` may have at most 16 entries.
        out.bytes(points).zeros(16 - points.size()).u8(grid_bytes).zeros(3);
        // Division by 257 takes 65535 to 255 and drops the remainder.
        for (const std::uint16_t value : grid)
            grid_bytes == 1 ? out.u8(value / 257) : out.u16(value);
    }
    write_curves(28, a_curve, type == 'mAB ' ? inputs : outputs);
    return align().take();
}

// The last input varies fastest and the outputs of a point lie side by side, as the tags store
// them. Each axis needs at least two points, since a position is i / (count - 1), and `value` must
// stay within 0 to 1.
Samples fill_grid(const std::vector<std::uint8_t>& points, int outputs,
                  const std::function<double(const std::vector<double>&, int)>& value)
{
    Samples grid;
    std::vector<double> position;
    // A `std::function`, because the lambda calls itself by name. All depths share `position`, so
    // each push must be matched by a pop.
    const std::function<void()> descend = [&] {
        if (position.size() == points.size()) {
            for (int output = 0; output < outputs; ++output)
                grid.push_back(static_cast<std::uint16_t>(std::lround(65535 * value(position, output))));
            return;
        }
        for (int i = 0, count = points[position.size()]; i < count; ++i) {
            position.push_back(i / (count - 1.0));
            descend();
            position.pop_back();
        }
    };
    descend();
    return grid;
}

} // namespace ov::test
