// The PDF converter's runs of the separations view: the page's inks as planes, and the page in gray through a gray
// printer profile. Each takes the options the engine prints a film with (inks, profiles, output intent, no smoothing,
// the white underlay), so that a plane on screen differs from the printed film by its resolution alone.
#pragma once

#include "corrections/separations/records/separation_params.h"
#include "import/core/converter_runs.h"
#include "layout/records/region/region_records.h"

#include <filesystem>
#include <memory>

namespace ov::jobcolour {
class ChainCache;
}

namespace ov::app {

/// The screen preview's resolution.
inline constexpr int kSeparationScreenDpi = 90;

struct SeparationRunSettings {
    std::filesystem::path filtersFolder;
    int resolution = kSeparationScreenDpi;
    /// Chains the profiles are read through; a cache of the run's own when null.
    std::shared_ptr<jobcolour::ChainCache> chains;
};

/// The inks the converter is asked for: `spots` with each process ink that they lack put in its place among the first
/// four, as the job names a group's planes.
QStringList SeparationInks(const QStringList& spots);

/// The planes of the region's page, one for each of `SeparationInks(spots)`, with a white underlay when `white` names
/// planes. The page lies as the region turns it. Throws ProgramError for profiles that cannot be read.
ConverterCall SeparationFetchCall(const RegionState& region, const QStringList& spots, const SWhiteUCParams& white,
                                  const SeparationRunSettings& settings);

/// The page as one gray channel through the gray printer profile at `gray_profile`, as a grayscale film prints.
/// Throws ProgramError when that profile turns nothing gray.
ConverterCall DotGainCall(const RegionState& region, const std::string& gray_profile,
                          const SeparationRunSettings& settings);

} // namespace ov::app
