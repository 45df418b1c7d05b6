/*
 * Moves, scales, tiles, crops and pages a region by editing its stored state and then having the
 * item and the host catch up. Stored positions are in inches while the item's position and the
 * page frames are in mils, so values are converted wherever the two meet. Scale, copy size,
 * tiling, spacing and crop each build a changed copy of the region's shape and hand it to
 * `ApplyShape`, whereas moves edit the state directly and then call `PlaceItem`. Fitting and
 * cropping to a page are built from those same setters, so the setters' refusals apply there too.
 */
#include "layout/model/region/cv10_region.h"
#include "layout/model/templates/template_data.h"
#include "layout/records/region/region_crop.h"

#include <algorithm>
#include <memory>

namespace ov::app {
namespace {

constexpr double kMilsPerInch = 1000.0;

} // namespace

QString Cv10Region::CropRefusal() const
{
    return tr("Current image has background assigned and could not be resized. To apply crop, remove background first, "
              "then crop image and apply background.");
}

// Adds the same offset, in inches, to every stored position the region has. It only edits the
// state; `SetPosition` places the item afterwards.
void Cv10Region::ShiftBy(double dx, double dy)
{
    state_.placement.positionX += dx;
    state_.placement.positionY += dy;
    if (state_.border) {
        state_.border->geometry.positionX += dx;
        state_.border->geometry.positionY += dy;
    }
    if (state_.flags.has(RegionFlag::Background)) {
        state_.framing.description.posX += dx;
        state_.framing.description.posY += dy;
    }
}

// Takes the new origin in inches. With a border the origin is the border's corner, otherwise the
// picture's, even when a background reaches further out.
void Cv10Region::SetPosition(double x, double y)
{
    RegionPlacement& p = state_.placement;
    if (state_.flags.has(RegionFlag::Background)) {
        // The origin is the picture's, or its border's; picture, border and background move together, so that the
        // background keeps its extras around the picture and the picture its place in the border.
        const double origin_x = state_.border ? state_.border->geometry.positionX : p.positionX;
        const double origin_y = state_.border ? state_.border->geometry.positionY : p.positionY;
        // The target becomes an offset: with the origin at 2 and x at 5, everything shifts by 3.
        ShiftBy(x - origin_x, y - origin_y);
    } else if (state_.border) {
        RegionBorderGeometry& border = state_.border->geometry;
        // The picture moves with its border.
        p.positionX -= border.positionX - x;
        p.positionY -= border.positionY - y;
        border.positionX = x;
        border.positionY = y;
    } else {
        p.positionX = x;
        p.positionY = y;
    }
    // Read after the state has changed but before `PlaceItem`, so that the difference below is the
    // distance the item itself travelled, in mils.
    const QPointF before = pos();
    PlaceItem();
    host_.Refresh(*this, RegionChange::StatusText | RegionChange::Decorations | RegionChange::Pages);
    // A template background carries its frames' pictures along, unless one of them is being dragged on its own.
    if (template_data_ && state_.flags.has(RegionFlag::TemplateBackground) &&
        !state_.flags.has(RegionFlag::FrameContentsStay)) {
        const QPointF moved = pos() - before;
        if (!moved.isNull())
            MoveTemplateFrames(moved.x(), moved.y());
    }
}

void Cv10Region::SetEnclosedRegions(QList<QPointer<Cv10Region>> regions)
{
    enclosed_regions_ = std::move(regions);
}

// Moves the listed regions by an offset in mils, and only when this region is a boundary.
// `SetPosition` does not call it, so moving the boundary alone leaves them where they are.
void Cv10Region::MoveEnclosedRegions(double dx_mils, double dy_mils)
{
    if (!state_.flags.has(RegionFlag::Boundary))
        return;
    // The list holds guarded pointers that turn null when a region is deleted, hence the test.
    // Regions inside a template frame are passed over.
    for (const QPointer<Cv10Region>& region : enclosed_regions_)
        if (region && !region->State().flags.has(RegionFlag::InTemplateFrame))
            region->MoveBy(dx_mils, dy_mils);
}

// Relative move in mils on top of the current origin. A region at 2 inches moved by 500 mils is
// set to (2000 + 500) / 1000 = 2.5 inches.
void Cv10Region::MoveBy(double dx_mils, double dy_mils)
{
    QPointF base = pos();
    // The item of a region with a background starts at the background; the origin is the picture's.
    if (state_.flags.has(RegionFlag::Background)) {
        const RegionPlacement& p = state_.placement;
        base = state_.border ? QPointF(state_.border->geometry.positionX, state_.border->geometry.positionY)
                             : QPointF(p.positionX, p.positionY);
        base *= kMilsPerInch;
    }
    SetPosition((base.x() + dx_mils) / kMilsPerInch, (base.y() + dy_mils) / kMilsPerInch);
}

// Text regions and regions with a background keep their scale, and no message is shown, so a
// caller cannot assume the scale was taken.
void Cv10Region::SetScale(double sx, double sy)
{
    if (state_.flags.has(RegionFlag::Text) || state_.flags.has(RegionFlag::Background))
        return;
    ApplyShape(with_scale(state_.shape(), sx, sy), RegionChange::StatusText | RegionChange::Repaint);
}

void Cv10Region::SetImageWidth(double width)
{
    ApplyShape(with_copy_size(state_.shape(), Axis::Across, width), RegionChange::StatusText);
}

void Cv10Region::SetImageHeight(double height)
{
    ApplyShape(with_copy_size(state_.shape(), Axis::Down, height), RegionChange::StatusText);
}

void Cv10Region::SetTileCountX(double count)
{
    ApplyShape(with_tile_count(state_.shape(), Axis::Across, count), RegionChange::Repaint);
}

void Cv10Region::SetTileCountY(double count)
{
    ApplyShape(with_tile_count(state_.shape(), Axis::Down, count), RegionChange::Repaint);
}

// The tiled width is not stored as given: it is turned into a tile count from the width of one
// copy and the spacing, and the count goes through `SetTileCountX`.
void Cv10Region::SetTiledWidth(double width)
{
    SetTileCountX(tile_count_for(width, copy_size(state_.shape()).width, state_.placement.spacingX));
}

void Cv10Region::SetTiledHeight(double height)
{
    SetTileCountY(tile_count_for(height, copy_size(state_.shape()).height, state_.placement.spacingY));
}

void Cv10Region::SetTileSpacingX(double spacing)
{
    ApplyShape(with_spacing(state_.shape(), Axis::Across, spacing), RegionChange::Repaint);
}

void Cv10Region::SetTileSpacingY(double spacing)
{
    ApplyShape(with_spacing(state_.shape(), Axis::Down, spacing), RegionChange::Repaint);
}

void Cv10Region::SetCrop(double left, double top, double width, double height)
{
    const RegionPlacement& p = state_.placement;
    // Tested before the background, so that setting the crop the region already has neither shows
    // the refusal nor applies the shape again.
    if (nearly_equal(left, p.cropLeft) && nearly_equal(top, p.cropTop) && nearly_equal(width, p.cropWidth) &&
        nearly_equal(height, p.cropHeight))
        return;
    if (state_.flags.has(RegionFlag::Background)) {
        host_.ShowMessage(RegionMessage::Attention, CropRefusal());
        return;
    }
    const RegionShape shape = with_crop(state_.shape(), {left, top, width, height});
    // The flag follows what `with_crop` decided, not the arguments, and is set before `ApplyShape`
    // so that flag and placement agree by then.
    state_.flags.set(RegionFlag::Cropped, shape.placement.cropped);
    ApplyShape(shape, RegionChange::StatusText | RegionChange::Decorations | RegionChange::Repaint);
}

// Unlike `SetCrop`, this has no test for an unchanged crop, so a region with a background shows
// the refusal on each call. It also refreshes the settings panel and the palette.
void Cv10Region::SetCropFractions(double left, double top, double width, double height)
{
    if (state_.flags.has(RegionFlag::Background)) {
        host_.ShowMessage(RegionMessage::Attention, CropRefusal());
        return;
    }
    const RegionShape shape = with_crop_fractions(state_.shape(), {left, top, width, height});
    state_.flags.set(RegionFlag::Cropped, shape.placement.cropped);
    ApplyShape(shape, RegionChange::StatusText | RegionChange::Decorations | RegionChange::Repaint |
                          RegionChange::SettingsPanel | RegionChange::PropertiesPalette);
}

// Finds the frame of the region's first page, or the first frame when the region has no pages yet.
// Returns null when there are no frames or the page is not among them. The pointer refers into
// `frames`, so the caller must keep that vector alive and unchanged while using it.
const PageFrame* Cv10Region::FirstPage(const std::vector<PageFrame>& frames) const
{
    const int wanted = pages_.pages.empty() ? (frames.empty() ? -1 : frames.front().index) : pages_.pages.front();
    for (const PageFrame& frame : frames)
        if (frame.index == wanted)
            return &frame;
    return nullptr;
}

void Cv10Region::FitToMargins(float margin_x, float margin_y)
{
    // Having any one of these flags is enough for the region to be left alone.
    constexpr auto kRefused = static_cast<std::uint32_t>(RegionFlag::ExchangeImage) |
                              static_cast<std::uint32_t>(RegionFlag::InTemplateFrame) |
                              static_cast<std::uint32_t>(RegionFlag::TemplateBackground);
    if (state_.flags.bits & kRefused)
        return;
    const std::vector<PageFrame> frames = host_.PageFrames();
    const PageFrame* page = FirstPage(frames);
    if (!page)
        return;
    // The margins rectangle, widened by the printer's margins where they lie inside the paper.
    const PageMargins printer = host_.Margins();
    QRectF paper = page->margins.adjusted(-std::max(printer.left, 0.0), -std::max(printer.top, 0.0),
                                          std::max(printer.right, 0.0), std::max(printer.bottom, 0.0));
    // Page frames are in mils, while the fit works with the picture's size and margins in inches.
    paper = QRectF(paper.topLeft() / kMilsPerInch, paper.size() / kMilsPerInch);
    const RegionPlacement& p = state_.placement;
    // Without a fit, scale, crop and position stay as they are, but the panels are still refreshed
    // below.
    if (const auto fit = fit_to_margins(paper, margin_x, margin_y, {p.naturalWidth, p.naturalHeight})) {
        SetScale(fit->scale, fit->scale);
        SetCrop(fit->crop.left, fit->crop.top, fit->crop.width, fit->crop.height);
        // The margins count from the page's own corner, so the page's origin is added: a margin of
        // 0.5 on a page starting at 9 gives 9.5.
        const QPointF origin = host_.PageOrigin(page->index);
        SetPosition(margin_x + origin.x(), margin_y + origin.y());
    }
    host_.Refresh(*this, RegionChange::SettingsPanel | RegionChange::PropertiesPalette);
}

void Cv10Region::CropToPage()
{
    if (tasks_.IsRunning(RegionTasks::Slot::Preparation)) {
        // Crops what the running turn leaves, once its completion is applied.
        tasks_.AfterApplied(RegionTasks::Slot::Preparation, this, [this] { CropToPage(); });
        return;
    }
    constexpr auto kRefused = static_cast<std::uint32_t>(RegionFlag::ExchangeImage) |
                              static_cast<std::uint32_t>(RegionFlag::InTemplateFrame) |
                              static_cast<std::uint32_t>(RegionFlag::TemplateBackground);
    if (state_.flags.bits & kRefused)
        return;
    const std::vector<PageFrame> frames = host_.PageFrames();
    const PageFrame* page = FirstPage(frames);
    if (!page)
        return;
    SetScale(1, 1);
    // The layout mode that turns pictures to fit turns one that lies across the page first, and crops once the turn
    // is applied.
    constexpr int kTurningLayout = 1;
    const auto ratio = [](double width, double height) {
        return static_cast<float>(width) / static_cast<float>(height);
    };
    // Measured after the scale is back at 1, so the comparison below uses the size that will be
    // cropped.
    const SizeIn copy = cropped_size(state_.placement);
    const float page_ratio = ratio(page->printable.width(), page->printable.height());
    const float copy_ratio = ratio(copy.width, copy.height);
    // A page of 8 by 10 has the ratio 0.8 and a copy of 6 by 4 has 1.5, so the picture is turned.
    // A ratio of exactly 1 on either side never causes a turn.
    if (host_.Preferences().LayoutMode == kTurningLayout &&
        ((page_ratio < 1 && copy_ratio > 1) || (page_ratio > 1 && copy_ratio < 1))) {
        // The handler needs its own connection to end it, and the connection exists only after
        // `connect` returns, so both share it through this pointer. Without the disconnect, each
        // later turn would crop again.
        auto once = std::make_shared<QMetaObject::Connection>();
        *once = connect(this, &Cv10Region::TurnApplied, this, [this, once] {
            disconnect(*once);
            CropToPrintable();
        });
        // Connected before the turn starts, so that its signal cannot be missed.
        Rotate(true);
        return;
    }
    CropToPrintable();
}

void Cv10Region::CropToPrintable()
{
    // The frames are fetched anew because this may run after a turn, when the list and pointer
    // held by `CropToPage` are gone.
    const std::vector<PageFrame> frames = host_.PageFrames();
    const PageFrame* page = FirstPage(frames);
    if (!page)
        return;
    const SizeIn printable{page->printable.width() / kMilsPerInch, page->printable.height() / kMilsPerInch};
    const imaging::CropFractions crop =
        crop_to_page(cropped_size(state_.placement), printable, host_.Preferences().WhichSideToCropToPage);
    SetCrop(crop.left, crop.top, crop.width, crop.height);
    // The splits belonged to the size before the crop. The list of pages is kept.
    pages_.rowSplits.clear();
    pages_.columnSplits.clear();
    host_.Refresh(*this, RegionChange::Pages);
    if (host_.Preferences().DoAutoCenter)
        CenterOnPage();
}

void Cv10Region::Nudge(NudgeDirection direction)
{
    if (state_.flags.has(RegionFlag::InTemplateFrame))
        return;
    const double step = nudge_step(state_.nudge, direction, clock_());
    if (step == 0)
        return;
    // From the origin that `SetPosition` takes: the item of a region with a background starts at the background.
    CRegionGeometry origin;
    // `GetGeometry` picks the border's corner or the picture's just as `SetPosition` does, so the
    // region moves by exactly one step.
    GetGeometry(origin);
    const QPointF at(origin.x, origin.y);
    switch (direction) {
    case NudgeDirection::Left:
        SetPosition(at.x() - step, at.y());
        break;
    case NudgeDirection::Right:
        SetPosition(at.x() + step, at.y());
        break;
    case NudgeDirection::Up:
        SetPosition(at.x(), at.y() - step);
        break;
    case NudgeDirection::Down:
        SetPosition(at.x(), at.y() + step);
        break;
    // A reset never moves the region, whatever step came back.
    case NudgeDirection::Reset:
        break;
    }
}

void Cv10Region::SetPages(const std::vector<int>& pages)
{
    // Qt requires this call before an item's bounds change, or the scene's index goes stale.
    prepareGeometryChange();
    // Assigned before `FirstPage` is called, since that reads `pages_` to choose the frame. The
    // old splits are dropped here, and an empty list leaves the region with no pages and no
    // splits.
    pages_ = RegionPages{pages, {}, {}};
    const std::vector<PageFrame> frames = host_.PageFrames();
    if (const PageFrame* first = FirstPage(frames); first && !pages.empty()) {
        SplitContext context;
        context.margins = host_.Margins();
        // The overlaps become mils to match the item's position and the page frames.
        context.overlapX = EffectivePagesOverlapX(host_.Preferences()) * kMilsPerInch;
        context.overlapY = EffectivePagesOverlapY(host_.Preferences()) * kMilsPerInch;
        context.bookMode = host_.BookMode();
        context.bindingGap = host_.BindingGap();
        context.pageRightOf = [this](const PageFrame& page) { return host_.PageRightOf(page); };
        context.pageBelow = [this](const PageFrame& page) { return host_.PageBelow(page); };
        const QRectF item(pos(), QSizeF(state_.placement.itemWidth, state_.placement.itemHeight));
        std::vector<int> reached;
        collect_splits(item, *first, context, SplitDirection::Columns, pages_.columnSplits, reached);
        collect_splits(item, *first, context, SplitDirection::Rows, pages_.rowSplits, reached);
        // Pages that the splits reach are added once each, after the given ones: pages {2} with
        // {2, 3, 3} reached become {2, 3}. The given first page therefore stays first.
        for (const int page : reached)
            if (std::find(pages_.pages.begin(), pages_.pages.end(), page) == pages_.pages.end())
                pages_.pages.push_back(page);
    }
    update();
}

bool Cv10Region::IsOnPage(int page_index) const
{
    return std::find(pages_.pages.begin(), pages_.pages.end(), page_index) != pages_.pages.end();
}

void Cv10Region::GetContentPlacement(float& x, float& y, float& zoom_x, float& zoom_y) const
{
    // Without a border, the defaults of `BorderWindow` are reported.
    const BorderWindow window = state_.border ? state_.border->geometry.window : BorderWindow{};
    x = window.offsetX;
    y = window.offsetY;
    zoom_x = window.zoomX;
    zoom_y = window.zoomY;
}

// Reports the border's position, size and scale when there is one. Otherwise it reports the
// picture's, with the size of one cropped copy rather than of the whole tiling.
void Cv10Region::GetGeometry(CRegionGeometry& geometry) const
{
    if (state_.border) {
        const RegionBorderGeometry& border = state_.border->geometry;
        geometry = {border.positionX, border.positionY, border.width(), border.height(), border.scaleX, border.scaleY};
        return;
    }
    const RegionPlacement& p = state_.placement;
    const SizeIn copy = cropped_size(p);
    geometry = {p.positionX, p.positionY, copy.width, copy.height, p.scaleX, p.scaleY};
}

void Cv10Region::GetStepAndRepeat(CStepAndRepeatState& state) const
{
    const RegionPlacement& p = state_.placement;
    const bool bordered = state_.border.has_value();
    state = {p.steps,
             p.repeats,
             bordered ? p.tiledWidthF : p.tiledWidth,
             bordered ? p.tiledHeightF : p.tiledHeight,
             p.spacingX,
             p.spacingY,
             p.tileMode};
}

void Cv10Region::GetExtent(double& x, double& y, double& width, double& height) const
{
    const ExtentIn outer = extent(state_.shape());
    x = outer.x;
    y = outer.y;
    width = outer.width;
    height = outer.height;
}

void Cv10Region::GetCrop(double& left, double& top, double& width, double& height) const
{
    const RegionPlacement& p = state_.placement;
    left = p.cropLeft;
    top = p.cropTop;
    width = p.cropWidth;
    height = p.cropHeight;
}

double Cv10Region::CroppedWidth() const
{
    return cropped_size(state_.placement).width;
}

double Cv10Region::CroppedHeight() const
{
    return cropped_size(state_.placement).height;
}

int Cv10Region::TileCount() const
{
    return tile_count(state_.placement);
}

} // namespace ov::app
