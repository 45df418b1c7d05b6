/*
 * Builds the conversion from a raster's samples to tables for the inks. make_separation checks the
 * pixel layout, reads the profiles, builds the ink curves, loads the calibration and then chooses
 * a conversion by sample size and count. 16-bit RGB goes through RgbStage, which shades by a
 * lightness table and interpolates in a Lut3d, and then through the ink tables of chain_tables.
 * The grid comes from the profile or from built_in_grid. That function works backwards through the
 * lightness table and the shading, so the grid and the table must be made with the same darkest
 * density.
 */
#include "gateways/legacy/designjet/colour.h"

#include "gateways/ink/colour/gray_rows.h"
#include "gateways/ink/colour/hue_rows.h"
#include "gateways/ink/colour/plain_rows.h"
#include "gateways/ink/curves/number_file.h"
#include "gateways/ink/screen/threshold_array.h"
#include "gateways/runtime/exit_code.h"
#include "numerics/lightness.h"
#include "platform/paths.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace ov::designjet {
namespace {

using ink::Curve;
using ink::Knot;
using ink::Table;

// The built-in ink curves pass through these points; set A serves ink sets 0 and 1, set B the others.
constexpr int kCurvePointsAt[] = {0, 1, 64, 128, 192, 254, 255};
// One row for each ink, in the order cyan, magenta, yellow, black, light cyan, light magenta, and
// one column for each position in kCurvePointsAt.
constexpr int kCurveSetA[6][7] = {
    {0, 183, 12894, 27062, 39060, 62736, 64764}, {0, 188, 11471, 24370, 34978, 54960, 60138},
    {0, 183, 12321, 26001, 38737, 63568, 64764}, {0, 251, 19549, 36838, 50368, 64502, 64764},
    {0, 267, 19893, 37289, 52360, 65342, 65535}, {0, 242, 19744, 37110, 52047, 65323, 65535}};
constexpr int kCurveSetB[6][7] = {
    {0, 364, 22398, 42684, 54370, 65272, 65535}, {0, 495, 28855, 49484, 58167, 65354, 65535},
    {0, 476, 31519, 51180, 61333, 65492, 65535}, {0, 383, 28451, 48400, 59599, 65464, 65535},
    {0, 283, 21776, 41407, 55749, 65400, 65535}, {0, 319, 24815, 43133, 56587, 65421, 65535}};
// Used by the hue model of four-sample rasters, and set only when no profile brings the curves.
constexpr float kSaturationA = 0.85f;
constexpr float kSaturationB = 0.9f;

// Light ink peaks a third of the way up and is gone at full colour; dark ink begins a little past that peak.
struct SplitSet {
    // The light ink at kLightPeakAt, a point that lies between the second and third of
    // kSplitPointsAt and so has a field of its own.
    int light_cyan_peak;
    int light_cyan[5];
    int dark_cyan[5];
    int light_magenta_peak;
    int light_magenta[5];
    int dark_magenta[5];
};
constexpr int kSplitPointsAt[] = {0, 64, 128, 192, 255};
constexpr int kLightPeakAt = 95;
constexpr int kDarkStartAt = 90;
constexpr SplitSet kSplitSets[] = {
    {50000,
     {0, 42626, 46569, 20287, 0},
     {0, 0, 19028, 45045, 65535},
     50000,
     {0, 42626, 46569, 20287, 0},
     {0, 0, 17906, 44280, 65535}},
    {39000,
     {0, 31567, 36266, 15726, 0},
     {0, 0, 21217, 47976, 65535},
     38000,
     {0, 32955, 35299, 15307, 0},
     {0, 0, 23485, 49776, 65535}},
};

// The inks that make each amount of gray in the gray ink sets.
constexpr int kGrayPointsAt[] = {0, 32, 64, 96, 128, 160, 192, 224, 255};
constexpr int kGrayBlack[] = {0, 0, 0, 3164, 16699, 27468, 35691, 50374, 64434};
constexpr int kGrayLightCyan[] = {0, 9389, 18620, 27054, 28855, 29848, 33311, 27977, 26270};
constexpr int kGrayLightMagenta[] = {0, 10137, 20621, 30429, 31199, 25467, 27672, 19499, 7};
constexpr int kGrayYellow[] = {0, 5643, 11303, 16326, 17756, 20511, 23668, 16838, 5776};

// The hue model: 25 hues around the cube, from red through yellow, green, cyan, blue and magenta back to red, and
// what each keeps of cyan, magenta and yellow. Secondary colours lose more the lower the saturation factor.
constexpr float kHueCyan[25] = {0, 0, 0, 0, 0, 0.2f, 0.4f,  0.6f, 0.8f,  1, 1, 1, 1,
                                1, 1, 1, 1, 1, 1,    0.75f, 0.5f, 0.25f, 0, 0, 0};
constexpr float kHueMagenta[25] = {1, 1, 0.667f, 0.333f, 0,     0, 0, 0, 0, 0, 0, 0, 0,
                                   0, 0, 0.25f,  0.5f,   0.75f, 1, 1, 1, 1, 1, 1, 1};
constexpr float kHueYellow[25] = {0.667f, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0.8f,   0.6f,  0.4f,
                                  0.2f,   0, 0, 0, 0, 0, 0, 0, 0, 0, 0.333f, 0.667f};
// Equals the smaller of the two inks that make each hue. It is 1 at red, green and blue (hues 1, 9
// and 18), where two inks are full, and 0 at yellow, cyan and magenta (hues 4, 14 and 22), so
// single inks never lose strength.
constexpr float kHueWeight[25] = {0.667f, 1, 0.667f, 0.333f, 0,     0.2f, 0.4f,  0.6f, 0.8f,  1, 0.8f,   0.6f,  0.4f,
                                  0.2f,   0, 0.25f,  0.5f,   0.75f, 1,    0.75f, 0.5f, 0.25f, 0, 0.333f, 0.667f};
constexpr float kFullCorner = 0.8f;

// The inks of full coverage, the last point of the built-in grid. Black comes in past three tenths of a full gray
// and grows to its amount there.
constexpr std::uint16_t kFullCoverage[6] = {38178, 27784, 32753, 58982, 15246, 15246};
// As a share of the gray at full darkness. Below it the gray is made of colours alone, unless one
// of them cannot get dark enough.
constexpr double kBlackStart = 0.3;
// Above 1, so black comes in gently: half way, at a share of 0.65, it has 0.5 to the power 1.6, or
// 0.33 of its full amount.
constexpr double kBlackPower = 1.6;

constexpr char kLutFileName[] = "roland.luts";

// Takes one value for each point, so `values` must be at least as long as `points`.
Curve curve_at(std::span<const int> points, std::span<const int> values)
{
    std::vector<Knot> knots;
    for (std::size_t i = 0; i < points.size(); ++i)
        knots.push_back({points[i], values[i]});
    return ink::curve_through(knots);
}

// The peak goes in between 64 and 128 so that the knots stay in rising order: 0, 64, 95, 128, 192,
// 255.
Curve light_split(int peak, const int (&values)[5])
{
    return ink::curve_through(std::vector<Knot>{{0, values[0]},
                                                {kSplitPointsAt[1], values[1]},
                                                {kLightPeakAt, peak},
                                                {kSplitPointsAt[2], values[2]},
                                                {kSplitPointsAt[3], values[3]},
                                                {kSplitPointsAt[4], values[4]}});
}

// The first two values of the row are not read. The curve is held at 0 from 0 to kDarkStartAt,
// which keeps dark ink out of the palest tones, and changing those two entries has no effect.
Curve dark_split(const int (&values)[5])
{
    return ink::curve_through(std::vector<Knot>{{0, 0},
                                                {kDarkStartAt, 0},
                                                {kSplitPointsAt[2], values[2]},
                                                {kSplitPointsAt[3], values[3]},
                                                {kSplitPointsAt[4], values[4]}});
}

// The first split set serves ink set 0 and the second the others. This border differs from that of
// the ink curves, where set A serves ink set 1 as well.
ink::SplitCurves built_in_splits(int ink_set)
{
    const SplitSet& set = kSplitSets[ink_set < 1 ? 0 : 1];
    return {.light_cyan = light_split(set.light_cyan_peak, set.light_cyan),
            .dark_cyan = dark_split(set.dark_cyan),
            .light_magenta = light_split(set.light_magenta_peak, set.light_magenta),
            .dark_magenta = dark_split(set.dark_magenta)};
}

ink::GrayCurves built_in_gray_balance()
{
    return {.black = curve_at(kGrayPointsAt, kGrayBlack),
            .light_cyan = curve_at(kGrayPointsAt, kGrayLightCyan),
            .light_magenta = curve_at(kGrayPointsAt, kGrayLightMagenta),
            .yellow = curve_at(kGrayPointsAt, kGrayYellow)};
}

ink::HueModel hue_model(float saturation)
{
    ink::HueRamps ramps{};
    for (int hue = 0; hue < ink::kHueSteps; ++hue) {
        // With a saturation of 0.85, red at weight 1 keeps 0.85 of its inks, hue 0 at weight 0.667
        // keeps 0.9, and yellow at weight 0 keeps all.
        const float factor = 1 + (saturation - 1) * kHueWeight[hue];
        ramps[hue] = {kHueCyan[hue] * factor, kHueMagenta[hue] * factor, kHueYellow[hue] * factor};
    }
    return ink::build_hue_model(ramps, kFullCorner);
}

Table expanded(const Curve& curve)
{
    return ink::spline_curve_table(curve, ink::Rounding::Down);
}

// Reads four curves, one after another, behind two numbers that are skipped; further numbers are
// ignored. A file that cannot be read gives a warning and a short one gives none. Either way the
// caller goes on with straight curves.
std::optional<ink::CmykCurves> read_luts(const std::filesystem::path& file)
{
    const std::optional<std::vector<float>> numbers = ink::read_numbers(file);
    if (!numbers) {
        std::fputs(fmt::format("Warning: couldn't open {} in read_luts.\n", file.string()).c_str(), stderr);
        return std::nullopt;
    }
    constexpr std::size_t kSkipped = 2;
    if (numbers->size() < kSkipped + 4 * ink::kCurvePoints)
        return std::nullopt;
    ink::CmykCurves curves;
    constexpr float kMagentaShare = 0.75f;
    for (int curve = 0; curve < 4; ++curve)
        for (int i = 0; i < ink::kCurvePoints; ++i) {
            // Limited before the cast, since a value outside 16 bits would not convert. The
            // magenta curve is then cut to three quarters, so a full 65535 becomes 49151.
            const float value = std::clamp((*numbers)[kSkipped + curve * ink::kCurvePoints + i], 0.0f, 65535.0f);
            curves[curve][i] = static_cast<std::uint16_t>(curve == 1 ? value * kMagentaShare : value);
        }
    return curves;
}

/// The table of each ink: its curve, its calibration and the ink limit.
ink::InkTables chain_tables(const std::array<Table, 10>& curves, std::span<const int> slots,
                            const std::optional<ink::Corrections>& corrections, int limit_percent)
{
    // Slots 0 to 5 are the six inks, and slots 6 to 9 are the gray curves for yellow, black and
    // the two light inks. Those print with the same inks and therefore take the same calibration.
    static constexpr ink::Ink kCorrectionOf[10] = {ink::Cyan,      ink::Magenta,      ink::Yellow, ink::Black,
                                                   ink::LightCyan, ink::LightMagenta, ink::Yellow, ink::Black,
                                                   ink::LightCyan, ink::LightMagenta};
    const Table limit = ink::make_ink_density_table(limit_percent);
    ink::InkTables tables;
    for (const int slot : slots) {
        // An empty table keeps the place of an ink that this set leaves out, so that the later
        // tables stay at their ink's position.
        if (slot < 0) {
            tables.emplace_back();
            continue;
        }
        const Table& curve = curves[slot];
        // The limit comes last and so also bounds what the calibration asks for. Without
        // corrections the curve goes straight to the limit.
        tables.push_back(
            ink::compose(corrections ? ink::compose(curve, (*corrections)[kCorrectionOf[slot]]) : curve, limit));
    }
    return tables;
}

/// How much ink reaches the paper for each amount of one colour, through its curves and, if it has two inks, its
/// split, in the print model the built-in curves are made for: density follows the ink, and a light ink has
/// kLightInkStrength. Where more of the colour lays down no more, the most that a smaller amount reached is kept.
class ColourResponse {
public:
    explicit ColourResponse(const Table& curve) : ColourResponse([&](int v) { return double(curve[v]); }) {}

