/*
 * Loads the input and blend profiles, then tries candidates for the output profile until one is
 * accepted. A file that can't be read becomes empty bytes rather than an error, so the search can
 * go on to the next candidate.
 */
#include "converters/pdfraster/profiles.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "profilekit/builtin_srgb/srgb.h"

namespace ov::pdfraster {
namespace {

/// Empty when the file cannot be read.
Bytes read_profile(const std::filesystem::path& path)
{
    try {
        const std::string content = read_file(path);
        return {content.begin(), content.end()};
    } catch (const std::system_error&) {
        return {};
    }
}

// Changes `colours` only on success, and then sets count and bytes together, so a refused profile
// leaves the earlier choice whole.
bool try_output_profile(Bytes profile, pdf::ColourSettings& colours)
{
    const int components = pdf::output_components(profile);
    if (components == 0)
        return false;
    colours.components = components;
    colours.output_profile = std::move(profile);
    return true;
}

} // namespace

pdf::ColourSettings choose_profiles(const Settings& settings, const pdf::Document& document)
{
    pdf::ColourSettings colours{.gray = {read_profile(settings.gray.path), settings.gray.intent},
                                .rgb = {read_profile(settings.rgb.path), settings.rgb.intent},
                                .cmyk = {read_profile(settings.cmyk.path), settings.cmyk.intent},
                                .blend_profile = read_profile(data_root() / "color" / "DefCmykBlend.icm")};
    // The chain stops at the first success, so later candidates aren't even read.
    const bool chosen =
        (settings.use_output_intent && try_output_profile(document.output_intent(settings.output_intent), colours)) ||
        try_output_profile(read_profile(settings.proofer_profile), colours) ||
        try_output_profile(read_profile(settings.printer_profile), colours);
    // No candidate has set `components` here, so it keeps the value that ColourSettings starts
    // with.
    if (!chosen)
        colours.output_profile.assign(builtin_srgb_profile().begin(), builtin_srgb_profile().end());
    // The blend profile is passed as a copy and stays in place for blending. If it is refused, the
    // earlier choice stands.
    if (settings.separate && colours.components != pdf::kCmyk)
        try_output_profile(colours.blend_profile, colours);
    return colours;
}

} // namespace ov::pdfraster
