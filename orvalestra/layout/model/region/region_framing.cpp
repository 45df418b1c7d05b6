/*
 * Puts a border, a background and cut contours around or on a region's picture, tracks the regions
 * inside a boundary, and relates the region to its pages. A border goes on before a background,
 * because the background is measured from the region's extent with the border in it. Assigning or
 * removing either first waits for the preparation slot, whose task may be reading them. The state
 * is then changed, the item refitted, the host refreshed and, when something was added, a new
 * preview started.
 */
#include "contours/core/contour_pass.h"
#include "contours/records/contour_files.h"
#include "layout/model/region/cv10_region.h"

#include "imaging/reflections.h"
#include "layout/records/region/region_status.h"
#include "profilekit/builtin_srgb/srgb.h"
#include "qt/core/plist.h"
#include "shell/core/text_helpers.h"
#include "shell/records/painting_helpers.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace ov::app {
namespace {

// Placements and backgrounds are kept in inches, while scene coordinates and margins are in
// thousandths.
constexpr double kMilsPerInch = 1000.0;

} // namespace

// Returns false after telling the user why. A region with a background or with repeats is refused
// before its present border is touched; the refusal for different proportions comes after that
// border has been removed.
bool Cv10Region::AssignBorder(const CImageDescription& description)
{
    // A running turn turns the border it started with; the new one comes after it.
    tasks_.Wait(RegionTasks::Slot::Preparation);
    // The border that the picture's frame names, read while the frame's background went on around the picture: it
    // goes inside that background, as it does when it comes first.
    std::optional<CBackgroundSettings> around;
    RegionFraming& framing = state_.framing;
    if (state_.flags.has(RegionFlag::InTemplateFrame) && !framing.askedBorderPath.isEmpty() &&
        description.filePath == framing.askedBorderPath) {
        // Cleared at once, so that the exception is made a single time for the path that the frame
        // asked for.
        framing.askedBorderPath.clear();
        if (state_.flags.has(RegionFlag::Background)) {
            // A filled optional also records that the background was taken off here, so that
            // refusal and success alike put it back.
            around = framing.background;
            RemoveBackground();
        }
    }
    const auto refuse = [this, &around] {
        if (around)
            SetBackground(*around);
        return false;
    };
    // A plain return is enough here: if the flag is still set, nothing was taken off above.
    if (state_.flags.has(RegionFlag::Background)) {
        host_.ShowMessage(RegionMessage::Attention,
                          tr("Current image has background assigned and could not be resized. To apply border, remove "
                             "background first, then apply border and background."));
        return false;
    }
    if (!is_single_image(state_.placement)) {
        host_.ShowMessage(RegionMessage::Warning, tr("Border could not be assigned to image with multiple step and "
                                                     "repeats.\nAssign border to single image."));
        return refuse();
    }
    RejectBorder();
    RegionPlacement& p = state_.placement;
    // The visible part of the picture at scale 1, which is what the border has to fit.
    const SizeIn picture{p.naturalWidth * p.crop().width, p.naturalHeight * p.crop().height};
    // The border starts at the picture's own position; the window that relates the two is filled
    // in further down.
    RegionBorder border{description,
                        {.positionX = p.positionX,
                         .positionY = p.positionY,
                         .naturalWidth = description.widthInches,
                         .naturalHeight = description.heightInches,
                         .scaleX = description.scaleX,
                         .scaleY = description.scaleY}};
    RegionBorderGeometry& g = border.geometry;
    if (state_.flags.has(RegionFlag::InTemplateFrame)) {
        // In a template frame the picture's size is fixed, so the border is scaled to the picture.
        // Without a frame it is the other way round.
        const auto scales = framed_border_scales({picture.width * p.scaleX, picture.height * p.scaleY},
                                                 {g.naturalWidth, g.naturalHeight}, picture.height > picture.width);
        if (!scales) {
            state_.flags.clear(RegionFlag::Border);
            host_.ShowMessage(RegionMessage::Warning,
                              tr("Border and image have different aspect ratios. Choose another border to assign."));
            return refuse();
        }
        g.scaleX = scales->first;
        g.scaleY = scales->second;
    } else {
        const BorderFit fit = fit_into_border(picture, {g.naturalWidth, g.naturalHeight});
        // p refers to the live placement, so the window below is worked out from the scale set
        // here and from the moved position.
        SetScale(fit.scale, fit.scale);
        p.positionX += fit.moveX;
        p.positionY += fit.moveY;
    }
    // Where the picture sits in the border, in fractions of the border's scaled size.
    const double border_width = g.naturalWidth * g.scaleX;
    const double border_height = g.naturalHeight * g.scaleY;
    // The offset is that of the uncropped picture's edge. With a border 10 inches wide at 1, and a
    // picture at 2 with scale 1, natural width 8 and a left crop of 0.25, it is (2 - 2 - 1) / 10 =
    // -0.1, and the zoom is 8 / 10 = 0.8.
    g.window.offsetX = BorderWindow::on_fraction_grid(
        (p.positionX - p.scaleX * p.naturalWidth * p.crop().left - g.positionX) / border_width);
    g.window.offsetY = BorderWindow::on_fraction_grid(
        (p.positionY - p.scaleY * p.naturalHeight * p.crop().top - g.positionY) / border_height);
    g.window.zoomX = BorderWindow::on_fraction_grid(p.scaleX * p.naturalWidth / border_width);
    g.window.zoomY = BorderWindow::on_fraction_grid(p.scaleY * p.naturalHeight / border_height);
    // g refers into the local border, so it must not be read after this move.
    state_.border = std::move(border);
    state_.flags.set(RegionFlag::Border);
    RegionShape shape = state_.shape();
    // The border now gives the region its outer size, so the tiled size has to be worked out again
    // before the shape is applied.
    update_tiled_size(shape);
    ApplyShape(shape, RegionChange::Geometry);
    PlaceItem();
    // The border's picture through its own colour plan, with the background's where it goes around the border.
    if (around)
        SetBackground(*around);
    else
        PreparePreview();
    // Runs as a task of its own. For a border whose source kind has no cut lines to read, it only
    // abandons a reading still under way.
    ReadBorderContours();
    return true;
}