    // The split says how much dark and light ink an amount of colour uses, and each part then goes
    // through its own ink's curve. What the two lay down is added, the light ink at its lower
    // strength.
    ColourResponse(const ink::InkSplit& split, const Table& dark_curve, const Table& light_curve)
        : ColourResponse(
              [&](int v) { return dark_curve[split.dark[v]] + ink::kLightInkStrength * light_curve[split.light[v]]; })
    {
    }

    /// Full ink is 1.
    double full() const { return ink_.back(); }

    /// The least amount that lays down `ink`, or the whole amount where nothing reaches it.
    int amount_for(double ink) const
    {
        // The search needs rising values, which the constructor makes sure of. If even the last
        // one is too small, the search ends one past the table and the result is drawn back to
        // kFullInk.
        return static_cast<int>(
            std::min<std::ptrdiff_t>(std::lower_bound(ink_.begin(), ink_.end(), ink) - ink_.begin(), ink::kFullInk));
    }

private:
    template <typename Ink>
    explicit ColourResponse(Ink ink_at) : ink_(ink::kFullInk + 1)
    {
        // Keeping the highest value so far makes the table rise even where the curve dips: 0.2,
        // 0.5, 0.4, 0.6 is stored as 0.2, 0.5, 0.5, 0.6, and amount_for(0.45) then finds the
        // second entry.
        double highest = 0;
        for (int v = 0; v <= ink::kFullInk; ++v) {
            highest = std::max(highest, ink_at(v) / ink::kFullInk);
            ink_[v] = highest;
        }
    }

