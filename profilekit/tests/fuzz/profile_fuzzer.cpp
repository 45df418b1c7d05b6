// Takes any bytes for a profile and goes the whole road with them: load, read, get, combine, evaluate.
#include "profilekit/profilekit.h"

#include <vector>

namespace {

/// A cell has 2^inputs corners, so with more inputs even a sound table takes too long to sample.
constexpr int kMaxCombinedInputs = 4;
constexpr int kPixels = 19;

// Reads the tags straight from the bytes, without a loaded profile, so input that the loader
// refuses still reaches these readers.
void walk_tags(const std::uint8_t* data, std::size_t size)
{
    icOwned<icTagList_safe64bit> list;
    icReadTagTable(data, size, icOut(list));
    // The status of the table read is not looked at; a list that stayed null ends the loop here.
    // The cap of 16 bounds the time spent on a long table.
    for (std::uint32_t i = 0; list && i < std::min(list->count, 16u); ++i) {
        icOwned<icTagBase> tag;
        // One unreadable tag does not keep the later ones from being tried.
        if (icReadTagRaw(data, size, &list->tags[i], icOut(tag)) != icOk)
            continue;
        int count = 0;
        char** strings = nullptr;
        icGetMLUFromTag(tag.get(), list->tags[i].size, &count, &strings);
        icFree(strings);
        icSwapLut(tag.get(), list->tags[i].size);
    }
}

template <class In, class Out>
void evaluate(const icXform_t_tag& xform)
{
    std::vector<In> in(kPixels * xform.inChannels);
    // Every third value is all ones, which is full scale in either width. The others wrap: the
    // second is 239 in 8 bits and 7919 in 16.
    for (std::size_t i = 0; i < in.size(); ++i)
        in[i] = static_cast<In>(i % 3 == 0 ? -1 : i * 7919);
    std::vector<Out> out(kPixels * xform.outChannels);
    const icPixelLayout_t from = icPackedLayout(in.data(), xform.inChannels, kPixels);
    const icPixelLayout_t to = icPackedLayout(out.data(), xform.outChannels, kPixels);
    icEvaluate(&xform, &from, &to, nullptr, nullptr);
}

// Runs both mixed depths, 8 bits to 16 and back. A null transform is passed over, so callers need
// not check.
void evaluate(const icOwned<icXform_t_tag>& xform)
{
    if (xform) {
        evaluate<std::uint8_t, std::uint16_t>(*xform);
        evaluate<std::uint16_t, std::uint8_t>(*xform);
    }
}

// `form` picks one of the four overloads of `icXformGet`. Whatever comes back is evaluated on its
// own before it is returned, and it may be null.
icOwned<icXform_t_tag> get(const icProfile_t_tag* profile, icRenderingIntent intent, icTransType direction, int form)
{
    static constexpr std::uint16_t kTint[] = {34000, 36000, 31000, 33000, 0, 65535, 32768, 32768};
    static constexpr float kRanges[] = {0.3f, 0.7f};
    // The curve goes above 65535, falls again, and is zero from the fourth entry on, so it is
    // neither monotonic nor within 16 bits.
    static constexpr float kLCurve[256] = {0, 70000, 30000};
    icOwned<icXform_t_tag> xform;
    if (form == 0)
        icXformGet(profile, intent, direction, icOut(xform));
    else if (form == 1)
        icXformGet(profile, intent, direction, kTint, icOut(xform));
    else if (form == 2)
        icXformGet(profile, intent, direction, kTint, 80.0f, kLCurve, icOut(xform));
    else
        icXformGet(profile, intent, direction, kTint, 3, kRanges, icOut(xform), 1, -2.0f);
    evaluate(xform);
    return xform;
}

void combine(icXform_t_tag* first, icXform_t_tag* second, int flare)
{
    if (!first || !second || first->inChannels > kMaxCombinedInputs || second->inChannels > kMaxCombinedInputs)
        return;
    icXform_t_tag* const chain[] = {first, second};
    icOwned<icXform_t_tag> combined;
    // The plain form has no coarse grid flag here, so it is kept for chains whose own grids are
    // small. A flare of 0 with a finer grid takes the other branch.
    if (flare == 0 && std::max(first->gridPoints, second->gridPoints) <= 17)
        icCombineXforms(2, chain, icOut(combined), nullptr, nullptr, nullptr, 0);
    else
        icCombineXforms(2, chain, icOut(combined), flare, nullptr, nullptr, nullptr, icCombineCoarseGrid);
    evaluate(combined);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    walk_tags(data, size);
    icOwned<icProfile_t_tag> profile;
    // Bytes that do not load end the run here, with 0 like any other input.
    if (icProfileLoadFromBuffer(nullptr, data, size, icOut(profile)) != icOk)
        return 0;
    // Short, so that longer texts meet the size limit passed along.
    char text[32];
    icGetDescription(profile.get(), text, sizeof text);
    icGetCopyright(profile.get(), text, sizeof text);

    // Bytes of the header that the library ignores choose what is asked of it.
    const std::uint8_t* choices = data + offsetof(icHeader, reserved);
    // The choices are read only after the load has succeeded, as a short input might not reach
    // that far into the header.
    const auto intent = static_cast<icRenderingIntent>(choices[0] % 4);
    const auto to_pcs = get(profile.get(), intent, icDeviceToPcs, choices[1] % 4);
    const auto from_pcs = get(profile.get(), intent, icPcsToDevice, choices[1] % 4);
    get(profile.get(), intent, icGamutCheck, 0);
    const icOwned<icXform_t_tag> range(icGetRelativeToPerceptualXform(to_pcs.get()));

    icXform_t_tag* const steps[] = {to_pcs.get(), from_pcs.get(), range.get()};
    // Zero bytes give steps 0 and 1, the usual way from device to PCS and back. Other values reach
    // misfits, such as one step chained to itself. The cast makes negative flares possible: 200
    // becomes -56.
    combine(steps[choices[2] % 3], steps[(choices[3] + 1) % 3], static_cast<std::int8_t>(choices[4]));
    return 0;
}