// Draws a plain fill or a frame with its matte as an SVG. Width and height are in thousandths of
// an inch; the optional matte size replaces them for the matte's fill alone.
QByteArray ColourFillSvg(const CBackgroundSettings& background, double width, double height, std::optional<QSize> matte)
{
    QByteArray svg;
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(ScreenLogicalDpi());
    QPainter painter(&generator);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    const bool frame = background.type == static_cast<std::int32_t>(BackgroundType::Frame);
    if (frame) {
        // The frame's width is in inches: 0.5 gives a stroke of 500, and the floor of 1 keeps a
        // frame of no width visible as a thin line.
        const double stroke = std::max(background.frameWidth * 1000.0, 1.0);
        painter.setBackgroundMode(Qt::TransparentMode);
        // The matte is filled first, so that the frame drawn after it covers the matte's edge.
        if (matte)
            painter.fillRect(QRect(QPoint(0, 0), *matte), QBrush(background.matteColour));
        else
            painter.fillRect(QRectF(0, 0, width, height), QBrush(background.matteColour));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QBrush(background.colour), stroke, Qt::SolidLine, Qt::FlatCap, Qt::SvgMiterJoin));
        // The stroke's centre line runs half its width inside, so that it covers the band of the frame's width.
        painter.drawRect(QRectF(stroke / 2, stroke / 2, width - stroke, height - stroke));
    } else {
        painter.fillRect(QRectF(0, 0, width, height), QBrush(background.colour));
    }
    // The generator completes the document when painting ends, so the bytes must not be read or
    // changed before this.
    painter.end();
    // Only the frame is drawn with a pen, so only its SVG goes through this step.
    if (frame)
        qt::ResetVectorEffectAttrib(svg);
    return svg;
}