    std::vector<double> ink_;
};

/// 16-bit RGB: even steps of lightness, then hue and saturation, then the grid.
class RgbStage final : public ink::ColourStage {
public:
    RgbStage(int samples, Table lightness, std::shared_ptr<const Lut3d> lut)
        : samples_(samples), lightness_(std::move(lightness)), lut_(std::move(lut))
    {
    }

    int channels() const override { return Lut3d::kChannels; }

    void convert(ink::Pixels pixels, int, ink::PlanarRow& channels) const override
    {
        std::uint16_t out[Lut3d::kChannels];
        for (std::size_t x = 0; x < channels.width(); ++x) {
            // Steps by the raster's sample count but reads only the first three samples.
            const std::uint16_t* pixel = &pixels[x * samples_];
            const auto [r, g, b] = shaded(pixel[0], pixel[1], pixel[2]);
            // The grid counts in coverage, with 0 for white paper, so each of the three values is
            // turned over on its way in.
            lut_->eval(ink::kFullInk - r, ink::kFullInk - g, ink::kFullInk - b, out);
            for (int channel = 0; channel < Lut3d::kChannels; ++channel)
                channels[channel][x] = out[channel];
        }
    }

private:
    // The number 1 in fixed point with 15 fraction bits. Saturation runs from 0 to kOne and hue
    // from 0 to 6 * kOne.
    static constexpr int kOne = 32768;

