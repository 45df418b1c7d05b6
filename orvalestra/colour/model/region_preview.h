// What a region keeps between its previews: the samples it shares with the preview tasks, the last sharpening, the
// chains its preview holds in the cache, and the messages it has shown.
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
    /// The description's pixels that `samples` were taken from, compared by their storage.
    QByteArray samplesFrom;
    std::shared_ptr<const Bytes> samples;
    QByteArray alphaFrom;
    std::shared_ptr<const Bytes> alpha;
    std::shared_ptr<const jobcolour::SharpenedSamples> sharpened;
    /// The same for the background's and the border's pixels.
    QByteArray backgroundFrom;
    std::shared_ptr<const Bytes> background;
    QByteArray backgroundAlphaFrom;
    std::shared_ptr<const Bytes> backgroundAlpha;
    QByteArray borderFrom;
    std::shared_ptr<const Bytes> border;
    QByteArray borderAlphaFrom;
    std::shared_ptr<const Bytes> borderAlpha;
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