namespace {

/// A gallery wrap's picture: the visible part of the picture, mirrored outwards into the margins as the print mirrors
/// it, again and again where a margin is wider than the picture.
QByteArray wrapped_edges(const CImageDescription& picture, const imaging::CropFractions& crop, int width, int height,
                         double ratio_x, double ratio_y)
{
    const int pixel = picture.channels * picture.bytesPerSample;
    const int columns = picture.previewColumns;
    const int rows = picture.previewRows;
    QByteArray result(static_cast<qsizetype>(width) * height * pixel, '\0');
    // A preview that is absent or too short gives a zeroed buffer of the full size asked for, so
    // that the caller's row and column counts still match it.
    if (pixel <= 0 || columns <= 0 || rows <= 0 ||
        picture.previewPixels.size() < static_cast<qsizetype>(columns) * rows * pixel)
        return result;
    // The clamps keep at least one column and row inside the picture: with 100 columns, a left
    // crop of 1.0 gives column 99 and one column shown.
    const int left = std::clamp(static_cast<int>(std::lround(crop.left * columns)), 0, columns - 1);
    const int top = std::clamp(static_cast<int>(std::lround(crop.top * rows)), 0, rows - 1);
    const int shown_columns = std::clamp(static_cast<int>(std::lround(crop.width * columns)), 1, columns - left);
    const int shown_rows = std::clamp(static_cast<int>(std::lround(crop.height * rows)), 1, rows - top);
    // With 50 columns shown and a ratio of 0.1 the margin is 5 columns, and the caller's width of
    // 60 is 5 + 50 + 5.
    const auto margin_x = static_cast<int>(std::lround(ratio_x * shown_columns));
    const auto margin_y = static_cast<int>(std::lround(ratio_y * shown_rows));
    // Which picture column each column of the wrap shows.
    std::vector<int> from_column(static_cast<std::size_t>(width));
    // A reversed stretch is read from its end: page columns 0 to 4 over picture columns 0 to 4
    // show 4, 3, 2, 1, 0, so that the mirrored edge meets the picture at the same column.
    for (const imaging::Reflection& stretch : imaging::reflections({0, width}, margin_x, shown_columns))
        for (int x = stretch.page.begin; x < stretch.page.end; ++x)
            from_column[x] = left + (stretch.reversed ? stretch.picture.end - 1 - (x - stretch.page.begin)
                                                      : stretch.picture.begin + (x - stretch.page.begin));
    const char* source = picture.previewPixels.constData();
    char* target = result.data();
    // The rows are reflected in the same way, and the column table made above serves each of them.
    for (const imaging::Reflection& stretch : imaging::reflections({0, height}, margin_y, shown_rows))
        for (int y = stretch.page.begin; y < stretch.page.end; ++y) {
            const int sy = top + (stretch.reversed ? stretch.picture.end - 1 - (y - stretch.page.begin)
                                                   : stretch.picture.begin + (y - stretch.page.begin));
            const char* row = source + static_cast<qsizetype>(sy) * columns * pixel;
            char* into = target + static_cast<qsizetype>(y) * width * pixel;
            for (int x = 0; x < width; ++x)
                std::copy_n(row + static_cast<qsizetype>(from_column[x]) * pixel, pixel, into + x * pixel);
        }
    return result;
}

} // namespace

// Passes the background's state on to what is drawn. SetBackground, SetBackgroundImage and
// RemoveBackground call it after changing the flag and the geometry, as it reads both.
void Cv10Region::ShowBackground()
{
    const RegionFraming& framing = state_.framing;
    const BackgroundGeometry& g = framing.geometry;
    // Starts from a copy of the pictures in use, so that those which are not the background's stay
    // as they are.
    RegionPictures shown = pictures_;
    shown.backgroundSvg = framing.generatedPicture;
    // A gallery wrap's ratios make its picture, which is drawn at the background's own size as it prints.
    const bool wrap = framing.background.type == static_cast<std::int32_t>(BackgroundType::GalleryWrap);
    const double size_x = wrap ? 1.0 : g.wrapRatioX;
    const double size_y = wrap ? 1.0 : g.wrapRatioY;
    shown.backgroundGeometry = {g.imageX,         g.imageY,        g.imageWidth,    g.imageHeight, g.pictureOffsetX,
                                g.pictureOffsetY, g.pictureScaleX, g.pictureScaleY, size_x,        size_y};
    shown.backgroundWidth = framing.description.widthInches;
    shown.backgroundHeight = framing.description.heightInches;
    // The picture already prepared has to go as well, or it would still be there after the
    // background's removal.
    if (!state_.flags.has(RegionFlag::Background))
        shown.background = QImage();
    SetPictures(std::move(shown));
}

