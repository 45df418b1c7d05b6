#include "gateways/ink/curves/output_tables.h"

#include "platform/parallel.h"

namespace ov::ink {

InkTables make_output_tables(const CurveSet& curves, const std::optional<Corrections>& corrections, int limit_percent,
                             int planes)
{
    const Table limit = make_ink_density_table(limit_percent);
    InkTables tables(kBasicInks);
    parallel_for(kBasicInks, 1, [&](std::size_t ink, std::size_t) {
        const Table curve = spline_curve_table(curves[ink]);
        tables[ink] = compose(corrections ? compose(curve, (*corrections)[ink]) : curve, limit);
    });
    tables.resize(planes, Table(tables[Black]));
    return tables;
}

std::optional<CmykCurves> find_8_bit_curves(const std::optional<ProfileInks>& profile, const InkOptions& options)
{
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