    struct Rgb {
        int r, g, b;
    };

    // Takes the colour apart into hue, saturation and its largest value, replaces that value by
    // its lightness entry v, and puts the colour together again. The other two thus keep their
    // ratio to the largest. For 40000, 20000, 0 the saturation is kOne and the hue half of kOne,
    // which gives v, v / 2, 0.
    Rgb shaded(int r, int g, int b) const
    {
        // The comparisons are strict, so among equal values the earlier one counts, both for the
        // highest and for the lowest.
        int high = r;
        int high_index = 0;
        if (high < g)
            high = g, high_index = 1;
        if (high < b)
            high = b, high_index = 2;
        int low = r;
        int low_index = 0;
        if (g < low)
            low = g, low_index = 1;
        if (b < low)
            low = b, low_index = 2;
        int saturation = 0;
        int hue = 0;
        // Black has nothing to divide by and gray has no difference between highest and lowest.
        // Both keep hue 0, and for gray p, q and t all come out as v.
        if (high > 0) {
            saturation = static_cast<int>(static_cast<std::int64_t>(high - low) * kOne / high);
            if (saturation != 0) {
                // How far a value lies below the highest, as a part of the whole spread: 0 at the
                // highest and kOne at the lowest.
                const auto share = [&](int value) {
                    return static_cast<int>(static_cast<std::int64_t>(high - value) * kOne / (high - low));
                };
                // Each highest value covers two sectors of the circle, and the lowest one says
                // which. With red highest and green lowest the hue runs from 5 * kOne, magenta, up
                // to 6 * kOne, red.
                switch (high_index) {
                case 0:
                    hue = low_index == 1 ? 5 * kOne + share(b) : kOne - share(g);
                    break;
                case 1:
                    hue = low_index == 2 ? kOne + share(r) : 3 * kOne - share(b);
                    break;
                default:
                    hue = low_index == 0 ? 3 * kOne + share(g) : 5 * kOne - share(r);
                    break;
                }
            }
        }
        // Red is at both ends of the hue circle.
        hue %= 6 * kOne;
        const int v = lightness_[high];
        const int sector = hue / kOne;
        const int f = hue - kOne * sector;
        // These products stay within a 32-bit int: the largest is 32768 * 65535 = 2147450880, just
        // under 2147483647. A larger kOne would overflow here.
        const int p = (kOne - saturation) * v >> 15;
        const int t = (kOne - ((kOne - f) * saturation >> 15)) * v >> 15;
        const int q = (kOne - (f * saturation >> 15)) * v >> 15;
        switch (sector) {
        case 0:
            return {v, t, p};
        case 1:
            return {q, v, p};
        case 2:
            return {p, v, t};
        case 3:
            return {p, q, v};
        case 4:
            return {t, p, v};
        default:
            return {v, p, q};
        }
    }