// Puts a fill, a frame or a gallery wrap around the region. The background takes the region's
// extent plus the margins: an extent of 10 x 8 at x 2 with margins of 1 gives 12 x 10 at x 1.
void Cv10Region::SetBackground(const CBackgroundSettings& settings)
{
    // Removing the old one waits for a running preparation and restores the tiled size, before the
    // extent is measured below.
    if (state_.flags.has(RegionFlag::Background))
        RemoveBackground();
    RegionFraming& framing = state_.framing;
    framing.background = settings;
    const ExtentIn outer = extent(state_.shape());
    const double w = outer.width;
    const double h = outer.height;
    CImageDescription description;
    description.widthInches = settings.extraLeft + w + settings.extraRight;
    description.heightInches = settings.extraTop + h + settings.extraBottom;
    description.posX = outer.x - settings.extraLeft;
    description.posY = outer.y - settings.extraTop;
    // Reset so that no ratio or picture offset of an earlier background is left in the fields that
    // this type does not set.
    framing.geometry = {};
    if (settings.type == static_cast<std::int32_t>(BackgroundType::GalleryWrap)) {
        const CImageDescription& picture = state_.source.description;
        const imaging::CropFractions crop = state_.placement.crop();
        description.channels = picture.channels;
        description.bytesPerSample = picture.bytesPerSample;
        // Margins as a share of the region's extent: 1 inch beside 10 gives 0.1. A region without
        // extent gets 0 instead of a division by zero.
        framing.geometry.wrapRatioX = w > 0 ? static_cast<float>(settings.extraLeft / w) : 0.0f;
        framing.geometry.wrapRatioY = h > 0 ? static_cast<float>(settings.extraTop / h) : 0.0f;
        // The ratio is doubled for the two sides: 0.1 with 1000 preview columns and no crop gives
        // 1.2 x 1000 = 1200.
        description.previewColumns = description.pixelColumns =
            static_cast<int>(std::lround((2 * framing.geometry.wrapRatioX + 1) * picture.previewColumns * crop.width));
        description.previewRows = description.pixelRows =
            static_cast<int>(std::lround((2 * framing.geometry.wrapRatioY + 1) * picture.previewRows * crop.height));
        // Takes the same ratios and crop as the counts above, so that the margins and the shown
        // part add up to the buffer's size.
        description.previewPixels = wrapped_edges(picture, crop, description.previewColumns, description.previewRows,
                                                  framing.geometry.wrapRatioX, framing.geometry.wrapRatioY);
        // The mirrored pixels are the picture's own, so they are read through the picture's
        // profile.
        description.embeddedProfile = picture.embeddedProfile;
        framing.generatedPicture.clear();
    } else {
        // Generated pictures are sRGB.
        const std::span<const std::uint8_t> srgb = builtin_srgb_profile();
        description.embeddedProfile =
            QByteArray(reinterpret_cast<const char*>(srgb.data()), static_cast<qsizetype>(srgb.size()));
        state_.colour.useBackgroundEmbeddedProfile = 1;
        description.channels = 3;
        description.bytesPerSample = 1;
        framing.generatedPicture =
            ColourFillSvg(settings, description.widthInches * 1000.0, description.heightInches * 1000.0);
    }
    // Where the region lies within the background, as fractions of it: a margin of 1 in 12 inches
    // gives 0.083, and a width of 10 gives 0.833.
    framing.geometry.imageX = static_cast<float>(settings.extraLeft / description.widthInches);
    framing.geometry.imageY = static_cast<float>(settings.extraTop / description.heightInches);
    framing.geometry.imageWidth = static_cast<float>(w / description.widthInches);
    framing.geometry.imageHeight = static_cast<float>(h / description.heightInches);
    description.valid = 1;
    // The local description is emptied by the move, so the fractions above are taken first.
    framing.description = std::move(description);
    // Qt has to be told before the item's bounding rectangle changes, or its scene index goes out
    // of date.
    prepareGeometryChange();
    // Set before ShowBackground, which drops the background's picture while the flag is absent.
    state_.flags.set(RegionFlag::Background);
    FitItemToBackground();
    PlaceItem();
    ShowBackground();
    host_.Refresh(*this, RegionChange::Geometry);
    // The wrap's picture, or the fill's colours, as the print shows them.
    PreparePreview();
}

