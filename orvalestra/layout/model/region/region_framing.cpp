#include "contours/records/contour_files.h"
#include "layout/model/region/cv10_region.h"
#include "layout/records/region/region_status.h"

#include <algorithm>

namespace ov::app {
namespace {

constexpr double kMilsPerInch = 1000.0;

} // namespace

bool Cv10Region::AssignBorder(const CImageDescription& description)
{
    if (state_.flags.has(RegionFlag::Background)) {
        host_.ShowMessage(RegionMessage::Attention,
                          tr("Current image has background assigned and could not be resized. To apply border, remove "
                             "background first, then apply border and background."));
        return false;
    }
    if (!is_single_image(state_.placement)) {
        host_.ShowMessage(RegionMessage::Warning, tr("Border could not be assigned to image with multiple step and "
                                                     "repeats.\nAssign border to single image."));
        return false;
    }
    RejectBorder();
    RegionPlacement& p = state_.placement;
    const SizeIn picture{p.naturalWidth * p.crop().width, p.naturalHeight * p.crop().height};
    RegionBorder border{description,
                        {.positionX = p.positionX,
                         .positionY = p.positionY,
                         .naturalWidth = description.widthInches,
                         .naturalHeight = description.heightInches,
                         .scaleX = description.scaleX,
                         .scaleY = description.scaleY}};
    RegionBorderGeometry& g = border.geometry;
    if (state_.flags.has(RegionFlag::InTemplateFrame)) {
        const auto scales = framed_border_scales({picture.width * p.scaleX, picture.height * p.scaleY},
                                                 {g.naturalWidth, g.naturalHeight}, picture.height > picture.width);
        if (!scales) {
            state_.flags.clear(RegionFlag::Border);
            host_.ShowMessage(RegionMessage::Warning,
                              tr("Border and image have different aspect ratios. Choose another border to assign."));
            return false;
        }
        g.scaleX = scales->first;
        g.scaleY = scales->second;
    } else {
        const BorderFit fit = fit_into_border(picture, {g.naturalWidth, g.naturalHeight});
        SetScale(fit.scale, fit.scale);
        p.positionX += fit.moveX;
        p.positionY += fit.moveY;
    }
    // Where the picture sits in the border, in fractions of the border's scaled size.
    const double border_width = g.naturalWidth * g.scaleX;
    const double border_height = g.naturalHeight * g.scaleY;
    g.window.offsetX = BorderWindow::on_fraction_grid(
        (p.positionX - p.scaleX * p.naturalWidth * p.crop().left - g.positionX) / border_width);
    g.window.offsetY = BorderWindow::on_fraction_grid(
        (p.positionY - p.scaleY * p.naturalHeight * p.crop().top - g.positionY) / border_height);
    g.window.zoomX = BorderWindow::on_fraction_grid(p.scaleX * p.naturalWidth / border_width);
    g.window.zoomY = BorderWindow::on_fraction_grid(p.scaleY * p.naturalHeight / border_height);
    state_.border = std::move(border);
    state_.flags.set(RegionFlag::Border);
    RegionShape shape = state_.shape();
    update_tiled_size(shape);
    ApplyShape(shape, RegionChange::Geometry);
    PlaceItem();
    return true;
}

void Cv10Region::RejectBorder()
{
    if (!state_.border)
        return;
    state_.border.reset();
    state_.flags.clear(RegionFlag::Border);
    RegionShape shape = state_.shape();
    update_tiled_size(shape);
    ApplyShape(shape, RegionChange::Geometry);
    PlaceItem();
}

void Cv10Region::SetContour(const SContouringData& data, const CContourSet& contours, const CutOverrides& overrides)
{
    state_.cut.contouringData = data;
    state_.cut.contours = contours;
    state_.cut.cutOverrides = overrides;
    host_.Refresh(*this, RegionChange::Decorations);
}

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
    state_.cut.contours = contours;
    state_.cut.contouringData = contours.contouringData;
    state_.cut.contouringData.ContourWidth = contours.RefWidth;
    state_.cut.contouringData.ContourHeight = contours.RefHeight;
    host_.Refresh(*this, RegionChange::Decorations | RegionChange::Repaint);
    return true;
}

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
    state_.cut.contourRotated = (drawing > 1 && region < 1) || (drawing < 1 && region > 1) ? 1 : 0;
    host_.Refresh(*this, RegionChange::Decorations | RegionChange::Repaint);
    return true;
}

namespace {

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
    const QPointF corner(state_.placement.positionX * kMilsPerInch, state_.placement.positionY * kMilsPerInch);
    return page_offset(covered(host_.PageFrames(), pages_.pages), corner, page,
                       EffectivePagesOverlapX(prefs) * kMilsPerInch, EffectivePagesOverlapY(prefs) * kMilsPerInch);
}

std::optional<SpreadPart> Cv10Region::PlacementOnPage(const PageFrame& page) const
{
    const QPointF corner(state_.placement.positionX * kMilsPerInch, state_.placement.positionY * kMilsPerInch);
    const QRectF item(pos(), QSizeF(state_.placement.itemWidth, state_.placement.itemHeight));
    return spread_placement(item, corner, covered(host_.PageFrames(), pages_.pages), page, host_.BindingGap(),
                            host_.Margins().right);
}

PixelPlacement Cv10Region::PixelPlacementFor(const SpreadPart& part, double dpi) const
{
    const PageMargins margins = host_.Margins();
    return pixel_placement(state_.placement, part, dpi, margins.left / kMilsPerInch, margins.top / kMilsPerInch);
}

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
    if (description.sourceKind == kPdfPage)
        name += tr(", PDF-page ") + QString::number(description.pageNumber + 1);
    CRegionGeometry origin;
    GetGeometry(origin);
    const int page = std::max(PageNumberAtPosition(), 0);
    const QPointF page_origin = host_.PageOrigin(page);
    setToolTip(region_status_text(name, tiled_size(state_.shape()), QPointF(origin.x, origin.y) - page_origin, page,
                                  host_.Preferences().Units()));
}

} // namespace ov::app
