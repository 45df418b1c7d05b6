// The gray ramp of the narrow-gamut strip as the print of the picture being corrected shows it on the monitor: the
// ramp's rows as a drawn sRGB picture of a one-picture job with the picture's gray toning, contrast and shadow point,
// planned as the engine plans it, then through the monitor chain.
#pragma once

#include "formats/job_description.h"
#include "imaging/profile.h"
#include "jobcolour/chain_cache.h"

#include <QImage>
#include <QString>

#include <optional>

namespace ov::app {

/// The picture whose toning the strip shows; the corrections window implements it.
class ToningProofSource {
public:
    virtual ~ToningProofSource() = default;
    /// The shown picture's job record with the toning that the panel set; nothing while no picture is shown.
    virtual std::optional<JobRegionRecord> ShownRecord() const = 0;
};

/// `ramp` as the print on `printer_profile` (a file) shows it through `monitor` (sRGB when none), opaque. Nothing when
/// a profile cannot be read or the chains cannot be built; `message` then says why.
std::optional<QImage> ProofToningRamp(const QImage& ramp, JobRegionRecord record, const std::string& printer_profile,
                                      jobcolour::ChainCache& chains, const std::optional<imaging::Profile>& monitor,
                                      QString* message = nullptr);

} // namespace ov::app