// Puts a picture behind the region, scaled until it covers the area of the extent and its margins.
// The fill mode then decides whether the area grows to the picture or keeps its size.
void Cv10Region::SetBackgroundImage(const BackgroundPicture& settings, const CImageDescription& picture)
{
    // A picture without a size has no scale to be drawn at.
    if (state_.flags.has(RegionFlag::InTemplateFrame) || !(picture.widthInches > 0) || !(picture.heightInches > 0))
        return;
    if (state_.flags.has(RegionFlag::Background))
        RemoveBackground();
    RegionFraming& framing = state_.framing;
    CBackgroundSettings& background = framing.background;
    // Only the fields that a picture background has are written; the other settings keep what they
    // held.
    background.imagePath = settings.path;
    background.type = static_cast<std::int32_t>(BackgroundType::Image);
    background.extraLeft = settings.extraLeft;
    background.extraTop = settings.extraTop;
    background.extraRight = settings.extraRight;
    background.extraBottom = settings.extraBottom;
    background.alpha = settings.alpha;
    background.fillMode = settings.fillMode;
    framing.generatedPicture.clear();
    CImageDescription description = picture;
    const ExtentIn outer = extent(state_.shape());
    const auto w = static_cast<float>(outer.width);
    const auto h = static_cast<float>(outer.height);
    float area_width = settings.extraLeft + w + settings.extraRight;
    float area_height = settings.extraTop + h + settings.extraBottom;
    const auto picture_width = static_cast<float>(picture.widthInches);
    const auto picture_height = static_cast<float>(picture.heightInches);
    const float sx = area_width / picture_width;
    const float sy = area_height / picture_height;
    // The larger factor covers both directions. An area of 12 x 10 and a picture of 4 x 5 give 3
    // and 2, so the scale is 3 and the picture is 12 x 15.
    const float scale = std::max(sx, sy);
    description.scaleX = description.scaleY = scale;
    description.posX = outer.x - settings.extraLeft;
    description.posY = outer.y - settings.extraTop;
    BackgroundGeometry& geometry = framing.geometry;
    geometry = {};
    // In the example the area becomes 12 x 15. Its left and top stay where the margins put them,
    // so the growth goes to the right and the bottom.
    if (settings.fillMode != 0) {
        // The picture covers the area and beyond: the background grows to it.
        area_width = scale * picture_width;
        area_height = scale * picture_height;
        state_.flags.clear(RegionFlag::Letterboxed);
    } else {
        state_.flags.set(RegionFlag::Letterboxed);
        // The picture exceeds the area in one direction only, and that axis gets the share that
        // the area takes of it. In the example 10 / 15 = 0.667 of the height, with an offset of (1
        // - 0.667) / 2 = 0.167 that centres it.
        if (sy > sx) {
            geometry.pictureScaleX = area_width / (sy * picture_width);
            geometry.pictureOffsetX = (1 - geometry.pictureScaleX) / 2;
        } else {
            geometry.pictureScaleY = area_height / (sx * picture_height);
            geometry.pictureOffsetY = (1 - geometry.pictureScaleY) / 2;
        }
    }
    // Taken after the area may have grown, so that they are fractions of the final size: a top
    // margin of 1 inch is 1/15 in the example, not 1/10.
    geometry.imageX = settings.extraLeft / area_width;
    geometry.imageY = settings.extraTop / area_height;
    geometry.imageWidth = w / area_width;
    geometry.imageHeight = h / area_height;
    // The background's natural size is its area; its picture keeps the scale at which it is drawn.
    description.widthInches = area_width;
    description.heightInches = area_height;
    description.valid = 1;
    framing.description = std::move(description);
    prepareGeometryChange();
    state_.flags.set(RegionFlag::Background);
    FitItemToBackground();
    PlaceItem();
    ShowBackground();
    host_.Refresh(*this, RegionChange::Geometry);
    PreparePreview();
}

