/*
 * Decides which profile a picture is read with and which transform, if any, takes it to the
 * printer. The two-argument make_print_chain does the work and checks that the transform's
 * channels fit; the other one hands CMYK and Lab to it with the default printer, and leaves RGB
 * and gray without a transform.
 */
#include "imaging/print_chain.h"

#include <fmt/core.h>

namespace ov::imaging {

namespace {

/// The chart of a printer with gray data is about ink and tint axes, and says nothing on the grays of a picture.
bool describes(const Profile& profile, ColourSpace space)
{
    return profile.space() == space && !profile.has_gray_data();
}

} // namespace

int printer_channels(const Profile& printer)
{
    const std::optional<ColourSpace> space = printer.space();
    if (!space || space == ColourSpace::Lab)
        throw ImagingError(fmt::format("{} is not a profile for RGB, CMYK or gray", printer.name()));
    return printer.has_gray_data() ? 3 : channel_count(*space);
}

PrintChain make_print_chain(const SourceColour& source, const ChainSettings& settings)
{
    PrintChain chain{.space = source.space,
                     .intent = settings.printer_intent,
                     .output_channels = printer_channels(settings.printer),
                     .printer_has_gray_data = settings.printer.has_gray_data()};
    if (source.space == ColourSpace::Lab) {
        // Lab goes first because it has no standard profile to fall back on: Profile::standard()
        // throws for it.
        chain.transform = BuildLabInputTransform(settings);
    } else if (source.profile || !describes(settings.printer, source.space)) {
        // When neither branch is taken, the transform stays null and pixels pass unchanged, as for
        // CMYK without a profile on a CMYK printer. Gray without a profile on a printer with gray
        // data does come here, as describes() refuses that printer.
        const bool usable = source.profile && describes(*source.profile, source.space);
        chain.source = usable ? *source.profile : Profile::standard(source.space);
        chain.transform = (source.embedded ? BuildInputTransform : BuildSimulationTransform)(*chain.source, settings);
    }

    const Transform& transform = chain.transform;
    // A null transform has no channels to compare. Any other must match, or it would step through
    // the pixels with the wrong number of samples.
    if (transform &&
        (transform->inChannels != channel_count(source.space) || transform->outChannels != chain.output_channels))
        throw ImagingError("the tables of a profile do not fit its colour space");
    return chain;
}

PrintChain make_print_chain(const SourceColour& source)
{
    if (source.space == ColourSpace::Cmyk || source.space == ColourSpace::Lab)
        return make_print_chain(source, {.printer = Profile::default_printer()});
    return {.space = source.space, .source = source.profile};
}

} // namespace ov::imaging