    int samples_;
    Table lightness_;
    std::shared_ptr<const Lut3d> lut_;
};

ink::Separation rgb_separation(int samples, const InkCurves& curves, const ink::InkTables& colour, int ink_set,
                               const std::optional<ink::ProfileInks>& profile)
{
    // A profile may bring its own grid and its paper's darkest density.
    const double max_density =
        profile && profile->max_density.value_or(0) > 0 ? *profile->max_density : kDefaultMaxDensity;
    // A profile's grid counts only with at least two points to a side, because Lut3d divides by
    // the number of cells, and with one channel for each of the six inks. Otherwise the built-in
    // grid is worked out.
    const bool own_grid =
        profile && profile->grid && profile->grid->points >= 2 && profile->grid->channels == Lut3d::kChannels;
    // The built-in grid is computed from the curves before calibration and ink limit. Those two
    // come in afterwards, through the tables in `colour`.
    auto lut = own_grid
                   ? std::make_shared<Lut3d>(profile->grid->points, profile->grid->values)
                   : std::make_shared<Lut3d>(kBuiltInGridPoints, built_in_grid(ink_set, curves.tables, max_density));
    return {std::make_shared<RgbStage>(samples, make_lightness_table(max_density), std::move(lut)),
            ink::direct_inks(colour)};
}

} // namespace

std::optional<ink::ProfileInks> profile_inks(const std::filesystem::path& profile)
{
    std::optional<ink::ProfileInks> inks = ink::read_profile_inks(profile);
    // Without its three factors a profile is not one of this printer's, and none of it is used.
    if (inks && !inks->max_density)
        inks.reset();
    return inks;
}

// Leaves 3, 4, 6 and 7 samples, the last only with a gray ink set and at 16 bits. make_separation
// relies on this: its final case takes whatever is left as three samples.
void check_layout(const JobSettings& settings, const PixelLayout& layout)
{
    if (layout.samples < 3 || layout.samples == 5 || layout.samples > 7)
        throw ProgramError(gateway::ExitCode::Unsupported, "Unsupported Samples Per Pixel in get_image()\n");
    if (layout.samples == 7 && !settings.gray_ink_set())
        throw ProgramError(gateway::ExitCode::Unsupported, "To many samples per pixel for ink set in get_image()\n.");
    if (layout.samples == 7 && layout.bytes_per_sample != 2)
        throw ProgramError(gateway::ExitCode::Unsupported, "Unsupported Samples Per Pixel in get_image()\n");
}

std::optional<ink::CalibrationName> calibration_name(const JobSettings& settings)
{
    const std::span<const std::string_view> names = quality_names(settings.model);
    // A quality outside the model's names gives no calibration name, and the job is then printed
    // without corrections.
    if (settings.quality_index < 0 || settings.quality_index >= std::ssize(names))
        return std::nullopt;
    return ink::CalibrationName{
        .medium = settings.media_type, .quality = std::string(names[settings.quality_index]), .short_chart = false};
}

// Fills ten tables: 0 to 5 for the six inks, 6 to 9 for the gray part of a seven-sample raster.
// Without a gray profile the last four repeat tables 2 to 5. The saturation is set only where the
// built-in curves are used.
InkCurves build_ink_curves(const JobSettings& settings, const PixelLayout& layout,
                           const std::optional<ink::ProfileInks>& profile,
                           const std::optional<ink::ProfileInks>& gray_profile)
{
    InkCurves curves;
    const bool set_a = settings.ink_set <= 1;
    if (profile) {
        for (int k = 0; k < ink::kBasicInks; ++k)
            curves.tables[k] = expanded(profile->curves[k]);
    } else {
        for (int k = 0; k < ink::kBasicInks; ++k)
            curves.tables[k] = expanded(curve_at(kCurvePointsAt, set_a ? kCurveSetA[k] : kCurveSetB[k]));
        curves.saturation = set_a ? kSaturationA : kSaturationB;
    }
    // These curves are filled for 8-bit rasters only. A profile's first four curves come first,
    // then the file in the printer's folder, then straight curves. The file is not looked for when
    // there is a profile.
    if (layout.bytes_per_sample == 1) {
        std::optional<ink::CmykCurves> lut;
        if (profile)
            lut = ink::CmykCurves{profile->curves[0], profile->curves[1], profile->curves[2], profile->curves[3]};
        else
            lut = read_luts(GetPrinterFolder(settings.options.printer) / kLutFileName);
        curves.curves_8_bit = lut.value_or(ink::CmykCurves{ink::identity_curve(), ink::identity_curve(),
                                                           ink::identity_curve(), ink::identity_curve()});
    }
    // The gray curves of a seven-sample raster: those of the yellow, black and light inks.
    for (int k = 0; k < 4; ++k)
        curves.tables[6 + k] = gray_profile ? expanded(gray_profile->curves[2 + k]) : curves.tables[2 + k];
    return curves;
}