// Takes the background off and gives the item the region's own size again. The settings stay in
// framing.background. No preview is started here; the two setters start theirs once the new
// background is in place.
void Cv10Region::RemoveBackground()
{
    // A preparation may be reading the background.
    tasks_.Wait(RegionTasks::Slot::Preparation);
    // Tested only after the wait, which takes place even for a region without a background.
    if (!state_.flags.has(RegionFlag::Background))
        return;
    RegionFraming& framing = state_.framing;
    framing.description = CImageDescription();
    framing.generatedPicture.clear();
    framing.geometry = {};
    prepareGeometryChange();
    state_.flags.clear(RegionFlag::Background);
    state_.flags.clear(RegionFlag::Letterboxed);
    // The shape is taken after the flags are cleared, so that the tiled size is worked out for a
    // region without a background.
    RegionShape shape = state_.shape();
    update_tiled_size(shape);
    state_.set_shape(shape);
    PlaceItem();
    ShowBackground();
    host_.Refresh(*this, RegionChange::Geometry);
}

// Widens a rectangle in inches, in place, by the margins: x 2 and width 10 with 1 on either side
// become 1 and 12. Without a background the values pass through unchanged.
void Cv10Region::AddBackgroundExtents(double& x, double& y, double& width, double& height) const
{
    if (!state_.flags.has(RegionFlag::Background))
        return;
    const CBackgroundSettings& background = state_.framing.background;
    x -= background.extraLeft;
    y -= background.extraTop;
    width += background.extraLeft + background.extraRight;
    height += background.extraTop + background.extraBottom;
}

// Brings the list of enclosed regions up to date, releasing those that have left before claiming
// those that are inside now.
void Cv10Region::RefreshEnclosedRegions()
{
    if (!state_.flags.has(RegionFlag::Boundary))
        return;
    // The old list is kept for comparison. Its pointers are guarded, so a region deleted since
    // then reads as null and is skipped.
    const QList<QPointer<Cv10Region>> before = std::exchange(enclosed_regions_, host_.RegionsWithin(*this));
    // A region that has left the boundary is enclosed no more, and takes its own marks and label again.
    for (const QPointer<Cv10Region>& region : before)
        if (region && region->enclosing_boundary_ == this && !enclosed_regions_.contains(region))
            region->SetEnclosingBoundary(nullptr);
    // The boundary itself may be in the host's answer, and must not become its own enclosure.
    for (const QPointer<Cv10Region>& region : enclosed_regions_)
        if (region && region != this)
            region->SetEnclosingBoundary(this);
    host_.Refresh(*this, RegionChange::Decorations);
}

// Null releases the region. The decorations are refreshed in either case, because they depend on
// whether a boundary encloses it.
void Cv10Region::SetEnclosingBoundary(Cv10Region* boundary)
{
    enclosing_boundary_ = boundary;
    host_.Refresh(*this, RegionChange::Decorations);
}

// Moves and zooms the picture inside its border, with all four values as fractions of the border's
// scaled size. It reverses what AssignBorder works out: there the window follows from the
// placement, here the placement from the window.
void Cv10Region::SetContentPlacement(double x, double y, double width, double height)
{
    if (!state_.border)
        return;
    RegionBorderGeometry& border = state_.border->geometry;
    border.window.offsetX = BorderWindow::on_fraction_grid(x);
    border.window.offsetY = BorderWindow::on_fraction_grid(y);
    border.window.zoomX = BorderWindow::on_fraction_grid(width);
    border.window.zoomY = BorderWindow::on_fraction_grid(height);
    RegionPlacement& p = state_.placement;
    // Uses the zoom as stored, not the argument, so that window and scale agree. A zoom of 0.8 in
    // a border 10 inches wide with a natural width of 4 gives a scale of 2.
    p.scaleX = border.window.zoomX * border.naturalWidth * border.scaleX / p.naturalWidth;
    p.scaleY = border.window.zoomY * border.naturalHeight * border.scaleY / p.naturalHeight;
    // The picture's own origin stays where the window puts it, as the border's assignment relates them.
    p.positionX = border.positionX + border.window.offsetX * border.width() + p.scaleX * p.naturalWidth * p.crop().left;
    p.positionY =
        border.positionY + border.window.offsetY * border.height() + p.scaleY * p.naturalHeight * p.crop().top;
    // The border gives the outer size and has not changed, so a repaint is enough.
    host_.Refresh(*this, RegionChange::Repaint);
}

