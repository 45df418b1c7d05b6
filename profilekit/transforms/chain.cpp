/*
 * Turns a row of given transforms into a list of steps whose spaces and whites fit from one to the
 * next, with flare where it is asked for. The constructor walks the row once and puts the made
 * steps ahead of the given transform that needs them: flare, then a change of white, then a
 * conversion between XYZ and Lab. That order matters, because the helpers read last() to choose
 * their work. Given steps are borrowed, while made ones live in made_, a deque, so that their
 * addresses hold as it grows.
 */
#include "profilekit/transforms/chain.h"

#include "profilekit/encoding.h"
#include "profilekit/transforms/pcs.h"

namespace ov::profilekit {
namespace {

// The share of the white that a flare setting of 100 lays over the source.
constexpr float kRelativeFlare = 0.03f;
constexpr float kOtherFlare = 0.04f;
/// Takes out what a display's own surroundings add.
constexpr float kDisplayFlare = -0.027f;

bool can_follow(const icXformInternal& before, const icXformInternal& next)
{
    // XYZ and Lab count as one here, since convert_to bridges them; other spaces must match
    // exactly, so RGB into CMYK is refused.
    return before.outChannels == next.inChannels &&
           (is_pcs(before.outSpace) ? is_pcs(next.inSpace) : before.outSpace == next.inSpace);
}

} // namespace

std::optional<int> icCheckXformChain(GivenChain given)
{
    for (int i = 0; i < std::ssize(given); ++i) {
        // given[i - 1] cannot be null here, because the round before would have returned its
        // index.
        if (!given[i] || !given[i]->data || (i > 0 && !can_follow(*given[i - 1], *given[i])))
            return i;
    }
    return std::nullopt;
}

Chain::Chain(GivenChain given, std::optional<int> flare)
{
    const icXformInternal& source = *given.front();
    steps_.push_back(&source);
    scale_to_media_white(source);
    if (flare && (source.inSpace == 'RGB ' || source.inSpace == 'GRAY') && given.back()->deviceClass != 'mntr')
        add_source_flare(source, *flare);

    for (std::size_t i = 1; i < given.size(); ++i) {
        const icXformInternal& next = *given[i];
        const bool is_last = i + 1 == given.size();
        if (flare && is_last && ends_at_rgb_display(next))
            append_xyz_flare(next, kDisplayFlare);
        if (last().intent == icAbsoluteColorimetric && last().outSpace == 'XYZ ')
            append_made(icGetAbsoluteXform(next.mediaWhite, next.illuminant, icRelativeColorimetric));
        convert_to(next.inSpace);
        steps_.push_back(&next);
        if (!is_last)
            scale_to_media_white(next);
    }
}

void Chain::append_made(icXformInternal step)
{
    steps_.push_back(&made_.emplace_back(std::move(step)));
}

void Chain::convert_to(icSignature space)
{
    if (space == 'XYZ ' && last().outSpace == 'Lab ')
        append_made(lab_to_xyz_xform(last().illuminant, last().mediaWhite, false));
    else if (space == 'Lab ' && last().outSpace == 'XYZ ')
        append_made(xyz_to_lab_xform(last().illuminant, last().mediaWhite));
}

void Chain::scale_to_media_white(const icXformInternal& source)
{
    if (source.intent != icAbsoluteColorimetric)
        return;
    convert_to('XYZ ');
    if (last().outSpace == 'XYZ ')
        append_made(icGetAbsoluteXform(last().illuminant, source.mediaWhite, icAbsoluteColorimetric));
}

void Chain::add_source_flare(const icXformInternal& source, int flare)
{
    const float share = source.intent == icRelativeColorimetric ? kRelativeFlare : kOtherFlare;
    // A setting of 50 gives 0.015 for relative colorimetric and 0.02 for the other intents.
    const float amount = static_cast<float>(flare) * share / 100;
    if (source.intent != icPerceptual)
        return append_xyz_flare(source, amount);

    icXformInternal& step = made_.emplace_back(icGetFlareXform(source, amount));
    step.inSpace = step.outSpace = source.inSpace;
    step.deviceClass = source.deviceClass;
    // This flare works in the source's device space, so it goes ahead of the source and becomes
    // first().
    steps_.insert(steps_.begin(), &step);
    convert_to('XYZ ');
}

void Chain::append_xyz_flare(const icXformInternal& like, float amount)
{
    convert_to('XYZ ');
    // A chain may hold transforms that go from device to device; there is no XYZ to work on behind those.
    if (last().outSpace != 'XYZ ')
        return;
    icXformInternal step = icGetFlareXform(like, amount);
    // The constructor tests last().intent after a display's flare step, so the step must pass on
    // the intent that it follows.
    step.intent = last().intent;
    append_made(std::move(step));
}

} // namespace ov::profilekit