ink::Table make_lightness_table(double max_density)
{
    // The paper's darkest density d reflects 10 to the power -d of the light. Its lightness, on a
    // scale from 0 to 1, is where the table starts.
    const double lowest = numerics::lstar_from_y(std::pow(10.0, -max_density));
    return ink::make_table([&](int i) {
        // Equal steps of input become equal steps of lightness between the darkest tone and the
        // white paper.
        const double lstar = (1 - lowest) * i / ink::kFullInk + lowest;
        const double density = -std::log10(numerics::y_from_lstar(lstar));
        // The result is linear in density. Input 0 has the full density and gives 0, and input
        // kFullInk has density 0 and gives kFullInk.
        return ink::kFullInk - std::trunc(ink::kFullInk * density / max_density + 0.5);
    });
}

// Turns the grid into ready slopes for six tetrahedra in each cell, so that eval has only to
// multiply and add. The grid needs g * g * g points of kChannels values with g at least 2, and it
// is only read here, so it may go away afterwards.
Lut3d::Lut3d(int g, std::span<const std::uint16_t> grid) : gm_(g - 1)
{
    const float cell = 65535.0f / static_cast<float>(gm_);
    // The two corners between (0,0,0) and (1,1,1) of each tetrahedron, as bits of x0, x1 and x2.
    static constexpr int kPaths[6][2] = {{4, 6}, {4, 5}, {1, 5}, {1, 3}, {2, 3}, {2, 6}};
    // The channel runs fastest in the grid, then x0, x1 and x2. The corner's lowest bit steps
    // along x0, the next along x1 and the third along x2.
    const auto value_at = [&](int i0, int i1, int i2, int corner, int channel) {
        const int x0 = i0 + (corner & 1);
        const int x1 = i1 + (corner >> 1 & 1);
        const int x2 = i2 + (corner >> 2 & 1);
        return static_cast<float>(grid[((static_cast<std::size_t>(x2) * g + x1) * g + x0) * kChannels + channel]);
    };
    coefficients_.reserve(static_cast<std::size_t>(gm_) * gm_ * gm_ * 6 * kChannels * 4);
    for (int i2 = 0; i2 < gm_; ++i2)
        for (int i1 = 0; i1 < gm_; ++i1)
            for (int i0 = 0; i0 < gm_; ++i0)
                for (const auto& path : kPaths)
                    for (int channel = 0; channel < kChannels; ++channel) {
                        const float origin = value_at(i0, i1, i2, 0, channel);
                        const float first = value_at(i0, i1, i2, path[0], channel);
                        const float second = value_at(i0, i1, i2, path[1], channel);
                        const float last = value_at(i0, i1, i2, 7, channel);
                        float slope[3];
                        // The path from the cell's origin to its far corner takes one axis at a
                        // time, and each step gives the slope of its axis. For the path 4, 6 the
                        // first axis is 2, the second is the new bit 2, axis 1, and what remains
                        // is 3 - 2 - 1 = 0.
                        const int first_axis = std::countr_zero(static_cast<unsigned>(path[0]));
                        const int second_axis = std::countr_zero(static_cast<unsigned>(path[1] & ~path[0]));
                        const int last_axis = 3 - first_axis - second_axis;
                        slope[first_axis] = (first - origin) / cell;
                        slope[second_axis] = (second - first) / cell;
                        slope[last_axis] = (last - second) / cell;
                        // Slopes are stored with 10 fraction bits, which eval shifts out again.
                        // The factor and the shift must change together.
                        for (const float s : slope)
                            coefficients_.push_back(static_cast<std::int32_t>(s * 1024));
                        // The fourth number of each channel is the value at the cell's origin,
                        // without fraction bits.
                        coefficients_.push_back(static_cast<std::int32_t>(origin));
                    }
    index_.resize(ink::kFullInk + 1);
    position_.resize(ink::kFullInk + 1);
    for (int i = 0; i <= ink::kFullInk; ++i) {
        // The largest input would fall into a cell past the end. It is put into the last one
        // instead, at that cell's far edge, so that full input reaches the last grid point.
        const int index = std::min(static_cast<int>(static_cast<std::int64_t>(i) * gm_ / ink::kFullInk), gm_ - 1);
        index_[i] = static_cast<std::uint16_t>(index);
        position_[i] = static_cast<std::uint16_t>(static_cast<float>(i) - static_cast<float>(index) * cell);
    }
}