// Takes the border off together with its cut lines, and lets the region have the picture's own
// size again. Without a border it only waits for the preparation.
void Cv10Region::RejectBorder()
{
    tasks_.Wait(RegionTasks::Slot::Preparation);
    if (!state_.border)
        return;
    state_.border.reset();
    state_.flags.clear(RegionFlag::Border);
    // The cut lines went with the border: a border assigned later without contours of its own must not cut these.
    state_.cut.borderContours = CContourSet{};
    state_.cut.borderContouringData = SContouringData{};
    RegionShape shape = state_.shape();
    update_tiled_size(shape);
    ApplyShape(shape, RegionChange::Geometry);
    PlaceItem();
}

// Replaces the set, its parameters and the overrides together, as they describe one and the same
// cut.
void Cv10Region::SetContour(const SContouringData& data, const CContourSet& contours, const CutOverrides& overrides)
{
    state_.cut.contouringData = data;
    state_.cut.contours = contours;
    state_.cut.cutOverrides = overrides;
    host_.Refresh(*this, RegionChange::Decorations);
}

// Reads a contour document into the region's cut. A region with repeats or a document that cannot
// be read returns false and leaves the present cut as it was.
bool Cv10Region::AssignContour(const QString& path)
{
    if (!is_single_image(state_.placement)) {
        host_.ShowMessage(RegionMessage::Warning, tr("Contour could not be assigned to image with multiple step and "
                                                     "repeats.\nAssign contour to single image."));
        return false;
    }
    CContourSet contours;
    if (!ReadContourDocument(contours, LoadDataStreamBytes(path), true))
        return false;
    contours.MarkAll(true);
    // The parameters come from the document, while the reference size is taken from the set, since
    // the region keeps its own copy of both.
    SContouringData data = contours.contouringData;
    data.ContourWidth = contours.RefWidth;
    data.ContourHeight = contours.RefHeight;
    // A contour document on its own is its picture, and has no other raster to be measured against.
    if (state_.source.description.sourceKind != kFileContour) {
        AdoptTracedResolution(data, state_.placement.naturalWidth, state_.placement.naturalHeight);
        // Written back into the set as well, so that the set and the region's parameters name the
        // same resolution.
        contours.contouringData.TracedPixelsPerInch = data.TracedPixelsPerInch;
    }
    state_.cut.contours = std::move(contours);
    state_.cut.contouringData = data;
    host_.Refresh(*this, RegionChange::Decorations | RegionChange::Repaint);
    return true;
}

// Takes an SVG's outlines as the cut. A failed reading or a drawing without shapes returns false
// before anything is changed.
bool Cv10Region::AssignSvgContour(const QString& path)
{
    if (!is_single_image(state_.placement)) {
        host_.ShowMessage(RegionMessage::Warning, tr("SVG contour could not be assigned to image with multiple step "
                                                     "and repeats.\nAssign SVG contour to single image."));
        return false;
    }
    svg::SvgOutlines outlines = svg::read_svg_outlines(path.toStdString());
    if (!outlines.failure.empty() || outlines.shapes.empty())
        return false;
    // The bounds start from the first shape, which the test above guarantees, and not from zero,
    // which would pull the origin into them.
    double low_x = outlines.shapes.front().low.x, low_y = outlines.shapes.front().low.y;
    double high_x = outlines.shapes.front().high.x, high_y = outlines.shapes.front().high.y;
    for (const svg::OutlineShape& shape : outlines.shapes) {
        low_x = std::min(low_x, shape.low.x);
        low_y = std::min(low_y, shape.low.y);
        high_x = std::max(high_x, shape.high.x);
        high_y = std::max(high_y, shape.high.y);
    }
    CRegionGeometry geometry;
    GetGeometry(geometry);
    const double drawing = (high_x - low_x) / (high_y - low_y);
    const double region = geometry.width / geometry.height;
    state_.cut.svgContourPath = path;
    state_.cut.svgContour = std::move(outlines.shapes);
    // Marked as rotated when one is wide and the other tall: a drawing of 4 x 2 gives 2, a region
    // of 2 x 4 gives 0.5, so 1. A square on either side gives 0. MakeVectorContourRegion sets it
    // back to 0 after this call.
    state_.cut.contourRotated = (drawing > 1 && region < 1) || (drawing < 1 && region > 1) ? 1 : 0;
    host_.Refresh(*this, RegionChange::Decorations | RegionChange::Repaint);
    return true;
}

