// What a region keeps between its previews: the last sharpening, the chains its preview holds in the cache, and the
// messages it has shown. The samples themselves the tasks share with the region's description.
#pragma once

#include "jobcolour/preview_image.h"

#include <QByteArray>
#include <QSet>
#include <QString>

#include <vector>

namespace ov::app {

struct RegionPreviewCache {
    /// Set for the running preview; a new one cancels it.
    jobcolour::CancelToken cancel;
    /// The last sharpening of the picture's samples, taken again while they and the settings stay.
    std::shared_ptr<const jobcolour::SharpenedSamples> sharpened;
    std::shared_ptr<jobcolour::ChainCache> ownChains;
    /// Keeps the preview's chains in the cache while it is shown.
    jobcolour::ColourPlan plan;
    jobcolour::ChainCache::MonitorChain monitor;
    /// Those of the background's and the border's pictures.
    std::vector<jobcolour::ColourPlan> otherPlans;
    std::vector<jobcolour::ChainCache::MonitorChain> otherMonitors;
    /// Each text goes to the user once.
    QSet<QString> shownMessages;
};

} // namespace ov::app