void Lut3d::eval(int c0, int c1, int c2, std::uint16_t* out) const
{
    // Indexed by the lowest axis plus three times the highest. Highest 0 and lowest 1 give entry
    // 1, tetrahedron 2, whose path 1, 5 goes along axis 0, then 2, then 1. When all three
    // positions are equal the index is 0, and any tetrahedron would do, as they share the
    // diagonal.
    static constexpr int kTetrahedron[9] = {0, 2, 3, 5, 0, 4, 0, 1, 0};
    const int f[3] = {position_[c0], position_[c1], position_[c2]};
    int low = 0;
    if (f[1] < f[low])
        low = 1;
    if (f[2] < f[low])
        low = 2;
    int high = 0;
    if (f[high] < f[1])
        high = 1;
    if (f[high] < f[2])
        high = 2;
    // Must follow the order in which the constructor stored the cells: axis 0 fastest, then 1,
    // then 2, with six tetrahedra to a cell and four numbers to a channel.
    const std::size_t cell = (static_cast<std::size_t>(index_[c2]) * gm_ + index_[c1]) * gm_ + index_[c0];
    const std::int32_t* k = &coefficients_[((cell * 6) + kTetrahedron[low + 3 * high]) * kChannels * 4];
    // A slope times a position stays within about 65535 * 1024, however fine the grid is, so the
    // sum of three fits in 32 bits. The limit catches what rounding pushes past either end.
    for (int channel = 0; channel < kChannels; ++channel, k += 4)
        out[channel] = static_cast<std::uint16_t>(
            std::clamp(((k[0] * f[0] + k[1] * f[1] + k[2] * f[2]) >> 10) + k[3], 0, ink::kFullInk));
}

// Works out for each grid point which colour of the raster leads there, how dark each of red,
// green and blue has to be, and which inks give that. The amounts are those before the ink curves,
// since ColourResponse has already looked through the curves and the tables apply them later.
std::vector<std::uint16_t> built_in_grid(int ink_set, const std::array<Table, 10>& curves, double max_density)
{
    const ink::Splits splits = ink::make_split_tables_16(built_in_splits(ink_set));
    const ColourResponse colours[3] = {{splits.cyan, curves[ink::Cyan], curves[ink::LightCyan]},
                                       {splits.magenta, curves[ink::Magenta], curves[ink::LightMagenta]},
                                       ColourResponse(curves[ink::Yellow])};
    const ColourResponse black(curves[ink::Black]);
    // What black lays down at the full-coverage point, so that the black of the computed points
    // grows towards that point's amount.
    const double black_at_full = double(curves[ink::Black][kFullCoverage[ink::Black]]) / ink::kFullInk;
    // The lightness of the darkest input, and the ink that each of red, green and blue needs to be that dark.
    const double lowest = numerics::lstar_from_y(std::pow(10.0, -max_density));
    const double gray_at_full = max_density / ink::kSolidDensity;
    // The density that the lightness table stands for at an input between 0 and 1: max_density at
    // 0 and none at 1.
    const auto density_of = [&](double input) {
        return -std::log10(numerics::y_from_lstar(lowest + (1 - lowest) * input));
    };

    constexpr int g = kBuiltInGridPoints;
    std::vector<std::uint16_t> grid;
    grid.reserve(static_cast<std::size_t>(g) * g * g * Lut3d::kChannels);
    // The first axis runs fastest, in the order in which the Lut3d constructor reads the grid.
    for (int i2 = 0; i2 < g; ++i2)
        for (int i1 = 0; i1 < g; ++i1)
            for (int i0 = 0; i0 < g; ++i0) {
                // At this corner red, green and blue are all 0 and the division by the lightest
                // below would have no result, so its inks are given.
                if (i0 == g - 1 && i1 == g - 1 && i2 == g - 1) {
                    grid.insert(grid.end(), std::begin(kFullCoverage), std::end(kFullCoverage));
                    continue;
                }
                // The grid is reached through the lightness table and the shading, which keep hue and saturation:
                // the lightest of red, green and blue is even in lightness, and the others keep their ratio to it.
                // Going back gives the raster's colour, and each of its three is made as dark as its value says.
                const double shade[3] = {1 - double(i0) / (g - 1), 1 - double(i1) / (g - 1), 1 - double(i2) / (g - 1)};
                const double lightest = std::max({shade[0], shade[1], shade[2]});
                // The lightness table run backwards, from its output over the density and the
                // lightness to the input. White, with 1 as its lightest, comes back as input 1 and
                // so asks for no ink.
                const double lightest_input =
                    (numerics::lstar_from_y(std::pow(10.0, -(1 - lightest) * max_density)) - lowest) / (1 - lowest);
                double wanted[3];
                for (int c = 0; c < 3; ++c)
                    wanted[c] = density_of(shade[c] / lightest * lightest_input) / ink::kSolidDensity;
                // Black takes over the gray that all three share, past its start, and whatever of it a colour cannot
                // reach alone.
                const double gray = std::min({wanted[0], wanted[1], wanted[2]});
                const double share = gray / gray_at_full;
                double black_ink =
                    share <= kBlackStart
                        ? 0
                        : black_at_full * std::pow((share - kBlackStart) / (1 - kBlackStart), kBlackPower);
                // A colour that falls short even at full ink has the missing darkness made up by
                // black.
                for (int c = 0; c < 3; ++c)
                    black_ink = std::max(black_ink, wanted[c] - colours[c].full());
                // Black must not pass the gray that all three share, or the lightest of them would
                // come out too dark, nor what black ink can reach.
                black_ink = std::min({black_ink, gray, black.full()});
                int amounts[3];
                // Black darkens all three alike, so it comes off each one's demand before the
                // amount of coloured ink is looked up.
                for (int c = 0; c < 3; ++c)
                    amounts[c] = colours[c].amount_for(std::max(0.0, wanted[c] - black_ink));
                // In the order of the ink tables: cyan, magenta, yellow, black, light cyan, light
                // magenta. Yellow has no light ink, so its amount goes in without a split.
                const std::uint16_t point[Lut3d::kChannels] = {
                    splits.cyan.dark[amounts[0]],           splits.magenta.dark[amounts[1]],
                    static_cast<std::uint16_t>(amounts[2]), static_cast<std::uint16_t>(black.amount_for(black_ink)),
                    splits.cyan.light[amounts[0]],          splits.magenta.light[amounts[1]]};
                grid.insert(grid.end(), std::begin(point), std::end(point));
            }
    return grid;
}