namespace {

// The frames in the order of the page list; a page number without a frame is left out.
std::vector<PageFrame> covered(const std::vector<PageFrame>& frames, const std::vector<int>& pages)
{
    std::vector<PageFrame> result;
    for (const int index : pages)
        for (const PageFrame& frame : frames)
            if (frame.index == index)
                result.push_back(frame);
    return result;
}

} // namespace

QPointF Cv10Region::PageOffsetFor(const PageFrame& page) const
{
    const SAppPreferences& prefs = host_.Preferences();
    // The placement's corner is in inches and the frames are in thousandths, so the corner and
    // both overlaps are converted before they are compared.
    const QPointF corner(state_.placement.positionX * kMilsPerInch, state_.placement.positionY * kMilsPerInch);
    return page_offset(covered(host_.PageFrames(), pages_.pages), corner, page,
                       EffectivePagesOverlapX(prefs) * kMilsPerInch, EffectivePagesOverlapY(prefs) * kMilsPerInch);
}

std::optional<SpreadPart> Cv10Region::PlacementOnPage(const PageFrame& page) const
{
    const QPointF corner(state_.placement.positionX * kMilsPerInch, state_.placement.positionY * kMilsPerInch);
    // The item's rectangle is passed beside the picture's corner because the two differ once a
    // background surrounds the picture.
    const QRectF item(pos(), QSizeF(state_.placement.itemWidth, state_.placement.itemHeight));
    return spread_placement(item, corner, covered(host_.PageFrames(), pages_.pages), page, host_.BindingGap(),
                            host_.Margins().right);
}

PixelPlacement Cv10Region::PixelPlacementFor(const SpreadPart& part, double dpi) const
{
    const PageMargins margins = host_.Margins();
    // Here the margins are turned into inches to match the placement, whereas PlacementOnPage
    // passes its margin on in thousandths.
    return pixel_placement(state_.placement, part, dpi, margins.left / kMilsPerInch, margins.top / kMilsPerInch);
}

// The page has to be one that the region covers and also contain the picture's corner. The first
// match wins, so a corner on an edge shared by two pages belongs to the earlier frame; -1 means no
// page.
int Cv10Region::PageNumberAtPosition() const
{
    const QPointF corner(state_.placement.positionX * kMilsPerInch, state_.placement.positionY * kMilsPerInch);
    for (const PageFrame& frame : host_.PageFrames()) {
        const bool covered = std::find(pages_.pages.begin(), pages_.pages.end(), frame.index) != pages_.pages.end();
        if (covered && frame.scene.contains(corner))
            return frame.index;
    }
    return -1;
}

void Cv10Region::UpdateStatusText()
{
    const CImageDescription& description = state_.source.description;
    QString name = state_.source.displayName;
    constexpr int kPdfPage = 3;
    if (description.sourceKind == kPdfPage) {
        // Page numbers count from 0 in the description and are shown from 1.
        name += tr(", PDF-page ") + QString::number(description.pageNumber + 1);
        if (state_.flags.has(RegionFlag::SeparationPlane))
            name += tr(", Separation ") + state_.separation.separationName;
    }
    CRegionGeometry origin;
    GetGeometry(origin);
    // A corner that lies on no page gives -1, and is described relative to page 0.
    const int page = std::max(PageNumberAtPosition(), 0);
    const QPointF page_origin = host_.PageOrigin(page);
    const DisplayUnit unit = host_.Preferences().Units();
    QString text =
        region_status_text(name, tiled_size(state_.shape()), QPointF(origin.x, origin.y) - page_origin, page, unit);
    if (state_.flags.has(RegionFlag::Background)) {
        const CImageDescription& background = state_.framing.description;
        // Converts to the user's unit only for display: sizes with two decimals, positions with
        // three and counted from the page's origin.
        const auto shown = [unit](double inches, int decimals) {
            return QString::number(InchesToUserUnits(inches, unit), 'f', decimals);
        };
        // Its area: a picture background's scale is the one at which its picture fills it.
        text += tr(", background %1 x %2 @ %3, %4")
                    .arg(shown(background.widthInches, 2), shown(background.heightInches, 2),
                         shown(background.posX - page_origin.x(), 3), shown(background.posY - page_origin.y(), 3));
    }
    setToolTip(text);
}

} // namespace ov::app
