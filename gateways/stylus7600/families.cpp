/*
 * Defines, as compile-time constants, the qualities and command forms of each printer family. A
 * family points to a static table of qualities, and two helpers fill in what the large printers
 * and the desktop ones have in common; whatever neither a helper nor an entry sets keeps its
 * default from the header. The page code reads these values through the job's settings to choose
 * planes, passes, filler bytes and the closing reset.
 */
#include "gateways/stylus7600/families.h"

namespace ov::stylus7600 {
namespace {

// name, resolution, unit base, variable dots, dot size, passes, microweave a and b, thinned
// clang-format off
constexpr Quality kGenericQualities[] = {
    {"2880",        {2880, 1440}, 2880, false, 0x01, 4},
    {"1440 8-Pass", {1440,  720}, 1440, true,  0x01, 8},
    {"1440 4-Pass", {1440,  720}, 1440, true,  0x01, 4},
    {" 720",        { 720,  720}, 1440, true,  0x01, 2},
    {" 360",        { 360,  720}, 1440, true,  0x01, 2},
};
// The eight-pass and four-pass rows differ only in the first microweave parameter, 6 against 1.
// Both have 4 passes, because that number counts only when the gateway weaves; otherwise the
// choice reaches the printer through the microweave command.
constexpr Quality kX800Qualities[] = {
    {"2880",        {2880, 1440}, 2880, false, 0x05},
    {"1440 8-Pass", {1440,  720}, 1440, true,  0x12, 4, 6, 0x00, true},
    {"1440 4-Pass", {1440,  720}, 1440, true,  0x12, 4, 1, 0x00, true},
    {" 720",        { 720,  720}, 1440, true,  0x10},
    {" 360",        { 360,  720}, 1440, true,  0x11},
};
constexpr Quality k3800Qualities[] = {
    {"2880",        {2880, 1440}, 2880, false, 0x12},
    // The printer is told of no eight-pass weave, so the second mode prints as the third.
    {"1440 as 4P",  {1440,  720}, 1440, true,  0x10, 4, 1, 0x00, true},
    {"1440 4-Pass", {1440,  720}, 1440, true,  0x10, 4, 1, 0x00, true},
    {" 720",        { 720,  720}, 1440, true,  0x10},
    {" 360",        { 360,  720}, 1440, true,  0x11},
};
// Photo and SuperFine differ in name alone.
constexpr Quality k11880Qualities[] = {
    {"Best",        {2880, 1440}, 2880, false, 0x05, 4, 1, 0x10},
    {"Photo",       {1440,  720}, 1440, true,  0x12, 4, 1, 0x10, true},
    {"SuperFine",   {1440,  720}, 1440, true,  0x12, 4, 1, 0x10, true},
    {"Fine",        { 720,  720}, 1440, true,  0x10},
    {"Draft",       { 360,  720}, 1440, true,  0x11},
};
// Photo and SuperFine are finer down the page than across it, 1440 rows against 720 dots to the
// inch, and no row here is thinned.
constexpr Quality kX900Qualities[] = {
    {"Best",        {2880, 1440}, 2880, false, 0x05, 4, 1, 0x10},
    {"Photo",       { 720, 1440}, 1440, true,  0x12, 4, 1, 0x10},
    {"SuperFine",   { 720, 1440}, 1440, true,  0x12, 4, 1, 0x10},
    {"Fine",        { 720,  720}, 1440, true,  0x10},
    {"Draft",       { 360,  720}, 1440, true,  0x11},
};
// The gateway always weaves for these printers, so the passes are real ones: Best spreads 2880
// dots to the inch over 4 passes, which leaves 720 for each.
constexpr Quality kPhotoQualities[] = {
    {"Best",        {2880, 1440}, 2880, true,  0x12, 4},
    {"Photo",       {1440, 1440}, 1440, true,  0x12, 2},
    {"Fine",        {1440,  720}, 1440, true,  0x12, 2},
    {"Draft",       { 720,  720},  720, true,  0x12, 1},
};
constexpr Quality kP600Qualities[] = {
    {"2880",        {2880, 1440}, 2880, false, 0x14, 4},
    {"1440",        {1440,  720}, 1440, true,  0x12, 2},
    {" 720",        { 720,  720}, 1440, true,  0x12, 2},
    {" 360",        { 360,  720}, 1440, true,  0x10, 2},
};
constexpr Quality kP800Qualities[] = {
    {"2880",        {2880, 1440}, 2880, false, 0x05, 4},
    {"1440",        {1440,  720}, 1440, true,  0x12, 4},
    {" 720",        { 720,  720}, 1440, true,  0x12, 2},
    {" 360",        { 360,  720}, 1440, true,  0x00, 2},
};
// clang-format on

constexpr Quality unlisted(std::uint8_t dot_size)
{
    // Passes, microweave parameters and thinning stay at their defaults, so an unlisted index gets
    // 4 passes and no thinning. A family decides only the dot size.
    return {"", {1440, 1440}, 2880, false, dot_size};
}

// The planes given here count when the printer weaves. The gateway's own weave is left at the
// defaults, 7 planes and 96 nozzles.
constexpr Family large_format(std::span<const Quality> qualities, int planes, escp::JobEnd job_end,
                              bool black_ink_choice = true)
{
    return {.qualities = qualities,
            .unlisted_quality = unlisted(0x12),
            .page_rule = PageRule::FixedBorderlessSheet,
            .microweave = MicroweaveForm::Long,
            .job_end = job_end,
            .planes = planes,
            .black_ink_choice = black_ink_choice};
}

// The page rule also settles two switches: SureColor turns on the carriage return and StylusPhoto
// the shaped hues. Any other rule would leave both off.
constexpr Family desktop(std::span<const Quality> qualities, PageRule page_rule)
{
    return {.qualities = qualities,
            .unlisted_quality = unlisted(0x12),
            .page_rule = page_rule,
            .always_woven = true,
            .woven_planes = 8,
            .nozzles = 180,
            .filler = false,
            .carriage_return = page_rule == PageRule::SureColor,
            .shaped_hues = page_rule == PageRule::StylusPhoto};
}

} // namespace

// The extern declarations in the header must be seen before these definitions: they give the
// constants external linkage, which a constexpr variable at namespace scope would otherwise lack.
constexpr Family kGeneric = {.qualities = kGenericQualities,
                             .unlisted_quality = unlisted(0x01),
                             .job_end = escp::JobEnd::LoadDefaults,
                             .woven_planes = 6};
constexpr Family kStylusPro3800 = {.qualities = k3800Qualities,
                                   .unlisted_quality = unlisted(0x10),
                                   .page_rule = PageRule::Stylus3800,
                                   .microweave = MicroweaveForm::LongWithBorderless,
                                   .filler = false,
                                   .carriage_return = true,
                                   .black_ink_choice = true};
constexpr Family kStylusProX800 = large_format(kX800Qualities, 8, escp::JobEnd::LoadDefaults, false);
// Equal to the X800 except that it is told which black a job needs.
constexpr Family kStylusProX880 = large_format(kX800Qualities, 8, escp::JobEnd::LoadDefaults);
constexpr Family kStylusPro11880 = large_format(k11880Qualities, 8, escp::JobEnd::AnnounceAndLoadDefaults);
constexpr Family kStylusProX890 = large_format(kX900Qualities, 8, escp::JobEnd::AnnounceAndLoadDefaults);
// Differs from the X890 only in its ten planes, and only while the printer weaves; under the
// gateway's weave both use 7.
constexpr Family kStylusProX900 = large_format(kX900Qualities, 10, escp::JobEnd::AnnounceAndLoadDefaults);
constexpr Family kStylusPhoto = desktop(kPhotoQualities, PageRule::StylusPhoto);
constexpr Family kSureColorP600 = desktop(kP600Qualities, PageRule::SureColor);
constexpr Family kSureColorP800 = desktop(kP800Qualities, PageRule::SureColor);

} // namespace ov::stylus7600
