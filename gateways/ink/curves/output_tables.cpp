/*
 * Chains each ink's curve, its optional correction and the ink limit into a single table, so that
 * a row needs one lookup per amount. The 8-bit path works on curves of 256 points instead:
 * `find_8_bit_curves` picks them and `corrected` applies the same corrections to them.
 */
#include "gateways/ink/curves/output_tables.h"

#include "platform/parallel.h"

#include <algorithm>

namespace ov::ink {

InkTables make_output_tables(const CurveSet& curves, const std::optional<Corrections>& corrections, int limit_percent,
                             int planes)
{
    const Table limit = make_ink_density_table(limit_percent);
    // Inks often share a curve, as the dark colours of the built-in sets do: its table is made once.
    std::array<std::size_t, kBasicInks> alike{};
    // Holds the index of the first ink with an equal curve. The search stops before the ink itself
    // and then yields its own index, so curves A, A, B give 0, 0, 2.
    for (std::size_t ink = 0; ink < kBasicInks; ++ink)
        alike[ink] =
            static_cast<std::size_t>(std::find(curves.begin(), curves.begin() + ink, curves[ink]) - curves.begin());
    InkTables splines(kBasicInks);
    // Only the first ink of each group gets a spline; the other slots stay empty and are reached
    // through `alike`.
    parallel_for(kBasicInks, 1, [&](std::size_t ink, std::size_t) {
        if (alike[ink] == ink)
            splines[ink] = spline_curve_table(curves[ink]);
    });
    InkTables tables(kBasicInks);
    parallel_for(kBasicInks, 1, [&](std::size_t ink, std::size_t) {
        const Table& curve = splines[alike[ink]];
        // The limit comes last, so it scales the corrected amount. Corrections differ by ink,
        // which is why inks that share a curve still get tables of their own.
        tables[ink] = compose(corrections ? compose(curve, (*corrections)[ink]) : curve, limit);
    });
    tables.resize(planes, Table(tables[Black]));
    return tables;
}

std::optional<CmykCurves> find_8_bit_curves(const std::optional<ProfileInks>& profile, const InkOptions& options)
{
    // A profile with ink curves wins, and the ink curve file is then not even opened.
    if (profile)
        return CmykCurves{profile->curves[Cyan], profile->curves[Magenta], profile->curves[Yellow],
                          profile->curves[Black]};
    return options.printer_folder.empty() ? std::nullopt : read_ink_lut(options.printer_folder / kStylusInkLutName);
}

CmykCurves corrected(CmykCurves curves, const std::optional<Corrections>& corrections)
{
    if (corrections)
        for (std::size_t ink = 0; ink < curves.size(); ++ink)
            for (std::uint16_t& value : curves[ink])
                value = (*corrections)[ink][value];
    return curves;
}

} // namespace ov::ink
