/*
 * Builds a profile in memory through the profilekit C interface and saves it on request. The
 * constructor fills in the header, the description and the white point; the add functions then
 * attach tags, and save writes the whole. Library codes pass through check, which turns failures
 * into exceptions. For table tags, add_lut samples the recipe's functions straight into one
 * allocated block.
 */
#include "profilekit/generator/profile_writer.h"

#include "numerics/rounding.h"

#include <cmath>
#include <stdexcept>

namespace ov::profile_generator {
namespace {

constexpr int kCurveEntries = 4096;
/// Fixed, so that every build writes the same bytes.
constexpr icDateTime kCreated = {2026, 1, 1, 0, 0, 0};

void check(int code)
{
    char text[64];
    icGetErrorText(code, sizeof text, text);
    if (code != icOk)
        throw std::runtime_error(text);
}

std::uint16_t sample_of(double value)
{
    return numerics::round_to_u16(value * 65535);
}

// A missing curve stands for the identity, for which two entries, 0 and 65535, are enough. The
// allocation and write_tables both ask here, so the sizes agree.
int entries_for(const Curve& curve)
{
    return curve ? kCurveEntries : 2;
}

// Repeats the same table for each channel and returns the position after the last one, where the
// next part of the tag begins.
std::uint16_t* write_tables(const Curve& curve, int channels, std::uint16_t* out)
{
    const auto table = sample_curve(curve ? curve : Curve(std::identity()), entries_for(curve));
    for (int channel = 0; channel < channels; ++channel)
        out = std::copy(table.begin(), table.end(), out);
    return out;
}

std::uint16_t* write_grid(const LutRecipe& recipe, std::uint16_t* out)
{
    // pow works in floating point, so the count is rounded rather than cut off.
    const long cells = std::lround(std::pow(recipe.grid_points, recipe.inputs));
    Values position(recipe.inputs);
    for (long cell = 0; cell < cells; ++cell) {
        long rest = cell;
        // Takes the cell number apart into digits, the last input changing fastest. With 17 points
        // and 3 inputs, cell 20 has the digits 0, 1, 3 and so the position 0, 1/16, 3/16.
        for (int input = recipe.inputs - 1; input >= 0; --input, rest /= recipe.grid_points)
            position[input] = static_cast<double>(rest % recipe.grid_points) / (recipe.grid_points - 1);
        // The recipe must return exactly `outputs` values for each position, since the block was
        // sized for that many.
        for (const double value : recipe.grid(position))
            *out++ = sample_of(value);
    }
    return out;
}

} // namespace

ProfileWriter::ProfileWriter(icSignature device_class, icSignature space, icSignature pcs,
                             const std::string& description, const Triple& media_white)
{
    check(icProfileCreate(nullptr, icOut(profile_)));
    // The header is read, changed and set again, so fields not assigned here keep what the library
    // gave them.
    icHeader header;
    check(icProfileGetHeader(profile_.get(), &header));
    header.version = 0x02100000;
    header.deviceClass = device_class;
    header.colorSpace = space;
    header.pcs = pcs;
    header.date = kCreated;
    check(icProfileSetHeader(profile_.get(), &header));
    add_made('desc', [&](icTagBase** tag) { return icFillProfileDescription(description.c_str(), tag); });
    add_xyz('wtpt', media_white);
}

void ProfileWriter::add_bytes(icTagSignature sig, ByteView tag)
{
    check(icTagAdd(profile_.get(), sig, static_cast<std::uint32_t>(tag.size()), tag.data()));
}

// `make` allocates the tag and returns its size, which goes on to icTagAdd; the tag is released on
// leaving, also when check throws.
void ProfileWriter::add_made(icTagSignature sig, const std::function<int(icTagBase**)>& make)
{
    icOwned<icTagBase> tag;
    const int size = make(icOut(tag));
    check(icTagAdd(profile_.get(), sig, size, tag.get()));
}

void ProfileWriter::add_xyz(icTagSignature sig, const Triple& xyz)
{
    add_made(sig, [&](icTagBase** tag) {
        return icFillWhitePoint(static_cast<float>(xyz[0]), static_cast<float>(xyz[1]), static_cast<float>(xyz[2]),
                                tag);
    });
}

void ProfileWriter::add_curve(icTagSignature sig, const std::vector<std::uint16_t>& entries)
{
    add_made(sig, [&](icTagBase** tag) { return icFillTrc(entries.data(), static_cast<int>(entries.size()), tag); });
}

void ProfileWriter::add_lut(std::initializer_list<icTagSignature> sigs, const LutRecipe& recipe)
{
    icLut16Type* lut = nullptr;
    unsigned size = 0;
    check(icAllocLut16(&lut, recipe.inputs, entries_for(recipe.input_curve), recipe.grid_points, recipe.outputs,
                       entries_for(recipe.output_curve), &size));
    // Takes ownership before the recipe's functions run, so that an exception from one of them
    // doesn't leak the block.
    const icOwned<icTagBase> tag(&lut->base);

    // Nine factors, row by row, in 16.16 numbers: 1.0 becomes 65536. Without a matrix the loop
    // doesn't run and the allocated values stay.
    for (std::size_t i = 0; recipe.matrix && i < std::size(lut->matrix); ++i)
        lut->matrix[i] = static_cast<std::int32_t>(std::lround((*recipe.matrix)[i / 3][i % 3] * 65536));
    // The samples follow the fixed part directly: input tables, grid, output tables. Each writer
    // starts where the one before stopped, so the order of these calls is the layout.
    auto* values = reinterpret_cast<std::uint16_t*>(lut + 1);
    values = write_tables(recipe.input_curve, recipe.inputs, values);
    values = write_grid(recipe, values);
    write_tables(recipe.output_curve, recipe.outputs, values);

    // Must follow the last write to the tables, which are filled with native 16-bit values, and
    // come before the tag is set.
    icUnSwapLut(tag.get());
    // One block serves all the signatures, with the same contents under each.
    for (const icTagSignature sig : sigs) {
        const icTagValue_t value{.sig = sig, .type = tag->type, .data = tag.get(), .size = size};
        check(icTagSet(profile_.get(), &value));
    }
}

void ProfileWriter::save(const std::filesystem::path& path)
{
    check(icProfileSaveProfile(profile_.get(), path.c_str()));
}

// The first entry is the curve at 0 and the last at 1, so `entries` must be at least 2; with 1 the
// position would be 0 / 0.
std::vector<std::uint16_t> sample_curve(const Curve& curve, int entries)
{
    std::vector<std::uint16_t> table;
    for (int i = 0; i < entries; ++i)
        table.push_back(sample_of(curve(static_cast<double>(i) / (entries - 1))));
    return table;
}

} // namespace ov::profile_generator