ink::Separation make_separation(const JobSettings& settings, const PixelLayout& layout)
{
    // Comes before any profile or calibration is read, so a raster that cannot be printed ends the
    // run at once.
    check_layout(settings, layout);
    const gateway::JobOptions& options = settings.options;
    // Written by length, since a string view need not end in a zero.
    const ink::Warn warn = [](std::string_view message) { std::fwrite(message.data(), 1, message.size(), stderr); };
    const std::optional<ink::ProfileInks> profile = profile_inks(options.profile);
    const std::optional<ink::ProfileInks> gray_profile = profile_inks(options.second_profile);
    const InkCurves curves = build_ink_curves(settings, layout, profile, gray_profile);

    std::optional<ink::Corrections> corrections;
    if (const std::optional<ink::CalibrationName> name = calibration_name(settings))
        corrections = ink::LoadCalibration(GetPrinterFolder(options.printer), *name, warn);

    // At 8 bits, six samples are inks already and get the ink limit only, without curves or
    // calibration. Otherwise three or four samples are left here, because check_layout lets seven
    // through only at 16 bits.
    if (layout.bytes_per_sample == 1) {
        if (layout.samples == 6)
            return ink::inks_8_bit(6, options.ink_limit_percent);
        return ink::colour_8_bit(std::min(layout.samples, 4), ink::corrected(curves.curves_8_bit, corrections),
                                 options.ink_limit_percent);
    }
    static constexpr int kColourSlots[] = {0, 1, 2, 3, 4, 5};
    const ink::InkTables colour = chain_tables(curves.tables, kColourSlots, corrections, options.ink_limit_percent);
    // The gray balance of the second profile goes before that of the first, and the built-in one
    // serves when neither has any.
    const ink::GrayCurves balance = gray_profile && gray_profile->gray ? *gray_profile->gray
                                    : profile && profile->gray         ? *profile->gray
                                                                       : built_in_gray_balance();
    switch (layout.samples) {
    case 4:
        return ink::cmyk_16_bit({.model = hue_model(curves.saturation),
                                 .splits = ink::make_split_tables_16(built_in_splits(settings.ink_set))},
                                colour);
    case 6:
        return ink::inks_16_bit(colour);
    case 7: {
        // Cyan and magenta have no part in the gray, so their two places stay empty. The others
        // take the gray curves in slots 6 to 9.
        static constexpr int kGraySlots[] = {-1, -1, 6, 7, 8, 9};
        const ink::InkTables gray = chain_tables(curves.tables, kGraySlots, corrections, options.ink_limit_percent);
        // At 1200 dots to the inch the fine screen is used, and the last argument, which follows
        // the same choice, is false.
        const bool fine = settings.quality.resolution == 1200;
        return ink::gray_with_colour(ink::toned_gray(3, balance, {}, gray),
                                     rgb_separation(3, curves, colour, settings.ink_set, profile),
                                     fine ? ink::kDesignJetFineScreen : ink::kDesignJetScreen, !fine);
    }
    default:
        // With a gray ink set a three-sample raster is printed as toned gray, through the gray
        // balance, and the RGB grid is not built at all.
        if (settings.gray_ink_set())
            return ink::toned_gray(3, balance, {}, colour);
        return rgb_separation(3, curves, colour, settings.ink_set, profile);
    }
}

} // namespace ov::designjet
