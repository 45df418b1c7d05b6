// The work of a region's preview in three steps: a snapshot of the region's samples and colour records, taken on the
// GUI thread; the pixel work on the snapshot alone, on the pool; and the pictures that its result gives, back on the
// GUI thread. The region runs the three through its tasks and shows what the last one gives.
#pragma once

#include "colour/model/region_preview.h"
#include "layout/model/drawing/svg_drawing.h"
#include "layout/model/region/region_pictures.h"
#include "layout/records/region/region_records.h"
#include "layout/records/region/text_settings.h"

#include <QColor>
#include <QImage>
#include <QSizeF>
#include <QStringList>
#include <QTransform>

#include <memory>
#include <optional>
#include <vector>

namespace ov::app {

/// A picture of the region besides its own, with the record and samples it goes through its plan with.
struct PreviewSidePicture {
    jobcolour::PreviewRequest request;
    JobRegionRecord record;
    jobcolour::PictureSamples samples;
};

/// What the program draws for a region in place of a picture: a text, or the frame or solid fill of a boundary or of a
/// template background that is no picture.
enum class PreviewDrawing { None, Text, Shape };

struct PreviewSnapshot {
    jobcolour::PreviewRequest request;
    JobRegionRecord record;
    jobcolour::PictureSamples samples;
    std::optional<imaging::Profile> monitor;
    std::optional<PreviewSidePicture> background;
    std::optional<PreviewSidePicture> border;
    std::optional<PreviewSidePicture> fill;
    CBackgroundSettings fillSettings;
    QSizeF fillSize;
    /// A text's or shape's colours, through the region's own plan, in place of a picture.
    PreviewDrawing drawingKind = PreviewDrawing::None;
    std::optional<PreviewSidePicture> drawing;
    std::vector<QColor> drawingColours;
    CTextSettings text;
    /// Where the canvas last showed the text: the size of the rectangle its drawing is stretched over, turned as the
    /// text is, and that rectangle's units to the screen's pixels. None before it was shown.
    std::optional<QSizeF> textInto;
    QTransform textToScreen;
    CBackgroundSettings shapeFill;
    QSizeF shapeSize;
};

struct PreviewProduct {
    /// A drawing's preview was cancelled: nothing is to be applied, not even the messages.
    bool abandoned = false;
    std::optional<jobcolour::PreviewResult> result;
    jobcolour::ColourPlan plan;
    jobcolour::ChainCache::MonitorChain monitor;
    /// The background's and the border's pictures, each through its own block's plan; null for none.
    std::optional<QImage> background;
    std::optional<QImage> border;
    /// A frame's or solid fill's two colours as the screen shows them printed.
    std::optional<QImage> fill;
    std::vector<jobcolour::ColourPlan> otherPlans;
    std::vector<jobcolour::ChainCache::MonitorChain> otherMonitors;
    QStringList messages;
    /// The background's fill in the colours that the screen shows printed, and its size in thousandths of an inch.
    std::optional<CBackgroundSettings> fillColours;
    QSizeF fillSize;
    /// A drawing's colours as the screen shows them printed, and what it is drawn from.
    PreviewDrawing drawingKind = PreviewDrawing::None;
    std::vector<QColor> drawingShown;
    CTextSettings text;
    /// The text drawn in its own colours, as the job prints it.
    QByteArray textPrinted;
    /// The text drawn in the colours that the screen shows printed, and made into pixels where the canvas shows it.
    QByteArray textSvg;
    SvgPicture textPicture;
    CTextSettings textShown;
    CBackgroundSettings shapeFill;
    QSizeF shapeSize;
};

/// What is known of the samples of a region's picture that `record` plans, from its description: a PDF page and a
/// picture whose own profile is applied bring their profile.
jobcolour::PictureSamples PictureSamplesOf(const CImageDescription& description, bool lab,
                                           const JobRegionRecord& record);

/// What the preview of `state` reads; nothing when there is nothing to preview. The samples are the description's
/// own, shared rather than copied; `cache` gives the last sharpening. `cropped_size` is the cropped picture in inches;
/// `shown` the region's units to the screen's pixels, translation aside, where the canvas has shown it.
std::optional<PreviewSnapshot> TakePreviewSnapshot(const RegionState& state, RegionPreviewCache& cache,
                                                   std::optional<imaging::Profile> monitor, QSizeF cropped_size,
                                                   const std::optional<QTransform>& shown = std::nullopt);

/// The preview's pixels, on any thread: the snapshot's pictures through their blocks' plans and the monitor chain.
PreviewProduct MakePreview(PreviewSnapshot& snapshot, const std::shared_ptr<jobcolour::ChainCache>& chains,
                           const jobcolour::CancelToken& cancel);

/// On the GUI thread: the region's pictures with the preview's result in them, keeping the result's chains in
/// `cache`; nothing when there is no result to show. `product` is emptied, so that no chain stays with it; `state` is
/// the region's as it stands now.
std::optional<RegionPictures> ApplyPreview(PreviewProduct& product, RegionPictures shown, const RegionState& state,
                                           RegionPreviewCache& cache);

} // namespace ov::app
