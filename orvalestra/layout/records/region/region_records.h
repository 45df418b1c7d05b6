// The value records that make up a region besides its placement. Copying a region is assigning them.
#pragma once

#include "colour/core/profile_info.h"
#include "contours/core/contour_set.h"
#include "corrections/separations/records/separation_params.h"
#include "imaging/correction_set.h"
#include "import/records/image_description.h"
#include "layout/records/region/background_settings.h"
#include "layout/records/region/region_flags.h"
#include "layout/records/region/region_pages.h"
#include "layout/records/region/region_sizing.h"
#include "layout/records/region/region_tiling.h"
#include "layout/records/region/text_settings.h"
#include "shell/core/contouring_data.h"
#include "svg_outlines/svg_outlines.h"

#include <QImage>
#include <QString>
#include <QUuid>

#include <array>

#include <cstdint>
#include <optional>

namespace ov::app {

/// What the region shows.
struct RegionSource {
    /// Its preview pixels are shared with copies until one of them changes them.
    CImageDescription description;
    QString displayName;
    std::uint8_t opacity = 255;
    CTextSettings textSettings;
    /// The SVG picture rendered from the text settings. It is drawn with the region's turns and printed as it is, so
    /// a turn leaves it alone.
    QByteArray textSvg;
    /// The shape file's text of a region rebuilt from a saved job, shown in place of a file's picture.
    QByteArray shapeData;
    /// A region rebuilt from a saved job whose block printed without crop marks keeps printing without them.
    bool denyCropMarks = false;
};

/// A border picture: the outer size of a bordered region.
struct RegionBorder {
    CImageDescription description;
    RegionBorderGeometry geometry;
};

/// Where the picture lies in its background, in fractions of the background, and how the background's own picture
/// is drawn in it.
struct BackgroundGeometry {
    /// The picture's rectangle (with all its copies, or its border) inside the background.
    float imageX = 0;
    float imageY = 0;
    float imageWidth = 1;
    float imageHeight = 1;
    /// The background picture's offset and scale within the background area.
    float pictureOffsetX = 0;
    float pictureOffsetY = 0;
    float pictureScaleX = 1;
    float pictureScaleY = 1;
    /// A gallery wrap's margins over the picture's size.
    float wrapRatioX = 1;
    float wrapRatioY = 1;

    bool operator==(const BackgroundGeometry&) const = default;
};

/// The background around a picture, or the fill of a boundary or template background.
struct RegionFraming {
    CBackgroundSettings background;
    /// The background's own picture (an image background, or a frame or solid one once rendered), which turns with
    /// the region. Its position is the background's top-left corner, its natural size the background's, and `valid`
    /// is 1 while a background is assigned.
    CImageDescription description;
    BackgroundGeometry geometry;
    /// The SVG drawn for a solid background or a boundary's or template background's shape.
    QByteArray generatedPicture;
    /// The border that a template frame names for its picture, loaded with the picture's first preparation.
    QString pendingBorderPath;
    /// That border once asked for, until it comes: it goes inside the frame's background, which the picture may have
    /// taken meanwhile.
    QString askedBorderPath;

    /// The drawing that prints for a template background, a boundary or a vector contour's picture: the one their
    /// settings hold, else the generated one.
    const QByteArray& drawing() const
    {
        return background.pictureData.isEmpty() ? generatedPicture : background.pictureData;
    }
};

/// How the region's colours are managed: profiles, intents and the preview's dark point.
struct RegionColour {
    std::array<std::uint16_t, 8> grayAB{32768, 32768, 32768, 32768, 32768, 32768, 32768, 32768};
    /// The print setup's `BlackPoint` for a new region; 1 to 300.
    std::uint16_t monitorBlkPt = 50;
    std::int32_t grayRangeCount = 3;
    std::array<float, 2> grayRanges{0.333f, 0.667f};
    bool contrastOn = false;
    float contrast = 0;
    std::int32_t inputIntent = 0;
    std::int32_t prooferIntent = 0;
    std::int32_t backgroundIntent = 0;
    bool colorizeOn = false;
    bool useEmbeddedProfile = false;
    QString embeddedProfileName;
    CProfileInfo outputProfile;
    CProfileInfo prooferProfile;
    CProfileInfo inputProfile;
    std::optional<CProfileInfo> colorizeProfile;
    std::optional<CProfileInfo> backgroundProfile;
    std::int32_t useBackgroundEmbeddedProfile = 0;
    /// 0 ignore, 1 use, 2 ask.
    std::int32_t embeddedProfilePolicy = 0;
    bool labImage = false;
    std::optional<CProfileInfo> pdfRgbProfile;
    std::optional<CProfileInfo> pdfCmykProfile;
    std::optional<CProfileInfo> pdfGrayProfile;
    std::array<std::int32_t, 4> pdfIntents{};
    bool applyPdfEmbeddedProfile = true;
};

/// The corrections of the picture. The tables inside share their storage with copies until one changes.
struct RegionCorrections {
    imaging::CCorrectionParams corrections;
    /// The print setup's sharpening defaults for a new region.
    bool sharpenOn = false;
    std::int32_t sharpenKernel = 3;
    float sharpenAmount = 1.0f;
    bool globalToningOn = false;
    std::array<float, 6> toningValues{75.82934f, 0, 0, 75.82934f, 0, 0};
    float toningBlend = 50;
};

/// Cut values that replace every contour's own when the job is written; -1 for none.
struct CutOverrides {
    bool keepOwn = true;
    std::int32_t first = -1;
    std::int32_t second = -1;
    double length = -1.0;

    bool operator==(const CutOverrides&) const = default;
};

struct RegionCutData {
    SContouringData contouringData;
    CutOverrides cutOverrides;
    CContourSet contours;
    SContouringData borderContouringData;
    CContourSet borderContours;
    QString svgContourPath;
    /// The SVG contour's shapes, in the drawing's units.
    std::vector<svg::OutlineShape> svgContour;
    /// A drawing that is its own picture cuts where it draws: its shapes map from the far corner of its frame,
    /// seen from (0, 0). Otherwise, at (0, 0), they map from their own bounds onto the picture.
    svg::OutlinePoint svgContourFrame;
    /// The SVG contour lies across the picture: one is wider than high, the other higher than wide.
    std::int32_t contourRotated = 0;
    bool cutContourLocked = false;
};

/// A separation plane's place among the planes of its picture.
struct RegionSeparation {
    std::int32_t separationIndex = -1;
    SSeparationParams separationParams;
    SWhiteUCParams whiteUnderbaseParams;
    QString separationName;
    /// The set the plane belongs to; null for none.
    QUuid separationGroup;
    /// The plane's gray preview, from which the region's preview is built.
    QImage preview;
};

/// The region's state that a copy takes over as it stands.
struct RegionState {
    RegionFlags flags;
    RegionSource source;
    RegionPlacement placement;
    std::optional<RegionBorder> border;
    RegionFraming framing;
    RegionNudge nudge;
    RegionColour colour;
    RegionCorrections corrections;
    RegionCutData cut;
    RegionSeparation separation;

    RegionShape shape() const { return {placement, border ? std::optional(border->geometry) : std::nullopt}; }
    void set_shape(const RegionShape& shape)
    {
        placement = shape.placement;
        if (border && shape.border)
            border->geometry = *shape.border;
    }
};

} // namespace ov::app
